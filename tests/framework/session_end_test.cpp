/*
 * Raises real signals inside a running application and checks that they end it in the same orderly
 * way as a quit, with the windows' Close handlers run and exit code 0. SignalledApp shows a Saving
 * window and then runs the test's callback; the window and the callbacks append to one shared
 * list, whose order is what the tests compare.
 */
#include <gtest/gtest.h>

#include <QTimer>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "framework/alerts.h"
#include "framework/application.h"
#include "framework/window.h"
#include "support/open_windows.h"

namespace {

std::vector<std::string> events;

// Its Close handler is where the system saves; a second signal arrives during it.
class Saving : public framework::Window {
  public:
    void Event_Close() override {
        events.push_back("Close");
        std::raise(SIGTERM);
    }
};

// Shows a window, then does what the test asks from within the loop.
class SignalledApp : public framework::Application {
  public:
    explicit SignalledApp(std::function<void()> whileRunning)
        : whileRunning_(std::move(whileRunning)) {}
    void Event_Open() override {
        framework::ImplicitWindow<Saving>("Saving.Saving").Show();
        // Comes after Show, so that a window is open whose Close handler the quit must run.
        whileRunning_();
    }

    int run() {
        int argc = 1;
        char name[] = "orvak";
        char* argv[] = {name, nullptr};
        return Run(argc, argv);
    }

  private:
    std::function<void()> whileRunning_;
};

sighandler_t disposition(int signal) {
    // A null new action makes sigaction report the current handler without changing it.
    struct sigaction now {};
    ::sigaction(signal, nullptr, &now);
    return now.sa_handler;
}

class SessionEndTest : public support::WindowTest {
  protected:
    void SetUp() override { events.clear(); }
};

TEST_F(SessionEndTest, EachSignalQuitsAsQuitDoesAndASecondOneChangesNothing) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // SetUp clears the list once per test, but each signal of this loop must yield exactly one
        // "Close".
        events.clear();
        {
            SignalledApp app([signal] { std::raise(signal); });
            EXPECT_EQ(app.run(), 0) << signal;
            EXPECT_EQ(app.QuitRequested(), 0);
            EXPECT_EQ(events, std::vector<std::string>{"Close"}) << signal;
        }
        EXPECT_EQ(disposition(signal), SIG_DFL) << "given back with the application object";
    }
}

TEST_F(SessionEndTest, AnOpenModalBoxIsCancelledFirstAndNoLaterOneHoldsTheQuitUp) {
    SignalledApp app([] {
        // Fires from the event loop that ShowModal runs, so the signal meets an open box.
        QTimer::singleShot(50, [] { std::raise(SIGHUP); });
        framework::MessageDialog dialog;
        dialog.CancelButton().Visible(true);
        dialog.AlternateActionButton().Caption("Go to Website");
        dialog.AlternateActionButton().Visible(true);
        events.push_back(dialog.ShowModal() == &dialog.CancelButton() ? "cancelled" : "other");
        // Nobody presses a button here, so a box that waited would hang the test.
        framework::MsgBox("shown while quitting");
        events.push_back("after the box");
    });
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"cancelled", "after the box", "Close"}));
}

TEST_F(SessionEndTest, ASignalIgnoredAtStartStaysIgnored) {
    // Set before the application object exists, the way nohup starts a program.
    std::signal(SIGHUP, SIG_IGN);
    {
        SignalledApp app([] {
            std::raise(SIGHUP);
            // The code tells the two outcomes apart: 5 comes from this timer, 0 would mean the
            // signal had quit.
            QTimer::singleShot(100, [] { framework::Quit(5); });
        });
        EXPECT_EQ(app.run(), 5);
    }
    EXPECT_EQ(disposition(SIGHUP), SIG_IGN);
    // Dispositions belong to the whole process, and other tests expect the default.
    std::signal(SIGHUP, SIG_DFL);
}

}  // namespace
