/*
 * Cuts each requested range to the stored text and passes it, with the current style, to the
 * current text engine. SetTextPointerLocation comes first, because breaking, measuring and drawing
 * work on the part it stored. The style is a borrowed pointer that must outlive its use, whereas
 * the context is a handle looked up anew at each draw.
 */
#include "kit/atsui.h"

#include <algorithm>

#include "framework/nil_object_exception.h"

namespace kit {

namespace {

int32_t length(const std::u16string& text) {
    return static_cast<int32_t>(text.size());
}

// The range [offset, offset + count) cut to [0, size); -1 as the count means to the end.
std::pair<int32_t, int32_t> clampRange(int32_t offset, int32_t count, int32_t size) {
    const int32_t begin = std::clamp(offset, 0, size);
    // With size 10, offset 8 and count 5, the count is cut to the 2 units left, giving {8, 2}.
    // Cutting before adding also keeps the sum from overflowing.
    const int32_t end = count < 0 ? size : begin + std::clamp(count, 0, size - begin);
    return {begin, end - begin};
}

}  // namespace

std::u16string UnicodeStringMBS(const std::u16string& text) {
    return text;
}

void ATSUTextLayoutMBS::SetTextPointerLocation(const std::u16string& text, int32_t textOffset,
                                               int32_t textLength, int32_t totalLength) {
    const int32_t total = totalLength < 0 ? length(text) : std::min(totalLength, length(text));
    const auto [begin, count] = clampRange(textOffset, textLength, total);
    // The layout holds only the part selected; later offsets count from its start.
    text_ = text.substr(static_cast<size_t>(begin), static_cast<size_t>(count));
}

// The run's range is ignored: the style covers the whole text and replaces the one before.
void ATSUTextLayoutMBS::SetRunStyle(const ATSUStyleMBS& style, int32_t, int32_t) {
    style_ = &style;
}

void ATSUTextLayoutMBS::SetCGContext(CGContextMBS::Handle_t context) {
    context_ = context;
}

const TextStyle& ATSUTextLayoutMBS::style() const {
    // Static because a reference to it is returned.
    static const TextStyle plain;
    return style_ ? style_->style() : plain;
}

int32_t ATSUTextLayoutMBS::BreakLine(int32_t lineStart, double lineWidth, bool) {
    const int32_t start = std::clamp(lineStart, 0, length(text_));
    return CurrentTextEngine().breakLine(text_, start, lineWidth, style());
}

void ATSUTextLayoutMBS::MeasureText(int32_t textOffset, int32_t textLength, double& textBefore,
                                    double& textAfter, double& ascent, double& descent) {
    const auto [offset, count] = clampRange(textOffset, textLength, length(text_));
    const LineMetrics metrics = CurrentTextEngine().measure(text_, offset, count, style());
    // The whole width is reported after the offset, none before it.
    textBefore = 0;
    textAfter = metrics.width;
    ascent = metrics.ascent;
    descent = metrics.descent;
}

void ATSUTextLayoutMBS::DrawText(int32_t lineOffset, int32_t lineLength, double x, double y) {
    // Handle 0, the initial value, is never issued, so a layout without a context fails like one
    // whose context is gone.
    CGContextMBS* context = CGContextMBS::FromHandle(context_);
    if (!context) throw framework::NilObjectException("the text layout has no drawing context");
    const auto [offset, count] = clampRange(lineOffset, lineLength, length(text_));
    CurrentTextEngine().draw(*context, text_, offset, count, x, y, style());
}

}  // namespace kit
