#pragma once
// The Qt side of a window, shared by the framework's windows, controls and the kit bridge.
#include <QMenuBar>
#include <QPoint>
#include <QSize>
#include <QWidget>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "framework/control.h"
#include "framework/menu_item.h"
#include "framework/window.h"

namespace framework {

namespace detail {
class WindowWidget;
}

struct Window::Impl {
    explicit Impl(Window& window);
    ~Impl();

    enum class State { Open, Closing, Closed };

    Window& owner;
    std::unique_ptr<detail::WindowWidget> top;
    // The content area: below the menu bar unless the desktop shows menus elsewhere.
    QWidget* content;
    QMenuBar* menuBar = nullptr;
    framework::MenuBar* menuTree = nullptr;
    std::vector<std::unique_ptr<Control>> controls;
    std::vector<std::pair<QWidget*, int32_t>> tabIndices;
    State state = State::Open;
    int32_t frame = FrameDocument;
    bool closeButton = true;
    bool minimizeButton = true;
    bool maximizeButton = true;
    bool resizeable = true;
    QSize contentSize{300, 300};
    int menuBarHeight = 0;
    // Where the content area was last reported to be, so that Moved is raised for real moves only.
    std::optional<QPoint> reportedPosition;

    QPoint contentPosition() const;
    // Any Int32 position is taken; one beyond every screen's reach is held at that reach.
    void moveContentTo(QPoint position);
    // A window that the program placed where no screen shows all of it, menu bar included, comes
    // back onto the nearest screen, so that a saved place cannot lose it. True when it moved.
    bool bringOntoScreen();
    // Sizes the top-level around the content area and keeps the content area where it was.
    void relayout();
    void placeChildren();
    void applyWindowFlags();
    void setTabIndex(QWidget* widget, int32_t index);

    // Events of the top-level widget.
    void shown();
    void moved();
    void resized();
    // Return and Escape press the default and the cancel button; true when the key was one of them.
    bool pressButtonForKey(int key);
};

}  // namespace framework
