#pragma once
#include <cstdint>
#include <string>

#include "framework/color.h"

class QWidget;

namespace framework {

class Window;

// Anything registered with a window under a name: visible controls, timers, sockets.
class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    Window& Owner() const { return owner_; }

    // Raised once by the window after all its controls exist, in creation order.
    virtual void RaiseOpen() {}
    // The window is closing: stop whatever would call back into it later.
    virtual void WindowClosing() {}

protected:
    Control(Window& owner, std::string name);

private:
    Window& owner_;
    std::string name_;
};

// A control with a place in its window's content area (pixels from its top-left corner).
class RectControl : public Control {
public:
    ~RectControl() override;

    void Left(int32_t value);
    int32_t Left() const;
    void Top(int32_t value);
    int32_t Top() const;
    void Width(int32_t value);
    int32_t Width() const;
    void Height(int32_t value);
    int32_t Height() const;
    // Left, Top, Width and Height at once.
    void Bounds(int32_t left, int32_t top, int32_t width, int32_t height);
    void Enabled(bool on);
    bool Enabled() const;
    void Visible(bool on);
    bool Visible() const;
    void TabIndex(int32_t index);
    // "System" is the desktop's default font.
    void TextFont(const std::string& family);
    // Pixels, rounded to whole ones; 0 is the desktop's default size.
    void TextSize(double size);
    void TextUnit(int32_t unit);
    void Bold(bool on);
    // Repaints now rather than on the next pass of the event loop.
    void Refresh(bool eraseBackground = true);

    QWidget* widget() const { return widget_; }

protected:
    // Takes ownership of the widget and puts it on the window's content area.
    RectControl(Window& owner, std::string name, QWidget* widget);

private:
    QWidget* widget_;
};

}  // namespace framework
