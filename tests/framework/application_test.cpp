/*
 * Covers the life of the application object: a single live instance, a run that raises Open inside
 * the event loop and destroys windows at its end, quitting, dispatch of menu handlers, and version
 * values. The helper window and application append to one shared log, cleared before each test, so
 * that the order of events can be compared as a list.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QThread>
#include <QTimer>
#include <string>
#include <vector>

#include "build_config.h"
#include "framework/application.h"
#include "framework/nil_object_exception.h"
#include "framework/window.h"
#include "support/event_loop.h"
#include "support/open_windows.h"

namespace {

std::vector<std::string> events;

class Closing : public framework::Window {
public:
    // Logged apart from Close to show that the window object is really deleted and not merely
    // closed.
    ~Closing() override { events.push_back("destroyed"); }
    void Event_Close() override { events.push_back("Close"); }
};

// Opens a window and asks to quit, the way the system does from its handlers.
class QuittingApp : public framework::Application {
public:
    void Event_Open() override {
        // The loop level is 0 while no event loop runs on this thread, which tells Open raised
        // before the loop from Open raised within it.
        events.push_back(QThread::currentThread()->loopLevel() > 0 ? "Open in loop"
                                                                   : "Open outside");
        framework::ImplicitWindow<Closing>("Closing.Closing").Show();
        // The zero timer delivers the quit as a later event, after this handler has returned.
        QTimer::singleShot(0, [] { framework::Quit(7); });
    }
};

class ApplicationTest : public support::WindowTest {
protected:
    void SetUp() override { events.clear(); }
};

TEST_F(ApplicationTest, CurrentIsTheOneLiveObject) {
    EXPECT_THROW(framework::Application::Current(), framework::NilObjectException);
    {
        framework::Application app;
        EXPECT_EQ(&framework::Application::Current(), &app);
        // The failed construction must not disturb the first object; once that one leaves the
        // scope, Current throws again.
        EXPECT_THROW(framework::Application second, std::logic_error);
    }
    EXPECT_THROW(framework::Application::Current(), framework::NilObjectException);
}

TEST_F(ApplicationTest, RunRaisesOpenInTheLoopAndDestroysEveryWindowBeforeReturningTheStatus) {
    QuittingApp app;
    int argc = 1;
    char name[] = "orvak";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(app.Run(argc, argv), 7);
    EXPECT_EQ(events, (std::vector<std::string>{"Open in loop", "Close", "destroyed"}));
    EXPECT_EQ(QCoreApplication::applicationName(), "Orvak");
    EXPECT_EQ(app.QuitRequested(), 7);
}

TEST_F(ApplicationTest, QuitOutsideRunRecordsItsStatusAndLeavesOtherLoopsRunning) {
    framework::Application app;
    EXPECT_EQ(app.QuitRequested(), std::nullopt);
    framework::Quit(3);
    EXPECT_EQ(app.QuitRequested(), 3);
    bool fired = false;
    // Firing this timer needs a working event loop, so it shows that the earlier Quit did not stop
    // loops other than Run's.
    QTimer::singleShot(1, [&] { fired = true; });
    EXPECT_TRUE(support::PumpUntil([&] { return fired; }));
}

TEST_F(ApplicationTest, MenuHandlersAreFoundByItemNameAndGuarded) {
    framework::Application app;
    int calls = 0;
    // True on the first call only, so the second invocation shows that the handler's own result is
    // passed on. False can therefore also mean that a handler ran.
    app.AddMenuHandler("Item", [&] { return ++calls == 1; });
    app.AddMenuHandler("Broken", []() -> bool { throw std::runtime_error("no such thing"); });
    EXPECT_TRUE(app.InvokeMenuHandler("Item"));
    EXPECT_FALSE(app.InvokeMenuHandler("Item"));
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(app.InvokeMenuHandler("Unbound"));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(app.InvokeMenuHandler("Broken"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "orvak: menu handler: no such thing\n");
}

TEST_F(ApplicationTest, VersionsComeFromTheBuildUntilOverridden) {
    framework::Application app;
    EXPECT_EQ(app.LongVersion(), build_config::kLongVersion);
    EXPECT_EQ(app.ShortVersion(), build_config::kShortVersion);
    EXPECT_EQ(app.MajorVersion(), build_config::kMajorVersion);
    EXPECT_EQ(app.MinorVersion(), build_config::kMinorVersion);
    EXPECT_EQ(app.BugVersion(), build_config::kBugVersion);
    app.OverrideVersion({"2.0.1 beta", "2.0.1", 2, 0, 1});
    EXPECT_EQ(app.LongVersion(), "2.0.1 beta");
    EXPECT_EQ(app.ShortVersion(), "2.0.1");
    EXPECT_EQ(app.MajorVersion(), 2);
    EXPECT_EQ(app.MinorVersion(), 0);
    EXPECT_EQ(app.BugVersion(), 1);
}

}  // namespace
