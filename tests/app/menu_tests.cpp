/*
 * Checks the menu bar singleton and the commands bound to its items: the exact contents of the one
 * menu, the enabling pass, and the windows that opening the application or invoking a handler by
 * item name brings up. The tests reach the application through the fixture's app() and read
 * results back from global objects, namely the bar, the preference module and the implicit
 * windows.
 */
#include "app/about_box.h"
#include "app/menu_bar1.h"
#include "app/window1.h"
#include "support/app_test.h"
#include "framework/window.h"
#include "prefs/pref_module.h"

namespace {

using MenuTest = AppTest;

TEST_F(MenuTest, OneMenuWithCheckNowThenAbout) {
    MenuBar1& bar = MenuBar1::instance();
    EXPECT_EQ(&MenuBar1::instance(), &bar);
    ASSERT_EQ(bar.Count(), 1u);
    framework::MenuItem& menu = bar.Item(0);
    EXPECT_EQ(menu.Name(), "CheckforUpdateMenu");
    EXPECT_EQ(menu.Text(), "Check for Update");
    EXPECT_NE(dynamic_cast<framework::AppleMenuItem*>(&menu), nullptr);
    ASSERT_EQ(menu.Count(), 2u);
    EXPECT_EQ(menu.Item(0).Name(), "CheckforUpdateCheckNow");
    EXPECT_EQ(menu.Item(0).Text(), "Check Now");
    EXPECT_EQ(dynamic_cast<framework::AppleMenuItem*>(&menu.Item(0)), nullptr);
    EXPECT_EQ(menu.Item(1).Name(), "CheckforUpdateAbout");
    EXPECT_EQ(menu.Item(1).Text(), "About...");
    EXPECT_NE(dynamic_cast<framework::AppleMenuItem*>(&menu.Item(1)), nullptr);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(menu.Item(i).KeyboardShortcut(), "");
        EXPECT_TRUE(menu.Item(i).AutoEnable());
    }
}

TEST_F(MenuTest, EnableMenuItemsKeepsAboutEnabled) {
    framework::MenuItem& about = MenuBar1::instance().Child("CheckforUpdateMenu").Child("CheckforUpdateAbout");
    // Disabled first, so that the expectation can pass only if RaiseEnableMenuItems switches the
    // item back on.
    about.Enabled(false);
    app().RaiseEnableMenuItems();
    EXPECT_TRUE(about.Enabled());
}

TEST_F(MenuTest, PreferencesAreLoadedBeforeTheMainWindowIsBuilt) {
    // Must be written before Event_Open, which loads it. The first number is the top and the
    // second the left, and two different values make a swap show.
    writePrefs("#Window1Position 33,44\n");
    app().Event_Open();
    EXPECT_EQ(prefModule::Window1Top, 33);
    EXPECT_EQ(Window1::instance().Top(), 33);
    EXPECT_EQ(Window1::instance().Left(), 44);
}

TEST_F(MenuTest, EachCommandOpensOneWindowOfItsKind) {
    app().Event_Open();
    for (const char* item : {"CheckforUpdateAbout", "CheckforUpdateCheckNow"}) {
        EXPECT_TRUE(app().InvokeMenuHandler(item));
        framework::Window* first =
            framework::GetImplicitWindow(std::string(item) == "CheckforUpdateAbout"
                                             ? "AboutBox.AboutBox"
                                             : "selfTest.selfTest");
        ASSERT_NE(first, nullptr) << item;
        // The repeated command must leave the same object registered under that name, so the
        // address found next is compared with first.
        EXPECT_TRUE(app().InvokeMenuHandler(item));
        EXPECT_EQ(framework::GetImplicitWindow(std::string(item) == "CheckforUpdateAbout"
                                                   ? "AboutBox.AboutBox"
                                                   : "selfTest.selfTest"),
                  first);
    }
}

}  // namespace
