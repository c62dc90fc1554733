#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "framework/nil_object_exception.h"

namespace framework {

class Control;
class MenuBar;

// A top-level window. Left, Top, Width and Height are those of the content area: the part below
// the window's menu bar where the controls live, in screen pixels.
class Window {
public:
    enum : int32_t { FrameDocument = 0, FrameMovableModal = 1 };

    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Builds the window: Layout, CreateControls, the controls' Open events in creation order, then
    // Event_Open. Each step is guarded.
    void Constructor();

    virtual void Layout() {}
    virtual void CreateControls() {}
    virtual void Event_Open() {}
    // Raised while the window closes; it still counts as open meanwhile.
    virtual void Event_Close() {}
    // Raised after the window's content area has moved on the screen.
    virtual void Event_Moved() {}

    void Title(const std::string& title);
    std::string Title() const;
    void Frame(int32_t kind);
    void Width(int32_t width);
    int32_t Width() const;
    void Height(int32_t height);
    int32_t Height() const;
    void Left(int32_t left);
    int32_t Left() const;
    void Top(int32_t top);
    int32_t Top() const;
    void CloseButton(bool on);
    void MinimizeButton(bool on);
    void MaximizeButton(bool on);
    void Resizeable(bool on);
    // The window shows this menu tree in its menu bar; the tree must outlive the window.
    void MenuBar(framework::MenuBar& bar);
    framework::MenuBar* MenuBar() const;

    void Show();
    // Raises Event_Close, then the window stops being its class's instance, is hidden, its controls
    // are told, and the object is destroyed on a later pass of the event loop, once no handler runs
    // (a window made otherwise than through ImplicitWindow is left to its maker). Closing twice is
    // a no-op.
    void Close();
    bool IsClosed() const;
    // Makes this the active window with the keyboard focus.
    void SetFocus();

    // Makes a control of class T owned by this window and registers it under the name.
    template <class T>
    T& AddControl(const std::string& name) {
        static_assert(std::is_base_of_v<Control, T>);
        auto control = std::make_unique<T>(*this, name);
        T& result = *control;
        adoptControl(std::move(control));
        return result;
    }
    // The control registered under the name; throws NilObjectException when there is none or it is
    // of another class.
    template <class T>
    T& ControlByName(const std::string& name) const {
        if (auto* found = dynamic_cast<T*>(findControl(name))) return *found;
        throw NilObjectException("no control " + name);
    }

    struct Impl;
    Impl& impl() const { return *impl_; }

private:
    void adoptControl(std::unique_ptr<Control> control);
    Control* findControl(const std::string& name) const;
    std::unique_ptr<Impl> impl_;
};

// The open window registered under the class name, or nullptr. A window is registered from the
// moment it is made until its Close event has run.
Window* GetImplicitWindow(const std::string& className);
// Registers a new window under the class name; the framework owns it from now on.
void AdoptImplicitWindow(const std::string& className, std::unique_ptr<Window> window);

// The open window of the class, or a new one, registered before it is built so that the building
// itself finds it.
template <class T>
T& ImplicitWindow(const std::string& className) {
    if (auto* open = GetImplicitWindow(className)) {
        if (auto* typed = dynamic_cast<T*>(open)) return *typed;
        throw NilObjectException("window class mismatch for " + className);
    }
    auto made = std::make_unique<T>();
    T& window = *made;
    AdoptImplicitWindow(className, std::move(made));
    window.Constructor();
    return window;
}

// The open window of the class, or nullptr; never makes one.
template <class T>
T* OpenImplicitWindow(const std::string& className) {
    return dynamic_cast<T*>(GetImplicitWindow(className));
}

}  // namespace framework
