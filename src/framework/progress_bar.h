#pragma once
#include <string>

#include "framework/control.h"

namespace framework {

class ProgressBar : public RectControl {
public:
    ProgressBar(Window& owner, std::string name);

    void Value(int32_t value);
    int32_t Value() const;
    // 0 shows a busy bar without a fraction.
    void Maximum(int32_t maximum);
    int32_t Maximum() const;
};

}  // namespace framework
