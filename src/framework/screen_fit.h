#pragma once
// Where a top-level window may be put: within reach of Qt's int geometry, and on a screen.
#include <QPoint>
#include <QRect>
#include <QVector>

namespace framework::detail {

// Farther than any screen reaches, yet far enough from the int limits that no sum of a position
// and a widget size (below 2^24) or a scaling of it overflows, in our code or in Qt's.
constexpr int kFarthestPosition = 1 << 24;

QPoint WithinReach(QPoint position);

// Where the window's top-left corner goes so that all of the window can be seen: where it is
// when the screens together show all of it; else moved the least distance that puts it wholly on
// the screen nearest to it (top-left edges first when it is larger than that screen).
QPoint OnScreens(const QRect& window, const QVector<QRect>& screens);

}  // namespace framework::detail
