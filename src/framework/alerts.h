#pragma once
#include <cstdint>
#include <string>

namespace framework {

// A modal box with the one text, shown as plain text; returns once dismissed.
void MsgBox(const std::string& text);

// The system's alert sound.
void Beep();

class MessageDialogButton {
public:
    void Caption(const std::string& caption) { caption_ = caption; }
    const std::string& Caption() const { return caption_; }
    void Visible(bool on) { visible_ = on; }
    bool Visible() const { return visible_; }

private:
    std::string caption_;
    bool visible_ = false;
};

// A modal dialog with a title, a message, an explanation, an icon and up to three buttons. All its
// texts are shown as plain text.
class MessageDialog {
public:
    enum : int32_t { IconNote = 0, IconWarning = 1, IconStop = 2, IconQuestion = 3 };

    MessageDialog();

    void Title(const std::string& title) { title_ = title; }
    const std::string& Title() const { return title_; }
    void Message(const std::string& message) { message_ = message; }
    const std::string& Message() const { return message_; }
    void Explanation(const std::string& explanation) { explanation_ = explanation; }
    const std::string& Explanation() const { return explanation_; }
    void Icon(int32_t icon) { icon_ = icon; }
    int32_t Icon() const { return icon_; }

    // Visible with the caption "OK" until changed.
    MessageDialogButton& ActionButton() { return action_; }
    // Hidden with the caption "Cancel" until changed.
    MessageDialogButton& CancelButton() { return cancel_; }
    // Hidden and without caption until changed.
    MessageDialogButton& AlternateActionButton() { return alternate_; }

    // Shows the dialog on its own and returns the button pressed, or nullptr when it was closed
    // without one.
    MessageDialogButton* ShowModal();

private:
    std::string title_;
    std::string message_;
    std::string explanation_;
    int32_t icon_ = IconNote;
    MessageDialogButton action_;
    MessageDialogButton cancel_;
    MessageDialogButton alternate_;
};

}  // namespace framework
