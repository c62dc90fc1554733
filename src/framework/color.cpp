/*
 * Builds a Color from wide integers, clamping before narrowing, so 300 becomes 255 instead of
 * wrapping to 44.
 */
#include "framework/color.h"

#include <algorithm>

namespace framework {

namespace {
uint8_t component(int32_t value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }
}  // namespace

Color RGB(int32_t red, int32_t green, int32_t blue, int32_t alpha) {
    return Color{component(red), component(green), component(blue), component(alpha)};
}

}  // namespace framework
