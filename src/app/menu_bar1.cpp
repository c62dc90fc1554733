/*
 * Builds the menu tree once, on first use, and keeps it in a static pointer until it is released.
 */
#include "app/menu_bar1.h"

#include <string>

MenuBar1& MenuBar1::instance() {
    if (!implicitInstance_) implicitInstance_ = std::make_unique<MenuBar1>();
    return *implicitInstance_;
}

// References from instance() dangle after this, and a later instance() call would build a new bar.
void MenuBar1::releaseInstance() { implicitInstance_.reset(); }

namespace {

// Item picks the concrete class, which Window1's typed accessors check with a dynamic_cast.
template <class Item>
std::unique_ptr<framework::MenuItem> makeItem(const std::string& name, const std::string& text) {
    auto item = std::make_unique<Item>();
    item->Name(name);
    item->AutoEnable(true);
    item->Text(text);
    item->KeyboardShortcut("");
    return item;
}

}  // namespace

void MenuBar1::Untitled0() {
    Append(makeItem<framework::AppleMenuItem>("CheckforUpdateMenu", "Check for Update"));
    // Finds the menu by name, so it must have been appended first.
    Child("CheckforUpdateMenu")
        .Append(makeItem<framework::MenuItem>("CheckforUpdateCheckNow", "Check Now"));
    Child("CheckforUpdateMenu")
        .Append(makeItem<framework::AppleMenuItem>("CheckforUpdateAbout", "About..."));
}
