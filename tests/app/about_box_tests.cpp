/*
 * Checks the About box through the framework's own controls and, for keys and window flags,
 * through the Qt widget underneath. Addresses handed out by the buttons are recorded in a list,
 * which the tests compare or expect to be empty. The box is an implicit window: instance() returns
 * the open one and builds another after it has closed.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

#include "app/about_box.h"
#include "support/app_test.h"
#include "build_config.h"
#include "framework/native.h"

namespace {

using AboutBoxTest = AppTest;

// The version text is read when a box is built. A version overridden while the box is open
// therefore shows up after the box has been closed and built again.
TEST_F(AboutBoxTest, ShowsTheRunningVersionReadAfreshForEachNewBox) {
    app().OverrideVersion({"9.8.7 test", "9.8.7", 9, 8, 7});
    AboutBox& box = AboutBox::instance();
    EXPECT_EQ(box.Title(), "About...");
    EXPECT_EQ(box.Width(), 264);
    EXPECT_EQ(box.Height(), 297);
    EXPECT_EQ(box.StaticText4().Text(), "9.8.7 test");
    EXPECT_EQ(box.StaticText1().Text(), "Orvak");
    EXPECT_EQ(box.StaticText3().Text(), "Version:");

    app().OverrideVersion({"", "", 1, 1, 0});
    EXPECT_EQ(AboutBox::instance().StaticText4().Text(), "9.8.7 test") << "the open box is kept";
    box.Close();
    // Lets the close finish before instance() is asked for a new box.
    support::PumpEvents(20);
    EXPECT_EQ(AboutBox::instance().StaticText4().Text(), "");
}

// Lines are parted by "\r". The two in a row after the developer's name make the empty third line.
TEST_F(AboutBoxTest, CreditsAreFiveLinesWithTheThirdEmpty) {
    const std::string credits = AboutBox::instance().StaticText2().Text();
    EXPECT_EQ(credits, std::string("Developed by\r") + build_config::kDeveloperName +
                           "\r\rSr. Beta Tester\r" + build_config::kBetaTesterName);
}

// The last button is pushed twice and must add its address twice, so four pushes give four entries
// in the order pushed.
TEST_F(AboutBoxTest, EachButtonHandsItsOwnAddressAndTheBoxStays) {
    AboutBox& box = AboutBox::instance();
    box.Show();
    box.PushButton1().Push();
    box.PushButton2().Push();
    box.Kagi().Push();
    box.Kagi().Push();
    const std::string host = build_config::kWebHost;
    EXPECT_EQ(urls.urls(), (std::vector<std::string>{
                        std::string("mailto:") + build_config::kAuthorMail,
                        "http://" + host,
                        std::string("http://") + build_config::kOrderHost + "/?" +
                            build_config::kOrderCode + "&lang=en",
                        std::string("http://") + build_config::kOrderHost + "/?" +
                            build_config::kOrderCode + "&lang=en",
                    }));
    // The same pointer shows that the box is still open and was not replaced by a new one.
    EXPECT_EQ(framework::GetImplicitWindow(AboutBox::kClassName), &box);
}

TEST_F(AboutBoxTest, ReturnAndEscapePressNothing) {
    AboutBox& box = AboutBox::instance();
    box.Show();
    QWidget* widget = framework::native::widgetOf(box);
    widget->activateWindow();
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // The key goes to the widget that has the focus, as a typed key would, or to the window
        // itself when none has it.
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : widget,
                                &press);
    }
    // Gives a queued press or close time to take effect, so that the checks below would notice it.
    support::PumpEvents(20);
    EXPECT_TRUE(urls.urls().empty());
    EXPECT_EQ(framework::GetImplicitWindow(AboutBox::kClassName), &box);
}

// Equal minimum and maximum sizes are how Qt keeps a window from being resized.
TEST_F(AboutBoxTest, FixedSizeWithOnlyACloseBox) {
    QWidget* widget = framework::native::widgetOf(AboutBox::instance());
    const Qt::WindowFlags flags = widget->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(widget->minimumSize(), widget->maximumSize());
}

}  // namespace
