/*
 * Drives the self-test window as a user would and checks what it leaves open and what reaches the
 * scripted server. The fixture supplies version 1.1.0 and a server that stays silent, so a check
 * that has been started remains pending while its window is examined.
 */
#include "framework/native.h"
#include "support/key_press.h"
#include "update_fixture.h"

namespace {

using SelfTestWindow = UpdateTest;

TEST_F(SelfTestWindow, ShowsTheLongVersionAndStaysTheOneWindow) {
    selfTest& window = selfTest::instance();
    window.Show();
    EXPECT_EQ(window.Title(), "Self Test");
    EXPECT_EQ(window.StaticText1().Text(), "Version:");
    EXPECT_EQ(window.StaticText2().Text(), "1.1.0 test build");
    EXPECT_TRUE(window.PushButton1().Default());
    EXPECT_EQ(&selfTest::instance(), &window);

    // Reopened after a close, it reads the version afresh; an empty one leaves the label empty.
    window.Close();
    app().OverrideVersion({"", "1.1.0", 1, 1, 0});
    EXPECT_EQ(selfTest::instance().StaticText2().Text(), "");
}

TEST_F(SelfTestWindow, ClosingItByItsTitleBarStartsNoCheck) {
    selfTest::instance().Show();
    framework::native::widgetOf(selfTest::instance())->close();
    // Gives a check started by mistake time to connect before the connections are counted.
    support::PumpEvents(50);
    EXPECT_EQ(openSelfTest(), nullptr);
    EXPECT_EQ(openUpdateWindow(), nullptr);
    EXPECT_EQ(server.Connections(), 0);
}

TEST_F(SelfTestWindow, CheckForUpdatesShowsTheUpdateWindowThatSendsOneRequest) {
    server.NeverAnswer();
    checkNow();
    EXPECT_EQ(openSelfTest(), nullptr);
    updateWindow* update = openUpdateWindow();
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->Title(), "Update");
    EXPECT_EQ(update->StaticText1().Text(), "Checking for update...");
    EXPECT_EQ(update->ProgressBar1().Maximum(), 0);
    EXPECT_TRUE(update->ProgressBar1().Visible());
    ASSERT_TRUE(support::PumpUntil([&] { return server.Requests().size() == 1; }));
    // Compares the whole request, so a change in the order, spelling or number of header lines
    // fails here.
    EXPECT_EQ(server.Requests()[0], "GET /Updates/orvak.xml HTTP/1.0\r\nHost: 127.0.0.1:" +
                                        std::to_string(server.Port()) +
                                        "\r\nAccept: */*\r\nAccept-Language: en\r\n\r\n");

    // A second press, by Return, while the update window is open shows it again and sends nothing.
    selfTest::instance().Show();
    // Return works because PushButton1 is the default button, as the first test asserts.
    support::PressKey(framework::native::widgetOf(selfTest::instance()), Qt::Key_Return);
    EXPECT_EQ(openUpdateWindow(), update);
    EXPECT_EQ(openSelfTest(), nullptr);
    // Leaves time for a second connection to arrive; without the wait, a count of 1 would prove
    // little.
    support::PumpEvents(100);
    EXPECT_EQ(server.Connections(), 1);
}

}  // namespace
