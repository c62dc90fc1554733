/*
 * Builds Qt menus from an item tree, recursing into submenus, and links them back to it. Just
 * before a menu opens, its items' enabled states are worked out anew and copied to the Qt actions;
 * a chosen command goes to the application by name.
 */
#include "framework/menu_bar_builder.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <utility>
#include <vector>

#include "framework/application.h"
#include "framework/guard.h"
#include "framework/qt_conversions.h"

namespace framework::detail {

namespace {

// A shortcut of one character means that key with the desktop's command modifier.
QKeySequence shortcutOf(const std::string& shortcut) {
    const QString text = toQString(shortcut);
    // "Q" becomes "Ctrl+Q", which Qt reads as Command on macOS; "F5" is taken as written.
    return QKeySequence(text.size() == 1 ? QStringLiteral("Ctrl+") + text : text);
}

void fillMenu(QMenu* menu, MenuItem& parent) {
    std::vector<std::pair<QAction*, MenuItem*>> entries;
    for (size_t i = 0; i < parent.Count(); ++i) {
        MenuItem& item = parent.Item(i);
        QAction* action = nullptr;
        if (item.Count() > 0) {
            QMenu* submenu = menu->addMenu(toCaption(item.Text()));
            fillMenu(submenu, item);
            // A submenu is enabled or disabled through the action that stands for it in its parent
            // menu.
            action = submenu->menuAction();
        } else {
            action = menu->addAction(toCaption(item.Text()));
            if (!item.KeyboardShortcut().empty()) {
                action->setShortcut(shortcutOf(item.KeyboardShortcut()));
            }
            // The name is copied when the menu is built, so renaming the item later doesn't change
            // which handler is called.
            QObject::connect(action, &QAction::triggered, action, [name = item.Name()] {
                Guarded("menu command", [&] { Application::Current().InvokeMenuHandler(name); });
            });
        }
        action->setEnabled(item.Enabled());
        entries.emplace_back(action, &item);
    }
    QObject::connect(menu, &QMenu::aboutToShow, menu, [entries] {
        Guarded("menu update", [&] {
            for (const auto& [action, item] : entries) {
                // These items start each opening enabled, before the application is asked; the
                // others keep the state last set.
                if (item->AutoEnable()) item->Enabled(true);
            }
            Application::Current().RaiseEnableMenuItems();
        });
        // Comes last, so the actions show what the application has just decided.
        for (const auto& [action, item] : entries) action->setEnabled(item->Enabled());
    });
}

}  // namespace

QMenuBar* BuildMenuBar(MenuBar& tree, QWidget* window) {
    auto* bar = new QMenuBar(window);
    for (size_t i = 0; i < tree.Count(); ++i) {
        MenuItem& top = tree.Item(i);
        fillMenu(bar->addMenu(toCaption(top.Text())), top);
    }
    return bar;
}

}  // namespace framework::detail
