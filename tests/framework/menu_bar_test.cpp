/*
 * Builds a small tree of menu items, gives it to a window and checks what the Qt menus show, run
 * and enable. A chosen command reaches the handler that was registered with the application under
 * the item's name. Before a menu shows, the application's enabling event runs, and the Qt actions
 * then take their state from the items.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "framework/application.h"
#include "framework/menu_item.h"
#include "framework/native.h"
#include "framework/window.h"
#include "support/open_windows.h"

namespace {

template <class Item>
std::unique_ptr<framework::MenuItem> item(const std::string& name, const std::string& text,
                                          bool autoEnable = true) {
    auto made = std::make_unique<Item>();
    made->Name(name);
    made->AutoEnable(autoEnable);
    made->Text(text);
    return made;
}

// Disables "Check Now" each time the menus are about to show.
class MenuApp : public framework::Application {
public:
    void Event_EnableMenuItems() override {
        ++enableEvents;
        // CheckNow is auto-enabled, so this call must have the last word over auto-enabling for
        // the item to show as disabled.
        if (bar) bar->Lookup("CheckNow")->Enabled(false);
    }
    // Null until the fixture has built the tree. A test sets it back to null to leave the enabling
    // to the items themselves.
    framework::MenuBar* bar = nullptr;
    int enableEvents = 0;
};

class MenuBarTest : public support::WindowTest {
protected:
    void SetUp() override {
        bar.Append(item<framework::AppleMenuItem>("UpdateMenu", "Check for Update"));
        // Append took over the menu made above, so it is reached again through the bar by name.
        bar.Child("UpdateMenu").Append(item<framework::MenuItem>("CheckNow", "Check Now"));
        bar.Child("UpdateMenu").Append(item<framework::AppleMenuItem>("About", "About..."));
        bar.Child("UpdateMenu").Append(item<framework::MenuItem>("Manual", "Manual", false));
        bar.Append(item<framework::MenuItem>("FileMenu", "File"));
        auto quit = item<framework::MenuItem>("Quit", "Quit");
        // Set before the item is moved into the menu, as quit is empty afterwards.
        quit->KeyboardShortcut("Q");
        bar.Child("FileMenu").Append(std::move(quit));
        app.bar = &bar;
        window = std::make_unique<framework::Window>();
        window->MenuBar(bar);
    }

    QMenuBar* menuBar() const {
        return framework::native::widgetOf(*window)->findChild<QMenuBar*>();
    }
    QMenu* menu(int index) const { return menuBar()->actions().at(index)->menu(); }

    // Members are destroyed from the last to the first: the window goes before the bar it shows,
    // and the bar before the application that points to it.
    MenuApp app;
    framework::MenuBar bar;
    std::unique_ptr<framework::Window> window;
};

std::vector<std::string> texts(const QList<QAction*>& actions) {
    std::vector<std::string> result;
    for (const QAction* action : actions) result.push_back(action->text().toStdString());
    return result;
}

TEST_F(MenuBarTest, TheTreeBecomesMenusAndCommandsWithTheirExactTexts) {
    ASSERT_NE(menuBar(), nullptr);
    EXPECT_EQ(window->MenuBar(), &bar);
    EXPECT_EQ(texts(menuBar()->actions()), (std::vector<std::string>{"Check for Update", "File"}));
    EXPECT_EQ(texts(menu(0)->actions()),
              (std::vector<std::string>{"Check Now", "About...", "Manual"}));
    for (const QAction* action : menu(0)->actions()) EXPECT_TRUE(action->shortcut().isEmpty());
    // The item was given just "Q"; the framework adds the command key, which Qt writes as Ctrl.
    EXPECT_EQ(menu(1)->actions().at(0)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
}

TEST_F(MenuBarTest, ChoosingACommandCallsTheHandlerOfItsName) {
    std::vector<std::string> chosen;
    app.AddMenuHandler("About", [&] {
        chosen.push_back("About");
        return true;
    });
    app.AddMenuHandler("Quit", [&] {
        chosen.push_back("Quit");
        return true;
    });
    menu(0)->actions().at(1)->trigger();
    menu(1)->actions().at(0)->trigger();
    menu(0)->actions().at(0)->trigger();  // bound to nothing
    EXPECT_EQ(chosen, (std::vector<std::string>{"About", "Quit"}));
}

TEST_F(MenuBarTest, EnableMenuItemsRunsBeforeAMenuShowsAndItsItemsDecide) {
    // Both items are switched off by hand to show the difference: About is auto-enabled and comes
    // back on when the menu shows, while Manual stays off.
    bar.Lookup("About")->Enabled(false);
    bar.Lookup("Manual")->Enabled(false);
    // popup returns at once instead of waiting for a choice, so the test can hide the menu and go
    // on.
    menu(0)->popup(QPoint(0, 0));
    menu(0)->hide();
    EXPECT_EQ(app.enableEvents, 1);
    const QList<QAction*> actions = menu(0)->actions();
    EXPECT_FALSE(actions.at(0)->isEnabled()) << "disabled by the application's handler";
    EXPECT_TRUE(actions.at(1)->isEnabled()) << "auto-enabled";
    EXPECT_FALSE(actions.at(2)->isEnabled()) << "not auto-enabled: keeps its state";

    // The handler now counts but disables nothing, so Check Now, off since the first showing, is
    // auto-enabled again.
    app.bar = nullptr;
    menu(0)->popup(QPoint(0, 0));
    menu(0)->hide();
    EXPECT_EQ(app.enableEvents, 2);
    EXPECT_TRUE(menu(0)->actions().at(0)->isEnabled());
}

}  // namespace
