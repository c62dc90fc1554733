#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace framework {

// What a modal box or dialog would show. buttons holds the visible captions in the order action,
// cancel, alternate; a box from MsgBox has one button.
struct ModalRequest {
    enum class Kind { MsgBox, MessageDialog };
    Kind kind = Kind::MsgBox;
    std::string title;
    std::string message;
    std::string explanation;
    int32_t icon = 0;
    std::vector<std::string> buttons;
};

// Tests answer modal boxes without a person and see what the desktop was handed. Each takes the
// place of the real thing until reset with an empty function.
// The responder returns 0 for the action button, 1 for cancel, 2 for the alternate button, -1 for
// closing the dialog without a button; naming a hidden button counts as -1. A MsgBox's answer is
// not looked at.
void SetModalResponder(std::function<int(const ModalRequest&)> responder);
void SetURLOpener(std::function<void(const std::string&)> opener);
void SetBeeper(std::function<void()> beeper);

}  // namespace framework
