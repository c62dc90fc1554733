/*
 * Tests the main window together with the state it shares with Module1: the two shuffled decks,
 * the overlay window and the text being shown. Most tests call Event_Open() and then press a
 * button. The press starts a cycle of three timers, up, pause and down, during which both buttons
 * are disabled. finishCycle() steps through that cycle by hand, so tick counts are exact and no
 * test waits; one test lets the real timers run instead.
 */
#include <algorithm>
#include <set>

#include "app/module1.h"
#include "app/window1.h"
#include "support/app_test.h"
#include "support/picture.h"
#include "framework/window.h"
#include "kit/overlay_window.h"

namespace {

using MainWindowTest = AppTest;

std::vector<std::string> rowsOf(const framework::Listbox& list) {
    std::vector<std::string> rows;
    for (int32_t i = 0; i < list.ListCount(); ++i) rows.push_back(list.Cell(i, 0));
    return rows;
}

// Compares lines without regard to order while still counting duplicates, so a shuffled deck
// equals its list box only if no line was lost or doubled.
std::multiset<std::string> asSet(const std::vector<std::string>& lines) {
    return {lines.begin(), lines.end()};
}

// Runs the timers' handlers by hand as the timers would, counting the ticks of each stage.
struct CycleTicks {
    int up = 0;
    int pauses = 0;
    int down = 0;
};

// Call it after a press. Each loop ends when the handler itself changes its timer's mode; a
// handler that stopped doing so would keep the test here for good.
CycleTicks finishCycle(Window1& window) {
    CycleTicks ticks;
    while (window.UpTimer().Mode() == framework::Timer::ModeMultiple) {
        window.UpTimer_Action(window.UpTimer());
        ++ticks.up;
        EXPECT_FALSE(window.Advice().Enabled());
        EXPECT_FALSE(window.Fortune().Enabled());
    }
    EXPECT_EQ(window.PauseTimer().Mode(), framework::Timer::ModeSingle);
    // No real timer has fired, so the mode is switched off by hand before the handler runs.
    window.PauseTimer().Mode(framework::Timer::ModeOff);
    window.PauseTimer_Action(window.PauseTimer());
    ++ticks.pauses;
    while (window.DownTimer().Mode() == framework::Timer::ModeMultiple) {
        // Checked before the tick, not after it as in the up stage, because the last down tick
        // enables the buttons again.
        EXPECT_FALSE(window.Advice().Enabled());
        window.DownTimer_Action(window.DownTimer());
        ++ticks.down;
    }
    return ticks;
}

TEST_F(MainWindowTest, OpensAtTheLoadedPositionWithBothDecksDealt) {
    writePrefs("#Window1Position 200,150\n");
    app().Event_Open();
    Window1& window = Window1::instance();

    EXPECT_EQ(window.Title(), "Ask the Orvak");
    EXPECT_EQ(window.Top(), 200);
    EXPECT_EQ(window.Left(), 150);
    EXPECT_EQ(window.Width(), 340);
    EXPECT_EQ(window.Height(), 382);
    EXPECT_EQ(&Window1::instance(), &window);

    ASSERT_TRUE(Module1::w);
    // The overlay lies 20 pixels inside the window: left 150 + 20, top 200 + 20. The file gives
    // top before left.
    EXPECT_EQ(Module1::w->Left(), 170);
    EXPECT_EQ(Module1::w->Top(), 220);
    EXPECT_EQ(Module1::w->Width(), 300);
    EXPECT_EQ(Module1::w->Height(), 300);
    EXPECT_TRUE(modals.requests().empty());

    // The counts are the last index, not the number of lines: twenty lines run from 0 to 19.
    EXPECT_EQ(Module1::AdviceCount, 19);
    EXPECT_EQ(Module1::FortuneCount, 19);
    // The index of the next line to deal, so 0 before the first press.
    EXPECT_EQ(Module1::ThisAdvice, 0);
    EXPECT_EQ(Module1::ThisFortune, 0);
    EXPECT_EQ(Module1::TheText, "");
    EXPECT_EQ(asSet(Module1::AdviceArray), asSet(rowsOf(window.MyAdvice())));
    EXPECT_EQ(asSet(Module1::FortuneArray), asSet(rowsOf(window.MyFortune())));
    // Shuffled: a shuffle keeps twenty lines in their order by a chance of 1 in 20!.
    EXPECT_NE(Module1::AdviceArray, rowsOf(window.MyAdvice()));
    EXPECT_NE(Module1::FortuneArray, rowsOf(window.MyFortune()));
    for (auto timer : {&Window1::UpTimer, &Window1::DownTimer, &Window1::PauseTimer}) {
        EXPECT_EQ((window.*timer)().Mode(), framework::Timer::ModeOff);
    }
}

TEST_F(MainWindowTest, ListBoxesHoldTheLinesExactly) {
    app().Event_Open();
    Window1& window = Window1::instance();
    const auto fortunes = rowsOf(window.MyFortune());
    const auto advice = rowsOf(window.MyAdvice());
    ASSERT_EQ(fortunes.size(), 20u);
    ASSERT_EQ(advice.size(), 20u);
    EXPECT_EQ(fortunes[0], "You have a wonderful future and can handle any challenges that come up.");
    EXPECT_EQ(fortunes[3], "You will find much happiness in your travels.  Do not be afraid.");
    EXPECT_EQ(advice[0],
              "Weigh the pro's and con's of this carefully before you make this decision.");
    EXPECT_EQ(advice[16], "That sounds like an excellent way to go.  Feel good about it!");
    EXPECT_EQ(advice[19], "Do what makes you happy if you can handle it not working out.");
    int doubleBlanks = 0;
    for (const auto* rows : {&fortunes, &advice}) {
        for (const auto& row : *rows) {
            EXPECT_NE(row.front(), ' ');
            EXPECT_TRUE(row.back() == '.' || row.back() == '!') << row;
            // Counts lines, not places: a line with two double blanks adds one. The total guards
            // the spacing of the texts, which would be easy to lose in an edit.
            if (row.find("  ") != std::string::npos) ++doubleBlanks;
        }
    }
    EXPECT_EQ(doubleBlanks, 12);
    // Beyond the 340-pixel content area, never seen.
    EXPECT_GE(window.MyFortune().Left(), 340);
    EXPECT_GE(window.MyAdvice().Left(), 340);
}

// A press deals the line at the current index and moves the index on, before the first tick of the
// up stage.
TEST_F(MainWindowTest, OnePressRunsOneWholeCycle) {
    app().Event_Open();
    Window1& window = Window1::instance();
    window.Advice().Push();

    EXPECT_EQ(Module1::TheText, Module1::AdviceArray[0]);
    EXPECT_EQ(Module1::ThisAdvice, 1);
    EXPECT_DOUBLE_EQ(Module1::transparency, 0.01);
    EXPECT_EQ(window.UpTimer().Mode(), framework::Timer::ModeMultiple);
    EXPECT_FALSE(window.Advice().Enabled());
    EXPECT_FALSE(window.Fortune().Enabled());
    window.Fortune().Push();
    EXPECT_EQ(Module1::ThisFortune, 0) << "a disabled button raises no Action";

    const CycleTicks ticks = finishCycle(window);
    // The two stages are not mirror images: 81 ticks up, 78 down. The value ends at about 0.0095,
    // a little below the 0.01 it started from.
    EXPECT_EQ(ticks.up, 81);
    EXPECT_EQ(ticks.pauses, 1);
    EXPECT_EQ(ticks.down, 78);
    EXPECT_NEAR(Module1::transparency, 0.009523, 1e-6);
    // The text left behind is a single blank, not an empty string, and the overlay's picture must
    // be wholly clear.
    EXPECT_EQ(Module1::TheText, " ");
    EXPECT_TRUE(support::FullyClear(Module1::w->Context().image()));
    EXPECT_TRUE(window.Advice().Enabled());
    EXPECT_TRUE(window.Fortune().Enabled());
    for (auto timer : {&Window1::UpTimer, &Window1::DownTimer, &Window1::PauseTimer}) {
        EXPECT_EQ((window.*timer)().Mode(), framework::Timer::ModeOff);
    }
}

TEST_F(MainWindowTest, TwentyPressesShowEachLineOnceThenTheDeckIsReshuffled) {
    app().Event_Open();
    Window1& window = Window1::instance();
    std::vector<std::string> shown;
    for (int press = 0; press < 20; ++press) {
        window.Advice().Push();
        shown.push_back(Module1::TheText);
        // Without this the next press would meet a disabled button and deal nothing.
        finishCycle(window);
    }
    EXPECT_EQ(asSet(shown), asSet(rowsOf(window.MyAdvice())));
    EXPECT_EQ(Module1::ThisAdvice, 20);
    EXPECT_EQ(Module1::ThisFortune, 0);

    window.Advice().Push();
    EXPECT_EQ(Module1::ThisAdvice, 1);
    EXPECT_EQ(Module1::TheText, Module1::AdviceArray[0]);
    EXPECT_EQ(asSet(Module1::AdviceArray), asSet(rowsOf(window.MyAdvice())));
    // Presses 21 to 40 deal the new order, which repeats the first by a chance of 1 in 20!.
    EXPECT_NE(Module1::AdviceArray, shown);
    finishCycle(window);

    window.Fortune().Push();
    // The decks have separate indexes: this press moves the fortune index from 0 to 1 and leaves
    // the advice index at 1.
    EXPECT_EQ(Module1::ThisFortune, 1);
    EXPECT_EQ(Module1::ThisAdvice, 1);
    EXPECT_EQ(Module1::TheText, Module1::FortuneArray[0]);
}

// The press disables the button at once, so finding it enabled again means that the whole cycle
// has run. The limit of 30 seconds is there for a cycle that gets stuck.
TEST_F(MainWindowTest, TheRealTimersRunTheCycleToItsEnd) {
    app().Event_Open();
    Window1& window = Window1::instance();
    window.Fortune().Push();
    ASSERT_TRUE(support::PumpUntil([&] { return window.Fortune().Enabled(); }, 30000));
    EXPECT_EQ(Module1::TheText, " ");
    EXPECT_LT(Module1::transparency, 0.01);
    EXPECT_EQ(window.DownTimer().Mode(), framework::Timer::ModeOff);
}

TEST_F(MainWindowTest, AFailedOverlaySaysSoOnceAndTheWindowStillOpens) {
    // Must come before Event_Open(), which is where the overlay is created.
    kit::SetOverlayCreationFailsForTesting(true);
    app().Event_Open();
    ASSERT_EQ(modals.requests().size(), 1u);
    EXPECT_EQ(modals.requests()[0].message, "Can't create overlay window!");
    EXPECT_EQ(Module1::AdviceArray.size(), 20u);
    EXPECT_EQ(Module1::FortuneArray.size(), 20u);
    // The overlay object exists even though its creation failed, so a check for null would not
    // reveal the failure.
    ASSERT_TRUE(Module1::w);

    // The redraw fails on the uncreated overlay and ends the press's handler, nothing more.
    Window1& window = Window1::instance();
    window.Advice().Push();
    support::PumpEvents(100);
    // Still one message: the failed press adds none. The buttons stay enabled and the up timer
    // stays off, so no cycle has begun.
    EXPECT_EQ(modals.requests().size(), 1u);
    EXPECT_TRUE(window.Advice().Enabled());
    EXPECT_TRUE(window.Fortune().Enabled());
    EXPECT_EQ(window.UpTimer().Mode(), framework::Timer::ModeOff);
}

TEST_F(MainWindowTest, TheOverlayFollowsTheWindowOnceOpen) {
    // At 0, 0 the menu bar above the content area would be off the screen: the window comes down
    // when shown, and the overlay with it.
    writePrefs("#Window1Position 0,0\n");
    app().Event_Open();
    Window1& window = Window1::instance();
    // The window's final top is not a fixed number here, so the overlay is checked relative to it.
    EXPECT_GT(window.Top(), 0);
    EXPECT_EQ(Module1::w->Left(), window.Left() + 20);
    EXPECT_EQ(Module1::w->Top(), window.Top() + 20);
    support::PumpEvents(50);
    window.Left(400);
    window.Top(250);
    // The overlay catches up through events, hence the wait: left 400 + 20 = 420, top 250 + 20 =
    // 270.
    ASSERT_TRUE(support::PumpUntil([] { return Module1::w->Left() == 420 && Module1::w->Top() == 270; }));
}

// Saving replaces the whole file, so the old comment line is gone afterwards. A negative top is
// written as it is, and top again comes before left.
TEST_F(MainWindowTest, ClosingSavesThePositionAndQuitsMidCycle) {
    writePrefs("#Window1Position 200,150\n'old comment\n");
    app().Event_Open();
    Window1& window = Window1::instance();
    window.Advice().Push();
    window.Top(-40);
    window.Left(77);
    window.Close();
    EXPECT_EQ(app().QuitRequested(), 0);
    EXPECT_EQ(readPrefs(), "#Window1Position -40,77\n");
    EXPECT_EQ(framework::GetImplicitWindow(Window1::kClassName), nullptr);
    // The up stage was still running when the window closed. Pumping gives a leftover tick the
    // chance to reach the closed window while the test can still notice it.
    support::PumpEvents(100);
}

}  // namespace
