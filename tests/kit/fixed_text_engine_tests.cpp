/*
 * Fixes the arithmetic of the text engine that stands in for real fonts: a unit is half the point
 * size wide, lines break after blanks, and drawing fills boxes. Breaking and measuring are checked
 * by their results, drawing by both the recorded call and the pixels.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "kit/cg_context.h"
#include "support/fixed_text_engine.h"

// Other areas' placement tests lean on these rules, so they are pinned down here.
TEST(FixedTextEngine, BreaksAfterTheLastBlankThatFitsOrInsideAWordTooWide) {
    struct Case {
        std::u16string text;
        int32_t start;
        double width;
        int32_t end;
    };
    FixedTextEngine engine;
    kit::TextStyle style;
    style.size = 2;  // one pixel a unit
    // Trailing blanks take no room: width 7 holds "one two" and its blank goes along, giving 8,
    // while width 6 falls back to 4. A word too wide is cut at the width, so start 3 and width 5
    // give 8. Even width 0 takes one unit, which keeps a caller's loop moving; a start at the end
    // returns the end.
    for (const Case& c : {Case{u"one two three", 0, 7, 8}, Case{u"one two three", 0, 6, 4},
                          Case{u"one two three", 8, 100, 13}, Case{u"abcdefgh", 0, 3, 3},
                          Case{u"ab cdefghij", 0, 5, 3}, Case{u"ab cdefghij", 3, 5, 8},
                          Case{u"abc", 0, 0, 1}, Case{u" ", 0, 0, 1}, Case{u"abc", 3, 10, 3}}) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.width);
        EXPECT_EQ(engine.breakLine(c.text, c.start, c.width, style), c.end);
    }
}

TEST(FixedTextEngine, MeasuresWithoutTrailingBlanksAndRecordsWhatItDraws) {
    FixedTextEngine engine;
    kit::TextStyle style;
    style.size = 10;
    style.color = framework::RGB(1, 2, 3, 0);
    const kit::LineMetrics metrics = engine.measure(u"ab  c", 0, 4, style);
    EXPECT_EQ(metrics.width, 10);
    EXPECT_EQ(metrics.ascent, 8);
    EXPECT_EQ(metrics.descent, 2);
    engine.setVerticalMetrics(10, 19, 5);
    EXPECT_EQ(engine.measure(u"ab", 0, 2, style).ascent, 19);

    kit::CGContextMBS context(40, 40);
    engine.draw(context, u"ab c", 1, 3, 4, 6, style);
    const auto draws = engine.callsOf(FixedTextEngine::Call::Kind::Draw);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].text, u"b c");
    EXPECT_EQ(draws[0].x, 4);
    EXPECT_EQ(draws[0].y, 6);
    EXPECT_EQ(draws[0].color, style.color);
    // The box of "b" covers x 4..9 and y 6..25 in context coordinates.
    EXPECT_EQ(context.image().pixel(5, 40 - 7), qRgb(1, 2, 3));
    // Row 35 is y 4 to 5, just below the baseline at 6; the box does not reach down into the
    // descent.
    EXPECT_EQ(qAlpha(context.image().pixel(5, 40 - 5)), 0);
}
