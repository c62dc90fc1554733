#pragma once
#include <QImage>
#include <QRegion>

namespace kit {

// What a translucent picture becomes on a display that cannot blend: the pixels that are at
// least half covered, at full opacity in their own colour, and the shape that holds them.
struct ShapedPicture {
    QImage opaque;  // RGB32: the covered pixels in their colour, the rest black
    QRegion shape;  // in the picture's own pixels, which are the screen's
};

// Only the part within is read, outside which the picture is fully transparent; the opaque
// picture holds nothing in particular outside it. It is written into reuse when that fits,
// sparing an allocation at each flush.
ShapedPicture shapeFromAlpha(const QImage& picture, const QRect& within, QImage reuse = QImage());

}  // namespace kit
