#pragma once
#include <QMenuBar>

#include "framework/menu_item.h"

namespace framework::detail {

// A menu bar in the window showing the tree: the root's children become menus, theirs the
// commands. Choosing a command calls the application's menu handler of the item's name. The tree
// must outlive the menu bar.
QMenuBar* BuildMenuBar(MenuBar& tree, QWidget* window);

}  // namespace framework::detail
