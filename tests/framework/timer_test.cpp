/*
 * Drives a timer control through its modes while the event loop is pumped, counting how often its
 * Action runs. Besides the count, the tests look for active QTimer objects under the window's
 * widget, so a timer that is off must also leave nothing running in Qt.
 */
#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>

#include "framework/native.h"
#include "framework/timer.h"
#include "framework/window.h"
#include "support/event_loop.h"
#include "support/open_windows.h"

namespace {

class TimerTest : public support::WindowTest {
protected:
    void SetUp() override {
        timer.Action = [this](framework::Timer&) { ++fired; };
    }
    bool anyTimerRuns() const {
        for (const QTimer* qt : framework::native::widgetOf(window)->findChildren<QTimer*>()) {
            if (qt->isActive()) return true;
        }
        return false;
    }

    framework::Window window;
    // Refers to a control added to window, so window must stay declared before it.
    framework::Timer& timer = window.AddControl<framework::Timer>("Tick");
    int fired = 0;
};

TEST_F(TimerTest, OffCostsNothing) {
    EXPECT_EQ(timer.Mode(), framework::Timer::ModeOff);
    // A period alone starts nothing; at 1 it would have fired during the pumping if it did.
    timer.Period(1);
    support::PumpEvents(20);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(anyTimerRuns());
}

TEST_F(TimerTest, SingleFiresOnceAndTurnsOff) {
    timer.Period(10);
    timer.Mode(framework::Timer::ModeSingle);
    EXPECT_TRUE(support::PumpUntil([&] { return fired == 1; }));
    support::PumpEvents(50);
    EXPECT_EQ(fired, 1);
    // The mode returns to off by itself after the single shot.
    EXPECT_EQ(timer.Mode(), framework::Timer::ModeOff);
    EXPECT_FALSE(anyTimerRuns());
}

TEST_F(TimerTest, MultipleFiresUntilTurnedOff) {
    timer.Period(5);
    timer.Mode(framework::Timer::ModeMultiple);
    EXPECT_TRUE(support::PumpUntil([&] { return fired >= 3; }));
    timer.Mode(framework::Timer::ModeOff);
    const int before = fired;
    support::PumpEvents(30);
    EXPECT_EQ(fired, before);
    EXPECT_FALSE(anyTimerRuns());
}

TEST_F(TimerTest, StartingAgainRestartsTheCountWithTheNewPeriod) {
    timer.Period(5);
    timer.Mode(framework::Timer::ModeMultiple);
    ASSERT_TRUE(support::PumpUntil([&] { return fired >= 1; }));
    timer.Period(60000);
    // Setting the same mode again must restart the count. Otherwise the old period of 5 would fire
    // again during the pumping below.
    timer.Mode(framework::Timer::ModeMultiple);
    const int before = fired;
    support::PumpEvents(50);
    EXPECT_EQ(fired, before);
}

TEST_F(TimerTest, ClosingTheWindowStopsIt) {
    timer.Period(5);
    timer.Mode(framework::Timer::ModeMultiple);
    window.Close();
    // Closing sets the mode itself to off, not just the Qt timer behind it.
    EXPECT_EQ(timer.Mode(), framework::Timer::ModeOff);
    support::PumpEvents(30);
    EXPECT_EQ(fired, 0);
}

}  // namespace
