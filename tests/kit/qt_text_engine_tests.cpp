/*
 * Tests the Qt text engine with whatever font the machine offers, so the checks compare
 * measurements with each other instead of naming widths. Breaking walks a text line by line, and
 * each line is measured at the same size to see that it fits. One engine is also asked mixed
 * questions and compared with new ones, to show that earlier calls leave no trace in its answers.
 * The drawing tests read the pixels back from a context.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "kit/cg_context.h"
#include "kit/text_engine.h"

namespace {

const std::u16string kLine =
    u"The Orvak sees a long journey ahead of you, and a short one behind; pack lightly, "
    u"speak kindly, and never trust a fortune teller who answers before you ask.";

kit::TextStyle sized(double size) {
    kit::TextStyle style;
    style.size = size;
    return style;
}

// The line starts of a whole pass over the text, as the renderer makes one.
std::vector<int32_t> lineEnds(kit::TextEngine& engine, const std::u16string& text, double width,
                              const kit::TextStyle& style) {
    std::vector<int32_t> ends;
    for (int32_t start = 0; start < static_cast<int32_t>(text.size());) {
        const int32_t end = engine.breakLine(text, start, width, style);
        // An engine that does not advance would loop here forever. Stopping leaves the list short,
        // and the caller's check of the last end then fails.
        if (end <= start) break;
        ends.push_back(end);
        start = end;
    }
    return ends;
}

}  // namespace

TEST(QtTextEngine, LinesFitTheWidthAndTogetherMakeTheText) {
    auto engine = kit::MakeQtTextEngine();
    const std::u16string longWord(60, u'm');
    // The second text holds a word of 60 letters, so lines cut inside a word are covered as well
    // as those ending at blanks.
    for (const std::u16string& text : {kLine, u"Unbreakable" + longWord + u" end"}) {
        for (double size : {20.0, 10.0}) {
            for (double width : {280.0, 90.0}) {
                SCOPED_TRACE(testing::Message() << "size " << size << " width " << width);
                const auto ends = lineEnds(*engine, text, width, sized(size));
                ASSERT_FALSE(ends.empty());
                EXPECT_EQ(ends.back(), static_cast<int32_t>(text.size()));
                int32_t start = 0;
                for (int32_t end : ends) {
                    const auto metrics = engine->measure(text, start, end - start, sized(size));
                    // The measured width leaves trailing blanks out, so a blank may hang over the
                    // edge. The small allowance is for rounding in the sums of glyph widths.
                    EXPECT_LE(metrics.width, width + 0.01) << "line from " << start;
                    start = end;
                }
            }
        }
    }
    // A word wider than the line is cut rather than left overlong.
    const auto ends = lineEnds(*engine, longWord, 90, sized(20));
    EXPECT_GT(ends.size(), 1u);
}

TEST(QtTextEngine, BreaksAtBlanksWithTheBlanksInTheLine) {
    auto engine = kit::MakeQtTextEngine();
    const std::u16string text = u"alpha beta gamma delta";
    const double wordsWidth = engine->measure(text, 0, 10, sized(20)).width;  // "alpha beta"
    // One pixel more than "alpha beta" needs is too little for "gamma", so the line ends before it
    // and keeps the blank: 10 units and one blank make 11.
    const int32_t end = engine->breakLine(text, 0, wordsWidth + 1, sized(20));
    EXPECT_EQ(end, 11);  // after "alpha beta "
    EXPECT_EQ(engine->breakLine(text, static_cast<int32_t>(text.size()), 100, sized(20)),
              static_cast<int32_t>(text.size()));
}

TEST(QtTextEngine, AnswersDependOnlyOnTheArguments) {
    // Each reference answer comes from an engine that has seen no other call.
    auto fresh = [](double size, double width, int32_t start) {
        return kit::MakeQtTextEngine()->breakLine(kLine, start, width, sized(size));
    };
    auto engine = kit::MakeQtTextEngine();
    // Interleave texts, sizes, widths and starts that do not begin a cached line.
    EXPECT_EQ(engine->breakLine(kLine, 0, 280, sized(20)), fresh(20, 280, 0));
    // Start 7 lies inside the second word, where no line of the pass from 0 begins.
    EXPECT_EQ(engine->breakLine(kLine, 7, 280, sized(20)), fresh(20, 280, 7));
    EXPECT_EQ(engine->breakLine(kLine, 0, 280, sized(12)), fresh(12, 280, 0));
    EXPECT_EQ(engine->breakLine(u"short text", 0, 280, sized(12)), 10);
    EXPECT_EQ(engine->breakLine(kLine, 0, 150, sized(12)), fresh(12, 150, 0));
    // Repeats the first question after the text, size and width have all changed; a line kept
    // under an incomplete key would give a wrong end here.
    const int32_t end = engine->breakLine(kLine, 0, 280, sized(20));
    EXPECT_EQ(end, fresh(20, 280, 0));
    EXPECT_DOUBLE_EQ(engine->measure(kLine, 0, end, sized(20)).width,
                     kit::MakeQtTextEngine()->measure(kLine, 0, end, sized(20)).width);
}

TEST(QtTextEngine, MeasureLeavesTrailingBlanksOutAndGivesTheFontsHeight) {
    auto engine = kit::MakeQtTextEngine();
    const std::u16string text = u"word   next";
    const auto word = engine->measure(text, 0, 4, sized(20));
    // Seven units are the word and its three blanks, which must add nothing to the width.
    const auto withBlanks = engine->measure(text, 0, 7, sized(20));
    EXPECT_GT(word.width, 0);
    EXPECT_DOUBLE_EQ(withBlanks.width, word.width);
    EXPECT_GT(word.ascent, 0);
    EXPECT_GT(word.descent, 0);
    const auto small = engine->measure(text, 0, 4, sized(10));
    EXPECT_LT(small.ascent + small.descent, word.ascent + word.descent);
    EXPECT_LT(small.width, word.width);
}

TEST(QtTextEngine, DrawsUprightAboveTheBaselineInTheStyleColour) {
    auto engine = kit::MakeQtTextEngine();
    kit::CGContextMBS context(80, 80);
    kit::TextStyle style = sized(40);
    style.color = framework::RGB(0, 0, 200, 0);
    const double baseline = 20;
    engine->draw(context, u"T", 0, 1, 10, baseline, style);
    const double ascent = engine->measure(u"T", 0, 1, style).ascent;

    const QImage& image = context.image();
    // The starting values lie outside the picture, so any inked pixel replaces them, and a highest
    // still at -1 means that nothing was drawn.
    int lowest = 1000, highest = -1, widestRow = -1, widest = 0;
    QRgb darkest = 0;
    for (int row = 0; row < image.height(); ++row) {
        const int y = image.height() - 1 - row;  // context y of the pixel row's bottom edge
        int inked = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, row);
            if (qAlpha(pixel) == 0) continue;
            ++inked;
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
            // Glyph edges are smoothed and hold a weakened colour, so the colour is judged at the
            // most opaque pixel.
            if (qAlpha(pixel) > qAlpha(darkest)) darkest = pixel;
        }
        // Rows are scanned from the top and a tie keeps the earlier one, so this finds the topmost
        // of the widest rows. In an upside-down T the bar would lie near the lowest ink instead.
        if (inked > widest) widest = inked, widestRow = y;
    }
    ASSERT_GE(highest, 0) << "nothing was drawn";
    // The margin of one pixel here and at the top leaves room for smoothing.
    EXPECT_GE(lowest, baseline - 1);
    EXPECT_LE(highest, baseline + ascent + 1);
    // The bar of an upright T is its top.
    EXPECT_GE(widestRow, highest - 4);
    EXPECT_EQ(darkest, qRgb(0, 0, 200));
}

// A line drawn again, as on every tick of a fade, takes the new colour and lands where it is told.
TEST(QtTextEngine, DrawingALineAgainUsesTheNewColourAndPlace) {
    auto engine = kit::MakeQtTextEngine();
    kit::CGContextMBS context(80, 40);
    kit::TextStyle style = sized(20);
    style.color = framework::RGB(200, 0, 0, 0);
    engine->draw(context, u"HH", 0, 2, 5, 10, style);
    // A deep copy keeps the first drawing while the context is cleared and drawn on again.
    const QImage first = context.image().copy();
    context.ClearRect(kit::CGMakeRectMBS(0, 0, 80, 40));
    style.color = framework::RGB(0, 0, 200, 0);
    engine->draw(context, u"HH", 0, 2, 25, 10, style);
    const QImage& second = context.image();
    int compared = 0;
    for (int y = 0; y < 40; ++y) {
        // The second drawing is 20 whole pixels further right, so its smoothing should match pixel
        // for pixel. The bound keeps x + 20 inside the 80 columns.
        for (int x = 0; x + 20 < 80; ++x) {
            const QRgb before = first.pixel(x, y);
            const QRgb after = second.pixel(x + 20, y);
            ASSERT_EQ(qAlpha(before), qAlpha(after)) << x << "," << y;
            // The image is premultiplied, so a half-covered pixel holds a scaled-down blue; the
            // full colour can be expected just where alpha is 255.
            if (qAlpha(after) == 255) {
                EXPECT_EQ(after, qRgb(0, 0, 200));
                ++compared;
            }
        }
    }
    // Without this, two empty pictures would pass.
    EXPECT_GT(compared, 0);
}
