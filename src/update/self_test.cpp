/*
 * Builds the small self-test window and hands over to the update window. Layout() sets the frame;
 * CreateControls0() adds two labels and a button by name and ties their events to the handlers at
 * the end. The accessors find the controls by those same names, so a name changed in one place
 * must change in the other.
 */
#include "update/self_test.h"

#include "framework/application.h"
#include "framework/color.h"
#include "update/update_window.h"

selfTest& selfTest::instance() {
    return framework::ImplicitWindow<selfTest>(kClassName);
}

void selfTest::Layout() {
    Width(212);
    Height(102);
    Frame(FrameDocument);
    Title("Self Test");
    CloseButton(true);
    Resizeable(false);
    MaximizeButton(false);
    MinimizeButton(false);
}

void selfTest::CreateControls() {
    CreateControls0();
}

namespace {

// Takes a RectControl so that labels and the button share it. In the 212 by 102 window the button
// spans 28 to 185 across and 61 to 82 down.
void place(framework::RectControl& control, int32_t left, int32_t top, int32_t width,
           int32_t height, int32_t tab) {
    control.TextUnit(0);
    control.Bounds(left, top, width, height);
    control.TextFont("System");
    control.Bold(true);
    control.TabIndex(tab);
}

void makeLabel(framework::Label& label, int32_t left, int32_t width, const char* text,
               int32_t align, int32_t tab) {
    place(label, left, 20, width, 20, tab);
    label.Text(text);
    label.TextAlign(align);
    label.TextColor(framework::RGB(0, 0, 0));
    label.Multiline(false);
}

}  // namespace

void selfTest::CreateControls0() {
    makeLabel(AddControl<framework::Label>("StaticText1"), 38, 61, "Version:", 0, 0);

    auto& version = AddControl<framework::Label>("StaticText2");
    // This text stands in the label until StaticText2_Open() puts the running version in its
    // place.
    makeLabel(version, 102, 73, "1.1.0 Intel", 2, 1);
    version.Open = [this](framework::Label& label) { StaticText2_Open(label); };

    auto& check = AddControl<framework::PushButton>("PushButton1");
    place(check, 28, 61, 157, 21, 2);
    check.Caption("Check for Updates");
    check.Default(true);
    check.Cancel(false);
    check.Action = [this](framework::PushButton& button) { PushButton1_Action(button); };
}

framework::Label& selfTest::StaticText1() const {
    return ControlByName<framework::Label>("StaticText1");
}
framework::Label& selfTest::StaticText2() const {
    return ControlByName<framework::Label>("StaticText2");
}
framework::PushButton& selfTest::PushButton1() const {
    return ControlByName<framework::PushButton>("PushButton1");
}

void selfTest::StaticText2_Open(framework::Label& label) {
    label.Text(framework::Application::Current().LongVersion());
}

// The check may already have closed this window while the update window was shown, so it is
// closed through its class, not through itself.
void selfTest::PushButton1_Action(framework::PushButton&) {
    // Building the update window sends the request, so the press needs no further call to start
    // the check.
    updateWindow::instance().Show();
    if (auto* open = framework::OpenImplicitWindow<selfTest>(kClassName)) open->Close();
}
