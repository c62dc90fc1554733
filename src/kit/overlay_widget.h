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
    // Shows the picture, fully transparent outside painted (its own pixels); on a display that
    // cannot blend, through a shape mask.
    void present(const QImage& picture, const QRect& painted);

    std::function<void()> onBoundsChanged;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The area cut into bands that Qt paints on this thread.
    QRegion bands(const QRect& area) const;
    void presentShaped(const QImage& picture, const QRect& painted);
    void presentTranslucent(const QImage& picture, const QRect& painted);
    // An area of the picture in the window's units.
    QRect inUnits(const QRect& picturePixels) const;

    QImage shown_;
    QRegion shape_;  // in screen pixels
    // What the last picture shown with alpha painted, in its pixels, which the next one must clear.
    QRect covered_;
    bool shaped_ = false;
    bool waitingForParent_ = false;
};

}  // namespace kit
