/*
 * Checks the text layout against a fixed-pitch engine that records its calls, so breaks, widths
 * and draw positions come out as exact numbers. The order is text first, then a style over it,
 * then, for drawing, a context handle. Breaking, measuring and drawing each reach the engine as a
 * record of the text and style used. One unit is half the point size wide.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/nil_object_exception.h"
#include "kit/atsui.h"
#include "kit/cg_context.h"
#include "support/fixed_text_engine.h"

using Kind = FixedTextEngine::Call::Kind;

class ATSUTextLayout : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the engine exists before the
    // layout and outlasts it.
    ScopedFixedTextEngine fixed;
    kit::ATSUStyleMBS style;
    kit::ATSUTextLayoutMBS layout;
};

TEST_F(ATSUTextLayout, ASizeSetAfterAttachingTheStyleAppliesToTheNextCalls) {
    const std::u16string text = u"one two three";
    layout.SetTextPointerLocation(text, -1, -1, static_cast<int32_t>(text.size()));
    layout.SetRunStyle(style, -1, static_cast<int32_t>(text.size()));
    // The style changes after it was attached, so the layout must read it at each call; values
    // copied in SetRunStyle would miss these three.
    style.Size(20);
    style.Bold(true);
    style.TextColor(framework::RGB(9, 8, 7, 0));
    // 20 points: 10 pixels a unit, so "one two " is the most that fits 80.
    EXPECT_EQ(layout.BreakLine(0, 80, true), 8);
    style.Size(10);
    EXPECT_EQ(layout.BreakLine(0, 80, true), 13);

    double before = -1, after = 0, ascent = 0, descent = 0;
    layout.MeasureText(0, 8, before, after, ascent, descent);
    EXPECT_EQ(before, 0);
    EXPECT_EQ(after, 35);  // "one two" at 5 a unit, the trailing blank left out
    EXPECT_EQ(ascent, 8);
    EXPECT_EQ(descent, 2);

    const auto breaks = fixed->callsOf(Kind::Break);
    ASSERT_EQ(breaks.size(), 2u);
    EXPECT_EQ(breaks[0].size, 20);
    EXPECT_TRUE(breaks[0].bold);
    EXPECT_EQ(breaks[0].color, framework::RGB(9, 8, 7, 0));
    EXPECT_EQ(breaks[1].size, 10);
}

TEST_F(ATSUTextLayout, SelectsTheWholeTextOrAPartAndClampsRanges) {
    struct Case {
        int32_t offset, length, total;
        std::u16string held;
    };
    const std::u16string text = u"abcdef";
    // Minus one means the start as an offset and the rest as a length. The total caps the text
    // too: 4 holds "abcd", while 99 is cut to the six units there are. Offset 9 leaves an empty
    // text, which still makes one engine call.
    for (const Case& c :
         {Case{-1, -1, 6, u"abcdef"}, Case{2, -1, 6, u"cdef"}, Case{1, 3, 6, u"bcd"},
          Case{-1, -1, 4, u"abcd"}, Case{4, 10, 99, u"ef"}, Case{9, 2, 6, u""}}) {
        SCOPED_TRACE(testing::Message() << c.offset << "," << c.length << "," << c.total);
        fixed->calls.clear();
        layout.SetTextPointerLocation(text, c.offset, c.length, c.total);
        layout.SetRunStyle(style, -1, c.total);
        double before, after, ascent, descent;
        layout.MeasureText(-1, -1, before, after, ascent, descent);
        ASSERT_EQ(fixed->calls.size(), 1u);
        EXPECT_EQ(fixed->calls[0].text, c.held);
    }

    layout.SetTextPointerLocation(text, -1, -1, 6);
    style.Size(2);                                  // one unit a pixel
    EXPECT_EQ(layout.BreakLine(99, 100, true), 6);  // past the end: no line
    EXPECT_EQ(layout.BreakLine(-5, 100, true), 6);
    double before, after, ascent, descent;
    layout.MeasureText(4, 50, before, after, ascent, descent);
    EXPECT_EQ(fixed->calls.back().text, u"ef");
}

TEST_F(ATSUTextLayout, DrawsIntoTheLiveContextOfTheHandle) {
    const std::u16string text = u"hi there";
    layout.SetTextPointerLocation(text, -1, -1, 8);
    layout.SetRunStyle(style, -1, 8);
    auto context = std::make_unique<kit::CGContextMBS>(50, 50);
    layout.SetCGContext(context->Handle());
    layout.DrawText(3, 5, 14.5, 30);
    const auto draws = fixed->callsOf(Kind::Draw);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].text, u"there");
    EXPECT_EQ(draws[0].x, 14.5);
    EXPECT_EQ(draws[0].y, 30);

    // The layout holds a handle, not the context, so a destroyed context ends in the same
    // exception as one that was never set.
    context.reset();
    EXPECT_THROW(layout.DrawText(0, 2, 0, 0), framework::NilObjectException);
    kit::ATSUTextLayoutMBS unattached;
    unattached.SetTextPointerLocation(text, -1, -1, 8);
    EXPECT_THROW(unattached.DrawText(0, 2, 0, 0), framework::NilObjectException);
}
