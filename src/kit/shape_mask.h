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

// The opaque picture is written into reuse when it fits, sparing an allocation at each flush.
ShapedPicture shapeFromAlpha(const QImage& picture, QImage reuse = QImage());

// The smallest rectangle that holds every pixel of the picture that is not fully transparent,
// in device-independent pixels.
QRect coveredBounds(const QImage& picture);

}  // namespace kit
