#pragma once
#include <QImage>
#include <QWidget>
#include <functional>

namespace kit {

// The overlay's native window: frameless, above its transient parent, never focused, painting
// the last flushed picture as it is, alpha included.
class OverlayWidget : public QWidget {
public:
    explicit OverlayWidget(QWidget* transientParent);

    // Shows the window, once its transient parent is on screen when it has one.
    void showAboveParent();
    // Shows the picture; on a display that cannot blend, through a shape mask.
    void present(const QImage& picture);

    std::function<void()> onBoundsChanged;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Schedules a repaint of the area, in bands that Qt paints on this thread.
    void scheduleRepaint(const QRect& area);
    // True when the shape changed.
    bool applyShape(const QRegion& shape);

    QImage shown_;
    QRegion shape_;
    // What the last picture shown with alpha covered, which the next one must clear.
    QRect covered_;
    bool shaped_ = false;
    bool waitingForParent_ = false;
};

}  // namespace kit
