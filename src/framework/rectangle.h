/*
 * A control showing a filled area with a two-coloured border; its look can be set but not read
 * back.
 */
#pragma once
#include <string>

#include "framework/control.h"

namespace framework {

class Rectangle : public RectControl {
public:
    Rectangle(Window& owner, std::string name);

    void FillColor(Color color);
    void BorderWidth(int32_t width);
    void TopLeftColor(Color color);
    void BottomRightColor(Color color);
};

}  // namespace framework
