#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "app/module1.h"
#include "framework/nil_object_exception.h"
#include "kit/cg_context.h"
#include "overlay/draw_code.h"
#include "support/fixed_text_engine.h"
#include "support/picture.h"

namespace {

using Kind = FixedTextEngine::Call::Kind;

class DrawCodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Module1::w = std::make_unique<MyOverlayWindowMBS>();
        ASSERT_EQ(Module1::w->Create(0, 0, 300, 300), 0);
        Module1::transparency = 0.5;
    }
    void TearDown() override {
        Module1::w.reset();
        Module1::TheText.clear();
        Module1::transparency = 0;
    }

    std::vector<FixedTextEngine::Call> draw(const std::string& text) {
        Module1::TheText = text;
        engine->calls.clear();
        Module1::w->drawwindow();
        return engine->callsOf(Kind::Draw);
    }
    // Each fit attempt starts by breaking the text's first line.
    int attempts() {
        int count = 0;
        for (const auto& call : engine.engine().callsOf(Kind::Break)) count += call.offset == 0;
        return count;
    }

    ScopedFixedTextEngine engine;
};

TEST_F(DrawCodeTest, ThreeLinesAreCentredOnTheBlockOfTheFirstLinesHeight) {
    engine->setVerticalMetrics(20, 19, 5);
    const auto draws = draw(std::string(20, 'a') + " " + std::string(20, 'b') + " " +
                            std::string(20, 'c'));
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(attempts(), 1);
    // Running top (300 + 24 x 3) / 2 = 186, each line at top + last descent - half its height.
    const double ys[] = {179, 155, 131};
    const int32_t offsets[] = {0, 21, 42};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(draws[i].y, ys[i]);
        EXPECT_EQ(draws[i].offset, offsets[i]);
        // 20 units of 10 pixels leave a slack of 80 in the wrap width 280.
        EXPECT_DOUBLE_EQ(draws[i].x, 14.0 + 40);
        EXPECT_EQ(draws[i].size, 20);
    }
    for (const auto& call : engine->callsOf(Kind::Break)) EXPECT_EQ(call.width, 280);
}

TEST_F(DrawCodeTest, TheSizeStepsDownUntilTheLinesFit) {
    // One word, cut into lines of 280 / (size / 2) units, each line as high as the size.
    struct Case {
        size_t units;
        int32_t size;
        size_t lines;
    };
    for (const Case& c : {
             Case{336, 20, 12},  // 12 lines of 20: exactly the limit of 240
             Case{337, 19, 12},  // 13 lines of 20, then 12 of 19
             Case{600, 14, 15},  // 22 lines of 20, ... 17 of 15, then 15 of 14
         }) {
        SCOPED_TRACE(c.units);
        const auto draws = draw(std::string(c.units, 'x'));
        EXPECT_EQ(attempts(), 21 - c.size);
        ASSERT_EQ(draws.size(), c.lines);
        for (const auto& call : draws) EXPECT_EQ(call.size, c.size);
    }
}

TEST_F(DrawCodeTest, AtTheFloorTheLinesBeyondTheLimitAreCut) {
    // 54 lines of height 10 at size 10; only 240 / 10 = 24 are drawn.
    const auto draws = draw(std::string(3000, 'x'));
    EXPECT_EQ(attempts(), 11);
    ASSERT_EQ(draws.size(), 24u);
    // The running top counts the cut lines only: (300 + 10 x 24) / 2 = 270; descent 2.
    EXPECT_DOUBLE_EQ(draws.front().y, 270 + 2 - 5);
    EXPECT_DOUBLE_EQ(draws.back().y, 270 + 2 - 5 - 23 * 10);
    EXPECT_EQ(draws.back().offset + draws.back().length, 24 * 56);
}

TEST_F(DrawCodeTest, TheGreyFollowsTheFadeValue) {
    Module1::transparency = 0.01;
    const auto draws = draw("Yes, definitely.");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].color, framework::RGB(252, 252, 252, 0));
    EXPECT_FALSE(draws[0].bold);
}

// The slack is the wrap width 280 less the measured width; its half is cut toward zero, and a
// line measured wider than the wrap width starts left of the margin.
TEST_F(DrawCodeTest, ALineStartsHalfItsSlackFromTheMargin) {
    struct Case {
        double measured;
        double x;
    };
    for (const Case& c : {Case{199, 14.0 + 40}, Case{301, 14.0 - 10}}) {
        SCOPED_TRACE(c.measured);
        engine->measuredWidth = [measured = c.measured](const std::u16string&,
                                                        const kit::TextStyle&) { return measured; };
        const auto draws = draw("Go with your gut on this.");
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_DOUBLE_EQ(draws[0].x, c.x);
    }
}

TEST_F(DrawCodeTest, NoTextDrawsNothingAndABlankNothingVisible) {
    EXPECT_TRUE(draw("").empty());
    EXPECT_TRUE(engine->callsOf(Kind::Break).empty());
    EXPECT_TRUE(support::FullyClear(Module1::w->Context().image()));

    EXPECT_LE(draw(" ").size(), 1u);
    EXPECT_TRUE(support::FullyClear(Module1::w->Context().image()));
}

TEST_F(DrawCodeTest, ARedrawKeepsNothingOfTheLineBefore) {
    draw("I see a very happy future.");
    EXPECT_FALSE(support::FullyClear(Module1::w->Context().image()));
    draw(" ");
    EXPECT_TRUE(support::FullyClear(Module1::w->Context().image()));
}

TEST_F(DrawCodeTest, WithoutAnOverlayTheDrawingFails) {
    kit::CGContextMBS context(300, 300);
    Module1::w.reset();
    Module1::TheText = "Yes, definitely.";
    EXPECT_THROW(DrawCode::Draw(context, 300, 300), framework::NilObjectException);
}

TEST(DrawRoundRectTest, BuildsTheRoundedPathInTheContextsCoordinates) {
    MyOverlayWindowMBS overlay;
    ASSERT_EQ(overlay.Create(0, 0, 300, 300), 0);
    kit::CGContextMBS& context = overlay.Context();
    using Element = kit::CGContextMBS::PathElement;
    using K = Element::Kind;
    // Near the Int32 limit the sums wrap around, as Int32 sums do: left + 8 and left + 10 become
    // negative, left + 10 - 8 comes back.
    constexpr int32_t kNearMax = std::numeric_limits<int32_t>::max() - 5;
    constexpr double kLeft = kNearMax, kLeftPlus2 = kNearMax + 2.0;
    constexpr double kLeftPlus8 = -2147483646.0, kLeftPlus10 = -2147483644.0;
    const struct {
        int32_t left, width;
        std::vector<Element> path;
    } cases[] = {
        {10,
         100,
         {{K::Move, 18, 230},
          {K::Line, 102, 230},
          {K::Quad, 110, 236, 110, 230},
          {K::Line, 110, 274},
          {K::Quad, 102, 280, 110, 280},
          {K::Line, 18, 280},
          {K::Quad, 10, 274, 10, 280},
          {K::Line, 10, 236},
          {K::Quad, 18, 230, 10, 230},
          {K::Fill}}},
        {kNearMax,
         10,
         {{K::Move, kLeftPlus8, 230},
          {K::Line, kLeftPlus2, 230},
          {K::Quad, kLeftPlus10, 236, kLeftPlus10, 230},
          {K::Line, kLeftPlus10, 274},
          {K::Quad, kLeftPlus2, 280, kLeftPlus10, 280},
          {K::Line, kLeftPlus8, 280},
          {K::Quad, kLeft, 274, kLeft, 280},
          {K::Line, kLeft, 236},
          {K::Quad, kLeftPlus8, 230, kLeft, 230},
          {K::Fill}}},
    };
    for (const auto& c : cases) {
        overlay.DrawRoundRect(context, c.left, 20, c.width, 50, 8, 6, true);
        EXPECT_EQ(context.LastPaintedPath(), c.path) << c.left;
    }

    overlay.DrawRoundRect(context, 10, 20, 100, 50, 8, 6, false);
    EXPECT_EQ(context.LastPaintedPath().back().kind, K::Stroke);
}

}  // namespace
