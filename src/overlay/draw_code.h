#pragma once
#include <cstdint>

#include "kit/cg_context.h"

namespace DrawCode {

// Lays out the current line wrapped to the overlay, fits its size from 20 points down to 10 and
// paints it in the grey of the fade value. Neither clears nor flushes.
void Draw(kit::CGContextMBS& context, int32_t width, int32_t height);

}  // namespace DrawCode
