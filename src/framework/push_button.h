#pragma once
#include <functional>
#include <string>

#include "framework/control.h"

namespace framework {

class PushButton : public RectControl {
public:
    PushButton(Window& owner, std::string name);

    void Caption(const std::string& caption);
    std::string Caption() const;
    // The button that Return presses.
    void Default(bool on);
    bool Default() const;
    // The button that Escape presses.
    void Cancel(bool on);
    bool Cancel() const;

    // Clicks the real button: nothing happens while it is disabled or hidden.
    void Push();

    std::function<void(PushButton&)> Action;

private:
    bool cancel_ = false;
};

}  // namespace framework
