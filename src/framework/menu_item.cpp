/*
 * Holds a menu as a tree in which each item owns its children, in the order appended. Child
 * searches the direct children and throws when the name is missing, while Lookup searches the
 * whole subtree and returns null.
 */
#include "framework/menu_item.h"

#include "framework/nil_object_exception.h"

namespace framework {

MenuItem::MenuItem() = default;
MenuItem::~MenuItem() = default;

void MenuItem::Name(const std::string& name) { name_ = name; }
const std::string& MenuItem::Name() const { return name_; }
void MenuItem::Text(const std::string& text) { text_ = text; }
const std::string& MenuItem::Text() const { return text_; }
void MenuItem::KeyboardShortcut(const std::string& shortcut) { shortcut_ = shortcut; }
const std::string& MenuItem::KeyboardShortcut() const { return shortcut_; }
void MenuItem::AutoEnable(bool on) { autoEnable_ = on; }
bool MenuItem::AutoEnable() const { return autoEnable_; }
void MenuItem::Enabled(bool on) { enabled_ = on; }
bool MenuItem::Enabled() const { return enabled_; }

// The child must not be null, since the searches and Item dereference the entries unchecked.
void MenuItem::Append(std::unique_ptr<MenuItem> child) { children_.push_back(std::move(child)); }

MenuItem& MenuItem::Child(const std::string& name) const {
    for (const auto& child : children_) {
        if (child->Name() == name) return *child;
    }
    throw NilObjectException("no menu item " + name);
}

MenuItem* MenuItem::Lookup(const std::string& name) const {
    for (const auto& child : children_) {
        if (child->Name() == name) return child.get();
        // A child's subtree is searched before its next sibling: if A holds X and another X
        // follows A, the one inside A is found.
        if (MenuItem* below = child->Lookup(name)) return below;
    }
    return nullptr;
}

size_t MenuItem::Count() const { return children_.size(); }

MenuItem& MenuItem::Item(size_t index) const {
    // The index is unsigned, so a negative number converted to it becomes huge and is refused here
    // too.
    if (index >= children_.size()) throw NilObjectException("no menu item at that index");
    return *children_[index];
}

}  // namespace framework
