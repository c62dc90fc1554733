#include "kit/overlay_widget.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <QTimer>

#include "kit/compositing.h"
#include "kit/shape_mask.h"

namespace kit {

OverlayWidget::OverlayWidget(QWidget* transientParent)
    : QWidget(transientParent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                                   Qt::WindowTransparentForInput) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    // paintEvent clears every pixel itself.
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void OverlayWidget::showAboveParent() {
    QWidget* parent = parentWidget();
    if (!parent || parent->isVisible()) {
        show();
        return;
    }
    // A window manager that meets the overlay before its parent stacks it as an unrelated window,
    // which may end up below the parent.
    if (!waitingForParent_) parent->installEventFilter(this);
    waitingForParent_ = true;
}

bool OverlayWidget::eventFilter(QObject* watched, QEvent* event) {
    if (waitingForParent_ && watched == parentWidget() && event->type() == QEvent::Show) {
        waitingForParent_ = false;
        watched->removeEventFilter(this);
        // The parent's Show event comes before the parent is mapped, so the overlay waits a turn.
        QTimer::singleShot(0, this, [this] { show(); });
    }
    return false;
}

// Only the area that the text covers is repainted: a fade's redraws are then cheap enough to
// leave the window's whole surface alone.
void OverlayWidget::present(const QImage& picture) {
    if (needsShapeMask()) {
        ShapedPicture shaped = shapeFromAlpha(picture, std::move(shown_));
        shown_ = std::move(shaped.opaque);
        // A new shape takes effect with a whole repaint; within the same one, nothing outside it
        // shows.
        if (applyShape(shaped.shape)) {
            scheduleRepaint(rect());
        } else {
            scheduleRepaint(shaped.shape.boundingRect());
        }
        covered_ = QRect();
    } else {
        // A copy of our own: sharing the picture would make the next redraw copy it anyway.
        if (shown_.size() == picture.size() && shown_.format() == picture.format()) {
            std::memcpy(shown_.bits(), picture.constBits(), static_cast<size_t>(picture.sizeInBytes()));
        } else {
            shown_ = picture.copy();
        }
        if (shaped_) {
            clearMask();
            shaped_ = false;
            scheduleRepaint(rect());
        }
        const QRect covered = coveredBounds(picture);
        scheduleRepaint(covered.united(covered_));
        covered_ = covered;
    }
}

bool OverlayWidget::applyShape(const QRegion& shape) {
    // A fade changes only the grey, not which pixels are covered: keep the shape then.
    if (shaped_ && shape == shape_) return false;
    shape_ = shape;
    // An empty mask would mean no mask at all, so a picture with nothing covered keeps one pixel
    // outside the window instead.
    setMask(shape.isEmpty() ? QRegion(-1, -1, 1, 1) : shape);
    shaped_ = true;
    return true;
}

void OverlayWidget::scheduleRepaint(const QRect& area) {
    // Qt clears and paints a translucent window's area in one operation per rectangle and hands
    // large ones to its thread pool, whose wake-ups cost more than the work. Bands stay below that.
    constexpr int kBandPixels = 16384;
    const QRect within = area.intersected(rect());
    if (within.isEmpty()) return;
    const int bandHeight = std::max(1, kBandPixels / within.width());
    QRegion bands;
    for (int top = within.top(); top <= within.bottom(); top += bandHeight) {
        bands += QRect(within.left(), top, within.width(), std::min(bandHeight, within.bottom() - top + 1));
    }
    update(bands);
}

void OverlayWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const double ratio = shown_.devicePixelRatio();
    for (const QRect& band : event->region()) {
        if (shown_.isNull()) {
            painter.fillRect(band, Qt::transparent);
        } else {
            painter.drawImage(band, shown_,
                              QRectF(QPointF(band.topLeft()) * ratio, QSizeF(band.size()) * ratio));
        }
    }
}

void OverlayWidget::moveEvent(QMoveEvent*) {
    if (onBoundsChanged) onBoundsChanged();
}

void OverlayWidget::resizeEvent(QResizeEvent*) {
    if (onBoundsChanged) onBoundsChanged();
}

}  // namespace kit
