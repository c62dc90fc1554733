/*
 * Builds the About box from fixed pixel positions and connects its three buttons to addresses made
 * from build constants. Layout sets the window frame and CreateControls0 adds the controls, each
 * with a name that the accessors later use to find it again. A button press runs its Action
 * lambda, which calls the matching handler, and that passes a complete address to ShowURL. The
 * version label starts with a fixed text that its Open handler replaces with the application's own
 * version.
 */
#include "app/about_box.h"

#include "app/app.h"
#include "build_config.h"
#include "framework/color.h"
#include "framework/show_url.h"

AboutBox& AboutBox::instance() { return framework::ImplicitWindow<AboutBox>(kClassName); }

std::string AboutBox::authorMailAddress() {
    // Starting from a std::string makes the + join text, whatever character type the constant has.
    return std::string("mailto:") + build_config::kAuthorMail;
}

std::string AboutBox::webSiteAddress() { return std::string("http://") + build_config::kWebHost; }

std::string AboutBox::orderPageAddress() {
    // The order code comes straight after the question mark and the language follows with an
    // ampersand, so the code must already be in query form; nothing here escapes it.
    return std::string("http://") + build_config::kOrderHost + "/?" + build_config::kOrderCode +
           "&lang=en";
}

std::string AboutBox::credits() {
    // The double carriage return leaves an empty line between the developer and the tester, which
    // is the third of the five lines.
    return std::string("Developed by\r") + build_config::kDeveloperName + "\r\rSr. Beta Tester\r" +
           build_config::kBetaTesterName;
}

void AboutBox::Layout() {
    Width(264);
    Height(297);
    Frame(FrameDocument);
    Title("About...");
    CloseButton(true);
    Resizeable(false);
    MaximizeButton(false);
    MinimizeButton(false);
}

void AboutBox::CreateControls() { CreateControls0(); }

namespace {

// Shared by buttons and labels, hence the RectControl base. Positions are in the content area's
// coordinates, which Layout makes 264 wide and 297 high.
void place(framework::RectControl& control, int32_t left, int32_t top, int32_t width,
           int32_t height, int32_t tab) {
    control.TextUnit(0);
    control.Bounds(left, top, width, height);
    control.TabIndex(tab);
}

void makeButton(framework::PushButton& button, int32_t top, int32_t height, const char* caption,
                int32_t tab) {
    // Left and width are fixed so that the buttons stay centred: 72 + 120 + 72 gives the window
    // width of 264. A new window width needs a new left edge here.
    place(button, 72, top, 120, height, tab);
    button.Caption(caption);
    button.TextFont("System");
    button.Bold(true);
    button.Default(false);
    button.Cancel(false);
}

// Sets everything but the text size; callers that want a particular size set it on the label
// themselves.
void makeLabel(framework::Label& label, int32_t left, int32_t top, int32_t width, int32_t height,
               const std::string& text, const char* font, bool bold, int32_t align, int32_t tab) {
    place(label, left, top, width, height, tab);
    label.Text(text);
    label.TextFont(font);
    label.Bold(bold);
    label.TextAlign(align);
    label.TextColor(framework::RGB(0, 0, 0));
}

}  // namespace

void AboutBox::CreateControls0() {
    // The lambdas capture this, so they may run only while the window exists.
    auto& mail = AddControl<framework::PushButton>("PushButton1");
    makeButton(mail, 180, 21, "Email Author", 0);
    mail.Action = [this](framework::PushButton& button) { PushButton1_Action(button); };

    auto& site = AddControl<framework::PushButton>("PushButton2");
    makeButton(site, 217, 21, "Visit Web Site", 1);
    site.Action = [this](framework::PushButton& button) { PushButton2_Action(button); };

    auto& creditsLabel = AddControl<framework::Label>("StaticText2");
    makeLabel(creditsLabel, 80, 86, 104, 87, credits(), "System", false, 1, 2);
    // The credits hold carriage returns, so this label has to accept more than one line.
    creditsLabel.Multiline(true);

    auto& title = AddControl<framework::Label>("StaticText1");
    title.TextSize(30);
    makeLabel(title, 20, 20, 224, 45, "Orvak", "Arial", true, 1, 3);

    auto& versionCaption = AddControl<framework::Label>("StaticText3");
    versionCaption.TextSize(12);
    makeLabel(versionCaption, 77, 60, 56, 20, "Version:", "Arial", true, 0, 4);

    auto& version = AddControl<framework::Label>("StaticText4");
    // This caption is provisional: StaticText4_Open overwrites it, so a new version number belongs
    // in what LongVersion returns.
    version.TextSize(12);
    makeLabel(version, 122, 60, 65, 20, "1.1.0 Intel", "Arial", true, 2, 5);
    version.Open = [this](framework::Label& label) { StaticText4_Open(label); };

    auto& order = AddControl<framework::PushButton>("Kagi");
    // The lowest button ends at 257 + 20 = 277, leaving 20 pixels above the bottom edge at 297.
    makeButton(order, 257, 20, "Support Velmora", 6);
    order.Action = [this](framework::PushButton& button) { Kagi_Action(button); };
}

// Name and type must both agree with the AddControl call in CreateControls0. The compiler can't
// check the name, so rename a control in both places.
framework::PushButton& AboutBox::PushButton1() const {
    return ControlByName<framework::PushButton>("PushButton1");
}
framework::PushButton& AboutBox::PushButton2() const {
    return ControlByName<framework::PushButton>("PushButton2");
}
framework::Label& AboutBox::StaticText2() const {
    return ControlByName<framework::Label>("StaticText2");
}
framework::Label& AboutBox::StaticText1() const {
    return ControlByName<framework::Label>("StaticText1");
}
framework::Label& AboutBox::StaticText3() const {
    return ControlByName<framework::Label>("StaticText3");
}
framework::Label& AboutBox::StaticText4() const {
    return ControlByName<framework::Label>("StaticText4");
}
framework::PushButton& AboutBox::Kagi() const { return ControlByName<framework::PushButton>("Kagi"); }

void AboutBox::PushButton1_Action(framework::PushButton&) { framework::ShowURL(authorMailAddress()); }

void AboutBox::PushButton2_Action(framework::PushButton&) { framework::ShowURL(webSiteAddress()); }

void AboutBox::StaticText4_Open(framework::Label& label) { label.Text(App::instance().LongVersion()); }

void AboutBox::Kagi_Action(framework::PushButton&) { framework::ShowURL(orderPageAddress()); }
