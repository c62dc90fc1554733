#pragma once
#include <string>

#include "framework/label.h"
#include "framework/push_button.h"
#include "framework/window.h"

// The About box: name, running version, credits, and three buttons that hand an address to the
// desktop.
class AboutBox : public framework::Window {
public:
    static constexpr const char* kClassName = "AboutBox.AboutBox";
    static AboutBox& instance();

    // The addresses, each handed to the desktop whole.
    static std::string authorMailAddress();
    static std::string webSiteAddress();
    static std::string orderPageAddress();
    // Five lines, a carriage return between them.
    static std::string credits();

    void Layout() override;
    void CreateControls() override;
    void CreateControls0();

    framework::PushButton& PushButton1() const;
    framework::PushButton& PushButton2() const;
    framework::Label& StaticText2() const;
    framework::Label& StaticText1() const;
    framework::Label& StaticText3() const;
    framework::Label& StaticText4() const;
    framework::PushButton& Kagi() const;

    void PushButton1_Action(framework::PushButton& button);
    void PushButton2_Action(framework::PushButton& button);
    void StaticText4_Open(framework::Label& label);
    void Kagi_Action(framework::PushButton& button);
};
