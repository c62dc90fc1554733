/*
 * Lays out the main window and gives typed access to its controls and menu items. CreateControls0
 * adds two buttons, three stopped timers, two list boxes that hold the lines and the white square
 * under the overlay, and ties each button and timer to a handler. Those handlers drive the fade by
 * looking the controls up by name through the accessors, so the names used for creation and lookup
 * must agree.
 */
#include "app/window1.h"

#include "app/menu_bar1.h"
#include "app/window1_lines.h"
#include "framework/color.h"

Window1& Window1::instance() { return framework::ImplicitWindow<Window1>(kClassName); }

void Window1::Layout() {
    // Asking for the instance builds the menu bar if nothing has used it yet.
    MenuBar(MenuBar1::instance());
    Width(340);
    Height(382);
    Frame(FrameDocument);
    Title("Ask the Orvak");
    CloseButton(true);
    Resizeable(false);
    MaximizeButton(false);
    MinimizeButton(true);
}

void Window1::CreateControls() { CreateControls0(); }

namespace {

void placeButton(framework::PushButton& button, int32_t left, const char* caption, int32_t tab) {
    button.TextUnit(0);
    // With left edges of 40 and 220 and a width of 80, the buttons end at 120 and 300, which
    // leaves 40 pixels free on either side of the 340-pixel window.
    button.Bounds(left, 342, 80, 20);
    button.Caption(caption);
    button.TextFont("System");
    button.Bold(true);
    button.Default(false);
    button.Cancel(false);
    button.TabIndex(tab);
}

// Out of sight beyond the content area's right edge: they only hold the lines.
void placeListbox(framework::Listbox& list, int32_t left, const char* rows, int32_t tab) {
    list.TextUnit(0);
    list.Bounds(left, 20, 187, 300);
    list.TextFont("System");
    // rows is one text with carriage returns between the lines; the Open handler later reads them
    // back cell by cell into the decks.
    list.InitialValue(rows);
    list.TabIndex(tab);
}

void makeTimer(framework::Timer& timer, int32_t period) {
    timer.Period(period);
    // Timers start switched off, so nothing fades until a button press starts UpTimer.
    timer.Mode(framework::Timer::ModeOff);
}

}  // namespace

void Window1::CreateControls0() {
    auto& advice = AddControl<framework::PushButton>("Advice");
    placeButton(advice, 40, "Advice", 0);
    advice.Action = [this](framework::PushButton& button) { Advice_Action(button); };

    auto& fortune = AddControl<framework::PushButton>("Fortune");
    placeButton(fortune, 220, "Fortune", 1);
    fortune.Action = [this](framework::PushButton& button) { Fortune_Action(button); };

    auto& up = AddControl<framework::Timer>("UpTimer");
    // Both fades tick every 50 ms. Changing a period alters how long that fade takes but not its
    // number of steps, which depends on the factors in the handlers.
    makeTimer(up, 50);
    up.Action = [this](framework::Timer& timer) { UpTimer_Action(timer); };

    auto& down = AddControl<framework::Timer>("DownTimer");
    makeTimer(down, 50);
    down.Action = [this](framework::Timer& timer) { DownTimer_Action(timer); };

    auto& pause = AddControl<framework::Timer>("PauseTimer");
    // Eight seconds at full darkness, between the end of the rise and the start of the fall.
    makeTimer(pause, 8000);
    pause.Action = [this](framework::Timer& timer) { PauseTimer_Action(timer); };

    // The window is 340 wide, so 376 is already outside it; this list ends at 376 + 187 = 563,
    // short of the next one at 598.
    placeListbox(AddControl<framework::Listbox>("MyFortune"), 376, kFortuneRows, 2);
    placeListbox(AddControl<framework::Listbox>("MyAdvice"), 598, kAdviceRows, 3);

    auto& square = AddControl<framework::Rectangle>("Rectangle1");
    // Event_Open places the overlay with these same numbers, so change both together, along with
    // the offsets in Event_Moved.
    square.Bounds(20, 20, 300, 300);
    square.FillColor(framework::RGB(255, 255, 255));
    square.BorderWidth(1);
    square.TopLeftColor(framework::RGB(0, 0, 0));
    square.BottomRightColor(framework::RGB(0, 0, 0));
    square.TabIndex(7);
}

framework::PushButton& Window1::Advice() const { return ControlByName<framework::PushButton>("Advice"); }
framework::PushButton& Window1::Fortune() const {
    return ControlByName<framework::PushButton>("Fortune");
}
// The handlers switch the timers through these lookups, starting the next one as each phase ends.
framework::Timer& Window1::UpTimer() const { return ControlByName<framework::Timer>("UpTimer"); }
framework::Timer& Window1::DownTimer() const { return ControlByName<framework::Timer>("DownTimer"); }
framework::Timer& Window1::PauseTimer() const {
    return ControlByName<framework::Timer>("PauseTimer");
}
framework::Listbox& Window1::MyFortune() const {
    return ControlByName<framework::Listbox>("MyFortune");
}
framework::Listbox& Window1::MyAdvice() const { return ControlByName<framework::Listbox>("MyAdvice"); }
framework::Rectangle& Window1::Rectangle1() const {
    return ControlByName<framework::Rectangle>("Rectangle1");
}

namespace {

// Returns a reference that is valid only as long as the menu bar keeps the item.
template <class Item>
Item& menuItem(const framework::Window& window, const std::string& name) {
    framework::MenuBar* bar = window.MenuBar();
    if (!bar) throw framework::NilObjectException("the window has no menu bar");
    // A dynamic_cast of null gives null, so a missing name and an item of the wrong class both end
    // in the exception below.
    if (auto* item = dynamic_cast<Item*>(bar->Lookup(name))) return *item;
    throw framework::NilObjectException("no menu item " + name);
}

}  // namespace

framework::AppleMenuItem& Window1::CheckforUpdateMenu() const {
    return menuItem<framework::AppleMenuItem>(*this, "CheckforUpdateMenu");
}
framework::AppleMenuItem& Window1::CheckforUpdateAbout() const {
    return menuItem<framework::AppleMenuItem>(*this, "CheckforUpdateAbout");
}
// This item is created as a plain MenuItem, unlike the two above; asking for AppleMenuItem here
// would throw.
framework::MenuItem& Window1::CheckforUpdateCheckNow() const {
    return menuItem<framework::MenuItem>(*this, "CheckforUpdateCheckNow");
}
