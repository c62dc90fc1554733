/*
 * Wraps one text to the overlay, finds a size at which it fits and paints it centred. Each pass
 * breaks and measures the whole text at one size, from 20 downwards, until the block takes at most
 * 80 percent of the height or the floor of 10 is reached. The line ends, heights and slack of the
 * last pass then drive the drawing, from the top line down in coordinates that run upward.
 */
#include "overlay/draw_code.h"

#include <vector>

#include "app/module1.h"
#include "framework/color.h"
#include "framework/text.h"
#include "kit/atsui.h"

namespace {

constexpr int32_t kStartSize = 20;
constexpr int32_t kFloorSize = 10;
constexpr int32_t kWrapMargin = 20;
constexpr double kFitFraction = 0.8;
constexpr double kLeftOrigin = 14.0;

// Line i (from 1) sits at index i; entry 0 is never read.
struct Lines {
    std::vector<int32_t> ends{0};
    std::vector<int32_t> heights{0};
    std::vector<int32_t> slack{0};
    void clear() { *this = Lines{}; }
};

}  // namespace

// The two sizes passed in are ignored; those of Module1's overlay count.
void DrawCode::Draw(kit::CGContextMBS& context, int32_t, int32_t) {
    Lines lines;
    MyOverlayWindowMBS& overlay = Module1::overlay();
    const int32_t height = overlay.Height();
    const int32_t width = overlay.Width();
    int32_t fontSize = kStartSize;

    const std::u16string text = kit::UnicodeStringMBS(framework::ConvertToUTF16(Module1::TheText));
    const auto length = static_cast<int32_t>(text.size());

    kit::ATSUStyleMBS style;
    style.Create();
    style.Bold(false);
    // A transparency of 0 gives 255, white, and 1 gives 0, black.
    const double v = (1.0 - Module1::transparency) * 255.0;
    style.TextColor(framework::RGB(framework::ToInt32(v), framework::ToInt32(v),
                                   framework::ToInt32(v), 0));

    kit::ATSUTextLayoutMBS layout;
    layout.Create();

    double lastDescent = 0;
    int32_t lineCount = 0;
    int32_t h1 = 0;
    for (;;) {
        layout.SetTextPointerLocation(text, -1, -1, length);
        layout.SetRunStyle(style, -1, length);
        layout.SetCGContext(context.Handle());
        layout.TransientFontMatching(true);
        const int32_t wrapWidth = width - kWrapMargin;
        style.Size(fontSize);

        int32_t lineStart = 0;
        lineCount = 0;
        while (lineStart < length) {
            const int32_t next = layout.BreakLine(lineStart, wrapWidth, true);
            // A break that makes no progress would loop forever, so the pass ends with the lines
            // it has.
            if (next == lineStart) break;
            double before = 0, after = 0, ascent = 0, descent = 0;
            layout.MeasureText(lineStart, next - lineStart, before, after, ascent, descent);
            lastDescent = descent;
            lines.ends.push_back(next);
            lines.heights.push_back(framework::ToInt32(ascent + descent));
            // At a width of 320 the wrap width is 300; an after of 220 leaves 80, half of which
            // moves the line's origin from 14 to 54.
            lines.slack.push_back(framework::ToInt32(static_cast<double>(wrapWidth) - after));
            lineStart = next;
            ++lineCount;
        }
        // An empty text ends here, which also keeps heights[1] below from being read when there is
        // no line.
        if (lineCount == 0) return;

        const double scaledHeight = static_cast<double>(height) * kFitFraction;
        const int32_t fitLimit = framework::ToInt32(scaledHeight);
        h1 = lines.heights[1];
        // The first line's height stands for all lines. At height 200 the limit is 160: six lines
        // of 24 make 144 and fit, seven make 168 and do not.
        const int64_t blockHeight = int64_t{h1} * lineCount;
        if (scaledHeight >= static_cast<double>(blockHeight)) break;
        --fontSize;
        if (fontSize >= kFloorSize) {
            // Without this the next pass would append behind the old lines, and index 1 would
            // still describe the larger size.
            lines.clear();
            continue;
        }
        // Still too tall at the floor size: the lines that do not fit are not drawn.
        if (fitLimit < blockHeight) {
            // With a limit of 160 and lines of 12, fifteen lines are cut to 13. fontSize is
            // already 9 here, but the style still has the 10 that was measured.
            lineCount = framework::ToInt32(static_cast<double>(fitLimit) / static_cast<double>(h1));
        }
        break;
    }

    layout.SetCGContext(context.Handle());
    // The block's upper edge: three lines of 24 in a height of 200 give (200 + 72) / 2 = 136, so
    // the block runs from 136 down to 64.
    double runningTop = static_cast<double>(int64_t{height} + int64_t{h1} * lineCount) / 2.0;
    int32_t start = 0;
    for (int32_t i = 1; i <= lineCount; ++i) {
        const auto index = static_cast<size_t>(i);
        const int32_t end = lines.ends[index];
        const double lineHeight = lines.heights[index];
        const int32_t half = framework::ToInt32(static_cast<double>(lines.slack[index]) / 2.0);
        layout.DrawText(start, end - start, kLeftOrigin + half,
                        runningTop + lastDescent - lineHeight / 2.0);
        runningTop -= lineHeight;
        start = end;
    }
}
