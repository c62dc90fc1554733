#pragma once
#include <memory>
#include <string>
#include <vector>

namespace framework {

// A node of a menu tree. A parent owns its children.
class MenuItem {
public:
    MenuItem();
    virtual ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    void Name(const std::string& name);
    const std::string& Name() const;
    void Text(const std::string& text);
    const std::string& Text() const;
    // Empty: no shortcut.
    void KeyboardShortcut(const std::string& shortcut);
    const std::string& KeyboardShortcut() const;
    void AutoEnable(bool on);
    bool AutoEnable() const;
    void Enabled(bool on);
    bool Enabled() const;

    // The child becomes the last one.
    void Append(std::unique_ptr<MenuItem> child);
    // The direct child of that name; throws NilObjectException when there is none.
    MenuItem& Child(const std::string& name) const;
    // The item of that name anywhere below this one, or nullptr.
    MenuItem* Lookup(const std::string& name) const;
    size_t Count() const;
    MenuItem& Item(size_t index) const;

private:
    std::string name_;
    std::string text_;
    std::string shortcut_;
    bool autoEnable_ = false;
    bool enabled_ = true;
    std::vector<std::unique_ptr<MenuItem>> children_;
};

// An item that the desktop may place in the application's own menu; on Linux an ordinary item.
class AppleMenuItem : public MenuItem {};

// The root of a window's menu tree: its children are the top-level menus.
class MenuBar : public MenuItem {};

}  // namespace framework
