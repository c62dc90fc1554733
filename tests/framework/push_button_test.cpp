/*
 * Checks what presses a push button: calls to Push, and the Return, Enter and Escape keys. The
 * Buttons window counts presses by button name and can make "Ok" the default and "Stop" the cancel
 * button. The key tests send keys to the window or to one button and compare the counts, while
 * others cover captions and handlers that throw.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <map>
#include <string>

#include "framework/native.h"
#include "framework/push_button.h"
#include "framework/window.h"
#include "support/key_press.h"
#include "support/open_windows.h"

namespace {

// Three buttons: "Ok" may be the default, "Stop" the cancel button, "Other" neither.
class Buttons : public framework::Window {
public:
    explicit Buttons(bool withDefaultAndCancel) {
        for (const char* name : {"Ok", "Stop", "Other"}) {
            auto& button = AddControl<framework::PushButton>(name);
            button.Caption(name);
            // A name enters the map at its first press, so an empty map means that no button was
            // pressed.
            button.Action = [this](framework::PushButton& pressed) { ++presses[pressed.Name()]; };
        }
        button("Ok").Default(withDefaultAndCancel);
        button("Stop").Cancel(withDefaultAndCancel);
    }
    framework::PushButton& button(const std::string& name) {
        return ControlByName<framework::PushButton>(name);
    }
    QPushButton* qtButton(const std::string& name) {
        return static_cast<QPushButton*>(button(name).widget());
    }
    std::map<std::string, int> presses;
};

using PushButtonTest = support::WindowTest;

TEST_F(PushButtonTest, PushClicksOnlyAnEnabledVisibleButton) {
    Buttons window(false);
    framework::PushButton& ok = window.button("Ok");
    ok.Push();
    ok.Enabled(false);
    ok.Push();
    // Enabled again before hiding, so that the last Push is refused for being hidden and not for
    // being disabled. Only the first of the three pushes counts.
    ok.Enabled(true);
    ok.Visible(false);
    ok.Push();
    EXPECT_EQ(window.presses["Ok"], 1);
}

TEST_F(PushButtonTest, ReturnPressesTheDefaultButtonAndEscapeTheCancelButton) {
    Buttons window(true);
    window.Show();
    QWidget* top = framework::native::widgetOf(window);
    support::PressKey(top, Qt::Key_Return);
    support::PressKey(top, Qt::Key_Enter);
    support::PressKey(top, Qt::Key_Escape);
    // Keys reach the focused button first.
    support::PressKey(window.qtButton("Other"), Qt::Key_Return);
    support::PressKey(window.qtButton("Other"), Qt::Key_Escape);
    // Ok has Return and Enter on the window plus Return on Other; Stop has Escape on both. Other
    // has no entry although it received keys, since they went to the default and cancel buttons.
    EXPECT_EQ(window.presses, (std::map<std::string, int>{{"Ok", 3}, {"Stop", 2}}));

    window.button("Ok").Enabled(false);
    support::PressKey(top, Qt::Key_Return);
    EXPECT_EQ(window.presses["Ok"], 3) << "a disabled default button is not pressed";
}

TEST_F(PushButtonTest, WithoutDefaultOrCancelButtonReturnAndEscapePressNothing) {
    Buttons window(false);
    window.Show();
    for (const char* name : {"Ok", "Stop", "Other"}) {
        // With autoDefault on, Qt would let Return press the focused button.
        EXPECT_FALSE(window.qtButton(name)->autoDefault());
        support::PressKey(window.qtButton(name), Qt::Key_Return);
        support::PressKey(window.qtButton(name), Qt::Key_Escape);
    }
    support::PressKey(framework::native::widgetOf(window), Qt::Key_Return);
    support::PressKey(framework::native::widgetOf(window), Qt::Key_Escape);
    EXPECT_TRUE(window.presses.empty());
}

TEST_F(PushButtonTest, ACaptionIsShownAsWritten) {
    Buttons window(false);
    window.button("Other").Caption("Fish & Chips");
    EXPECT_EQ(window.button("Other").Caption(), "Fish & Chips");
    // Qt takes an ampersand in a button's text as the mark of a shortcut letter. No mnemonic here
    // means the one in the caption is shown as plain text.
    EXPECT_TRUE(QKeySequence::mnemonic(window.qtButton("Other")->text()).isEmpty());
}

TEST_F(PushButtonTest, AnActionThatThrowsEndsOnlyThatAction) {
    Buttons window(false);
    // Replaces the counting handler from the constructor.
    window.button("Other").Action = [](framework::PushButton&) {
        throw std::runtime_error("oops");
    };
    testing::internal::CaptureStderr();
    // The exception must be caught inside Push and written to stderr; if it escaped, it would fail
    // the test here.
    window.button("Other").Push();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "orvak: PushButton Action: oops\n");
}

}  // namespace
