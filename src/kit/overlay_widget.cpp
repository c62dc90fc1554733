#include "kit/overlay_widget.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <QTimer>

#include "kit/compositing.h"
#include "kit/shape_mask.h"
#include "kit/x11_shape.h"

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
void OverlayWidget::present(const QImage& picture, const QRect& painted) {
    if (needsShapeMask()) {
        presentShaped(picture, painted);
    } else {
        presentTranslucent(picture, painted);
    }
}

void OverlayWidget::presentShaped(const QImage& picture, const QRect& painted) {
    ShapedPicture shaped = shapeFromAlpha(picture, painted, std::move(shown_));
    shown_ = std::move(shaped.opaque);
    covered_ = QRect();
    if (shaped_ && shaped.shape == shape_) {
        // A fade changes only the grey, not which pixels are covered.
        update(bands(inUnits(shape_.boundingRect())));
        return;
    }
    // The shape is set in the screen's own pixels, as the picture is: Qt's masks count the
    // window's units, and on a scaled screen would let through uncovered pixels, which show black.
    // No pixel may show before it holds the new picture, nor keep the old one after: the shape
    // first narrows to what both pictures cover, and widens once the new one is on screen.
    setNativeShape(*this, shaped_ ? shape_.intersected(shaped.shape) : shaped.shape);
    repaint(bands(rect()));
    setNativeShape(*this, shaped.shape);
    shape_ = std::move(shaped.shape);
    shaped_ = true;
}

void OverlayWidget::presentTranslucent(const QImage& picture, const QRect& painted) {
    // A copy of our own, of what changed: sharing the picture would make its next redraw copy it
    // whole.
    const QRect changed = painted.united(covered_);
    if (shown_.size() == picture.size() && shown_.format() == picture.format()) {
        const auto bytes = static_cast<size_t>(changed.width()) * 4;
        for (int y = changed.top(); y <= changed.bottom(); ++y) {
            std::memcpy(shown_.scanLine(y) + changed.left() * 4,
                        picture.constScanLine(y) + changed.left() * 4, bytes);
        }
    } else {
        shown_ = picture.copy();
    }
    if (shaped_) {
        repaint(bands(rect()));
        clearNativeShape(*this);
        shape_ = QRegion();
        shaped_ = false;
    }
    update(bands(inUnits(changed)));
    covered_ = painted;
}

QRect OverlayWidget::inUnits(const QRect& picturePixels) const {
    const double ratio = shown_.devicePixelRatio();
    const QRectF area(picturePixels);
    return QRectF(area.topLeft() / ratio, area.size() / ratio).toAlignedRect();
}

QRegion OverlayWidget::bands(const QRect& area) const {
    // Qt hands a paint of more than about a hundred of the screen's rows to its thread pool, whose
    // wake-ups cost more than the work. Bands stay below that.
    constexpr double kBandRows = 64;
    const QRect within = area.intersected(rect());
    QRegion result;
    if (within.isEmpty()) return result;
    const int bandHeight = std::max(1, static_cast<int>(kBandRows / devicePixelRatioF()));
    for (int top = within.top(); top <= within.bottom(); top += bandHeight) {
        result += QRect(within.left(), top, within.width(), std::min(bandHeight, within.bottom() - top + 1));
    }
    return result;
}

void OverlayWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& band : event->region()) {
        if (shown_.isNull()) {
            painter.fillRect(band, Qt::transparent);
            continue;
        }
        // Drawn whole from the origin, each of the picture's pixels lands on one of the screen's
        // at any scale; the band only limits how much is copied.
        painter.setClipRect(band);
        painter.drawImage(QPointF(0, 0), shown_);
    }
}

void OverlayWidget::moveEvent(QMoveEvent*) {
    if (onBoundsChanged) onBoundsChanged();
}

void OverlayWidget::resizeEvent(QResizeEvent*) {
    if (onBoundsChanged) onBoundsChanged();
}

}  // namespace kit
