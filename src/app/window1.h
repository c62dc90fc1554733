#pragma once
#include "framework/listbox.h"
#include "framework/menu_item.h"
#include "framework/push_button.h"
#include "framework/rectangle.h"
#include "framework/timer.h"
#include "framework/window.h"

// The main window "Ask the Orvak": the white square the overlay covers, the two buttons, the fade
// timers and the two unseen list boxes that hold the lines.
class Window1 : public framework::Window {
public:
    static constexpr const char* kClassName = "Window1.Window1";
    // The open main window, built on first use.
    static Window1& instance();

    void Layout() override;
    void CreateControls() override;
    void CreateControls0();

    framework::PushButton& Advice() const;
    framework::PushButton& Fortune() const;
    framework::Timer& UpTimer() const;
    framework::Timer& DownTimer() const;
    framework::Timer& PauseTimer() const;
    framework::Listbox& MyFortune() const;
    framework::Listbox& MyAdvice() const;
    framework::Rectangle& Rectangle1() const;

    void Advice_Action(framework::PushButton& button);
    void Fortune_Action(framework::PushButton& button);
    void UpTimer_Action(framework::Timer& timer);
    void DownTimer_Action(framework::Timer& timer);
    void PauseTimer_Action(framework::Timer& timer);

    framework::AppleMenuItem& CheckforUpdateMenu() const;
    framework::AppleMenuItem& CheckforUpdateAbout() const;
    framework::MenuItem& CheckforUpdateCheckNow() const;

    void Event_Open() override;
    void Event_Close() override;
    void Event_Moved() override;
};
