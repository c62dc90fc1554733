#pragma once
#include <cstdint>

namespace framework {

// Alpha counts transparency: 0 is opaque, 255 fully transparent.
struct Color {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

// Components outside 0..255 are clamped.
Color RGB(int32_t red, int32_t green, int32_t blue, int32_t alpha = 0);

}  // namespace framework
