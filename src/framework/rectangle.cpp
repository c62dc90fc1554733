/*
 * Draws a rectangle with a two-coloured border in a plain QWidget. The setters store the look in
 * the widget's public fields and ask for a repaint, and paintEvent reads those fields when Qt next
 * paints.
 */
#include "framework/rectangle.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "framework/qt_conversions.h"

namespace framework {

namespace {

// A filled area whose top and left edges take one colour and whose bottom and right edges another.
class RectangleWidget : public QWidget {
public:
    QColor fill = Qt::white;
    int border = 1;
    QColor topLeft = Qt::black;
    QColor bottomRight = Qt::black;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const int w = width();
        const int h = height();
        painter.fillRect(0, 0, w, h, fill);
        // A width of zero or less leaves just the fill.
        if (border <= 0) return;
        painter.fillRect(0, 0, w, border, topLeft);
        painter.fillRect(0, 0, border, h, topLeft);
        // Painted after the top and left edges, so the two shared corners take this colour: at 10
        // by 10 with border 1, pixels (9, 0) and (0, 9) are bottomRight.
        painter.fillRect(0, h - border, w, border, bottomRight);
        painter.fillRect(w - border, 0, border, h, bottomRight);
    }
};

RectangleWidget* qtRectangle(const Rectangle& rectangle) {
    return static_cast<RectangleWidget*>(rectangle.widget());
}

}  // namespace

Rectangle::Rectangle(Window& owner, std::string name)
    : RectControl(owner, std::move(name), new RectangleWidget) {}

void Rectangle::FillColor(Color color) {
    qtRectangle(*this)->fill = detail::toQColor(color);
    // update() only schedules the paint, so several setters in a row can share one repaint.
    widget()->update();
}

void Rectangle::BorderWidth(int32_t width) {
    qtRectangle(*this)->border = width;
    widget()->update();
}

void Rectangle::TopLeftColor(Color color) {
    qtRectangle(*this)->topLeft = detail::toQColor(color);
    widget()->update();
}

void Rectangle::BottomRightColor(Color color) {
    qtRectangle(*this)->bottomRight = detail::toQColor(color);
    widget()->update();
}

}  // namespace framework
