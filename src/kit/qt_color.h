#pragma once
#include <QColor>

#include "framework/color.h"

namespace kit {

// The framework's alpha counts transparency, Qt's opacity.
inline QColor toQColor(framework::Color color) {
    return QColor(color.red, color.green, color.blue, 255 - color.alpha);
}

}  // namespace kit
