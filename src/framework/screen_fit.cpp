/*
 * Keeps window positions within range and on the screens. OnScreens leaves a window alone when the
 * screens together cover it; otherwise it picks one screen and fits each axis to it separately.
 */
#include "framework/screen_fit.h"

#include <QRegion>
#include <algorithm>
#include <cstdint>
#include <limits>

namespace framework::detail {

namespace {

int64_t overlapArea(const QRect& a, const QRect& b) {
    const QRect overlap = a.intersected(b);
    return overlap.isEmpty() ? 0 : int64_t{overlap.width()} * overlap.height();
}

int64_t squaredGap(const QRect& a, const QRect& b) {
    // QRect's right() is left() + width() - 1, so a window ending at 99 beside a screen starting
    // at 100 has a gap of 1, and overlapping spans give 0.
    const int64_t dx =
        std::max({int64_t{0}, int64_t{b.left()} - a.right(), int64_t{a.left()} - b.right()});
    const int64_t dy =
        std::max({int64_t{0}, int64_t{b.top()} - a.bottom(), int64_t{a.top()} - b.bottom()});
    return dx * dx + dy * dy;
}

// The screen that shows most of the window, or when none shows any, the one closest to it.
const QRect& nearest(const QRect& window, const QVector<QRect>& screens) {
    // Needs at least one screen; OnScreens returns early when there is none.
    const QRect* best = &screens.front();
    int64_t bestOverlap = -1;
    int64_t bestGap = std::numeric_limits<int64_t>::max();
    for (const QRect& screen : screens) {
        const int64_t overlap = overlapArea(window, screen);
        const int64_t gap = squaredGap(window, screen);
        // The gap counts only while no screen overlaps the window. On a tie the earlier screen
        // stays.
        if (overlap > bestOverlap || (overlap == 0 && bestOverlap == 0 && gap < bestGap)) {
            best = &screen;
            bestOverlap = overlap;
            bestGap = gap;
        }
    }
    return *best;
}

int fitted(int start, int size, int screenStart, int screenSize) {
    if (size >= screenSize) return screenStart;
    // The check above keeps clamp's upper bound from falling below its lower one. Start 1800, size
    // 400 on a screen from 0 to 1920 gives 1520.
    return std::clamp(start, screenStart, screenStart + screenSize - size);
}

}  // namespace

QPoint WithinReach(QPoint position) {
    return {std::clamp(position.x(), -kFarthestPosition, kFarthestPosition),
            std::clamp(position.y(), -kFarthestPosition, kFarthestPosition)};
}

QPoint OnScreens(const QRect& window, const QVector<QRect>& screens) {
    if (screens.isEmpty()) return window.topLeft();
    QRegion shown;
    for (const QRect& screen : screens) shown += screen;
    if (QRegion(window).subtracted(shown).isEmpty()) return window.topLeft();
    const QRect& screen = nearest(window, screens);
    return {fitted(window.left(), window.width(), screen.left(), screen.width()),
            fitted(window.top(), window.height(), screen.top(), screen.height())};
}

}  // namespace framework::detail
