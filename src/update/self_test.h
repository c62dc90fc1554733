#pragma once
#include "framework/label.h"
#include "framework/push_button.h"
#include "framework/window.h"

// The "Self Test" window: shows the running version and starts the update check. It sends nothing
// and handles no result; the update window does both.
class selfTest : public framework::Window {
  public:
    static constexpr const char* kClassName = "selfTest.selfTest";
    // The open self-test window, built on first use.
    static selfTest& instance();

    void Layout() override;
    void CreateControls() override;
    void CreateControls0();

    framework::Label& StaticText1() const;
    framework::Label& StaticText2() const;
    framework::PushButton& PushButton1() const;

    void StaticText2_Open(framework::Label& label);
    void PushButton1_Action(framework::PushButton& button);
};
