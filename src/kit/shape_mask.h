#pragma once
#include <QImage>
#include <QRegion>

namespace kit {

// What a translucent picture becomes on a display that cannot blend: the pixels that are at
// least half covered, at full opacity in their own colour, and the shape that holds them.
struct ShapedPicture {
    QImage opaque;  // ARGB32; outside the shape fully transparent
    QRegion shape;  // in the picture's device-independent pixels
};

ShapedPicture shapeFromAlpha(const QImage& picture);

}  // namespace kit
