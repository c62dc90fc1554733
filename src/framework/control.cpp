/*
 * Forwards the properties of a visible control to the Qt widget it owns, which alone holds
 * position, size, visibility and font. Construction moves the widget into the window's content
 * area, so that area must exist before any control is made. The font setters copy the widget's
 * font, change one attribute and set it back, which leaves the other attributes as they were.
 */
#include "framework/control.h"

#include <QApplication>
#include <QFont>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "framework/qt_conversions.h"
#include "framework/window_impl.h"

namespace framework {

namespace {
// Far beyond any layout; keeps a wild size from reaching the font engine.
constexpr double kLargestTextSize = 1000;
}  // namespace

Control::Control(Window& owner, std::string name) : owner_(owner), name_(std::move(name)) {}
Control::~Control() = default;

RectControl::RectControl(Window& owner, std::string name, QWidget* widget)
    : Control(owner, std::move(name)), widget_(widget) {
    widget_->setParent(owner.impl().content);
    // Changing the parent hides a widget in Qt, so it must be shown again here.
    widget_->show();
}

// The content area, as Qt parent, would also delete the widget, so a control must be destroyed
// before that area is.
RectControl::~RectControl() { delete widget_; }

void RectControl::Left(int32_t value) { widget_->move(value, widget_->y()); }
int32_t RectControl::Left() const { return widget_->x(); }
void RectControl::Top(int32_t value) { widget_->move(widget_->x(), value); }
int32_t RectControl::Top() const { return widget_->y(); }
void RectControl::Width(int32_t value) { widget_->resize(value, widget_->height()); }
int32_t RectControl::Width() const { return widget_->width(); }
void RectControl::Height(int32_t value) { widget_->resize(widget_->width(), value); }
int32_t RectControl::Height() const { return widget_->height(); }
void RectControl::Bounds(int32_t left, int32_t top, int32_t width, int32_t height) {
    widget_->setGeometry(left, top, width, height);
}
void RectControl::Enabled(bool on) { widget_->setEnabled(on); }
bool RectControl::Enabled() const { return widget_->isEnabled(); }
void RectControl::Visible(bool on) { widget_->setVisible(on); }
// Reads the widget's own flag; isVisible would also be false while the window itself is not shown.
bool RectControl::Visible() const { return !widget_->isHidden(); }

void RectControl::TabIndex(int32_t index) { Owner().impl().setTabIndex(widget_, index); }

void RectControl::TextFont(const std::string& family) {
    QFont font = widget_->font();
    font.setFamily(family == "System" ? QApplication::font().family() : detail::toQString(family));
    widget_->setFont(font);
}

// Sizes are pixels, like every figure of a layout, whatever the screen's dots per inch.
void RectControl::TextSize(double size) {
    QFont font = widget_->font();
    if (size > 0) {
        // Clamping comes before rounding: 0.4 is raised to 1, since Qt wants a pixel size above
        // zero, and 12.5 becomes 13.
        font.setPixelSize(static_cast<int>(std::lround(std::clamp(size, 1.0, kLargestTextSize))));
    } else {
        const QFont desktop = QApplication::font();
        // A Qt font is sized in pixels or in points and reports -1 for the other, so the desktop
        // font's own unit is copied.
        if (desktop.pixelSize() > 0) {
            font.setPixelSize(desktop.pixelSize());
        } else {
            font.setPointSizeF(desktop.pointSizeF());
        }
    }
    widget_->setFont(font);
}

// Sizes are always pixels, the one unit the system uses.
void RectControl::TextUnit(int32_t) {}

void RectControl::Bold(bool on) {
    QFont font = widget_->font();
    font.setBold(on);
    widget_->setFont(font);
}

void RectControl::Refresh(bool) { widget_->repaint(); }

}  // namespace framework
