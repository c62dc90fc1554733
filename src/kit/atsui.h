#pragma once
#include <cstdint>
#include <string>

#include "framework/color.h"
#include "kit/cg_context.h"
#include "kit/text_engine.h"

namespace kit {

// The kit's Unicode form of a text.
std::u16string UnicodeStringMBS(const std::u16string& text);

class ATSUStyleMBS {
public:
    void Create() {}
    void Bold(bool on) { style_.bold = on; }
    void TextColor(framework::Color color) { style_.color = color; }
    void Size(double size) { style_.size = size; }
    const TextStyle& style() const { return style_; }

private:
    TextStyle style_;
};

// One text with one style run, broken, measured and drawn through the current text engine. The
// style is held by reference: a size set on it later applies to the next operation.
class ATSUTextLayoutMBS {
public:
    void Create() {}
    // -1 as the offset means from the beginning, -1 as the length to the end.
    void SetTextPointerLocation(const std::u16string& text, int32_t textOffset, int32_t textLength,
                                int32_t totalLength);
    void SetRunStyle(const ATSUStyleMBS& style, int32_t runStart, int32_t runLength);
    void SetCGContext(CGContextMBS::Handle_t context);
    void TransientFontMatching(bool on) { transientFontMatching_ = on; }

    int32_t BreakLine(int32_t lineStart, double lineWidth, bool useAsSoftLineBreak);
    void MeasureText(int32_t textOffset, int32_t textLength, double& textBefore, double& textAfter,
                     double& ascent, double& descent);
    // Throws framework::NilObjectException when no live context is set.
    void DrawText(int32_t lineOffset, int32_t lineLength, double x, double y);

private:
    const TextStyle& style() const;
    std::u16string text_;
    const ATSUStyleMBS* style_ = nullptr;
    CGContextMBS::Handle_t context_ = 0;
    bool transientFontMatching_ = false;
};

}  // namespace kit
