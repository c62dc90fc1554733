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
    // The area cut into bands that Qt paints on this thread.
    QRegion bands(const QRect& area) const;
    void presentShaped(const QImage& picture);
    void presentTranslucent(const QImage& picture);

    QImage shown_;
    QRegion shape_;  // in screen pixels
    // What the last picture shown with alpha covered, which the next one must clear.
    QRect covered_;
    bool shaped_ = false;
    bool waitingForParent_ = false;
};

}  // namespace kit
