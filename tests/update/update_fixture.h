#pragma once
#include <gtest/gtest.h>

#include <string>

#include "app/window1.h"
#include "framework/window.h"
#include "support/app_test.h"
#include "support/event_loop.h"
#include "support/scripted_http_server.h"
#include "update/self_test.h"
#include "update/update_window.h"

// An application running version 1.1.0 whose update check goes to a scripted server on loopback,
// with modal boxes answered and recorded, beeps counted and addresses recorded. The main window is
// open, as it is whenever the check can be started.
class UpdateTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        app().OverrideVersion({"1.1.0 test build", "1.1.0", 1, 1, 0});
        pointCheckAt(server);
        Window1::instance().Show();
        ASSERT_TRUE(modals.requests().empty());
    }

    void TearDown() override {
        AppTest::TearDown();
        updateWindow::setUpdateHostForTesting("");
    }

    static void pointCheckAt(const ScriptedHttpServer& target) {
        updateWindow::setUpdateHostForTesting("127.0.0.1:" + std::to_string(target.Port()));
    }

    static updateWindow* openUpdateWindow() {
        return framework::OpenImplicitWindow<updateWindow>(updateWindow::kClassName);
    }
    static selfTest* openSelfTest() {
        return framework::OpenImplicitWindow<selfTest>(selfTest::kClassName);
    }

    // "Check Now", then "Check for Updates", as the user does it.
    static void checkNow() {
        selfTest::instance().Show();
        selfTest::instance().PushButton1().Push();
    }

    // Runs the event loop until the check has shown something or closed its window.
    void waitForOutcome() {
        EXPECT_TRUE(support::PumpUntil(
            [this] { return !modals.requests().empty() || openUpdateWindow() == nullptr; }));
        support::PumpEvents(20);
    }

    ScriptedHttpServer server;
};
