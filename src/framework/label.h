#pragma once
#include <functional>
#include <string>

#include "framework/control.h"

namespace framework {

// Shows its text as plain text, never as rich text.
class Label : public RectControl {
public:
    Label(Window& owner, std::string name);

    void Text(const std::string& text);
    std::string Text() const;
    // 0 left, 1 centred, 2 right.
    void TextAlign(int32_t align);
    // Breaks lines at carriage returns and wraps within its width.
    void Multiline(bool on);
    void TextColor(Color color);

    std::function<void(Label&)> Open;
    void RaiseOpen() override;

private:
    void showText();
    std::string text_;
    bool multiline_ = false;
};

}  // namespace framework
