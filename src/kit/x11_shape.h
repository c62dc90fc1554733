#pragma once

class QRegion;
class QWidget;

namespace kit {

// The bounding shape of a widget's native window, in the window's own screen pixels: on a scaled
// screen these are finer than the units of Qt's masks. An empty shape hides the whole window.
void setNativeShape(QWidget& widget, const QRegion& screenPixels);
// The window shows its whole rectangle again.
void clearNativeShape(QWidget& widget);

}  // namespace kit
