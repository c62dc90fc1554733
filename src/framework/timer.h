#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/control.h"

namespace framework {

class Timer : public Control {
public:
    enum : int32_t { ModeOff = 0, ModeSingle = 1, ModeMultiple = 2 };

    Timer(Window& owner, std::string name);
    ~Timer() override;

    // Milliseconds; a change takes effect the next time the timer starts.
    void Period(int32_t milliseconds);
    int32_t Period() const;
    // Off stops it; single fires once, one period from now; multiple fires every period.
    // Setting single or multiple (re)starts the count.
    void Mode(int32_t mode);
    int32_t Mode() const;

    std::function<void(Timer&)> Action;
    void WindowClosing() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace framework
