// The main window's handlers: dealing a line and running it through one fade cycle.
#include "app/module1.h"
#include "app/window1.h"
#include "framework/alerts.h"
#include "framework/application.h"
#include "framework/array.h"
#include "prefs/pref_module.h"

namespace {

// last is an inclusive index, so the deck needs at least last + 1 elements. For an empty list it
// is -1 and nothing is copied.
void fillDeck(std::vector<std::string>& deck, const framework::Listbox& rows, int32_t last) {
    for (int32_t i = 0; i <= last; ++i) deck[static_cast<size_t>(i)] = rows.Cell(i, 0);
}

// A used-up deck is reshuffled only when its button is pressed next.
void dealNextLine(std::vector<std::string>& deck, int32_t count, int32_t& cursor) {
    // count is the last index, not the size. With count 2 the cursor deals 0, 1 and 2, and at 3
    // the deck is shuffled and starts again at 0, so each row is dealt once per round.
    if (count < cursor) {
        framework::Shuffle(deck);
        cursor = 0;
    }
    // at() throws std::out_of_range when the deck has no lines.
    Module1::TheText = deck.at(static_cast<size_t>(cursor));
    cursor = cursor + 1;
}

// Shows the dealt line nearly white, starts the fade-in and locks both buttons for the cycle.
void beginCycle(Window1& window) {
    // The start must be above zero, since the fade multiplies this value and zero would never
    // grow.
    Module1::transparency = 0.01;
    Module1::overlay().drawwindow();
    window.UpTimer().Mode(framework::Timer::ModeMultiple);
    // A press during the cycle would replace the text halfway through the fade; DownTimer_Action
    // unlocks both buttons at the end.
    window.Advice().Enabled(false);
    window.Fortune().Enabled(false);
}

}  // namespace

void Window1::Event_Open() {
    // Set before the moves below: a move reported now would make Event_Moved ask for an overlay
    // that doesn't exist yet, and overlay() would throw.
    Module1::OpenMove = true;
    Top(prefModule::Window1Top);
    Left(prefModule::Window1Left);
    const int32_t n = MyAdvice().ListCount() - 1;
    const int32_t m = MyFortune().ListCount() - 1;
    Module1::AdviceArray.resize(static_cast<size_t>(n + 1));
    Module1::FortuneArray.resize(static_cast<size_t>(m + 1));
    fillDeck(Module1::AdviceArray, MyAdvice(), n);
    Module1::AdviceCount = n;
    Module1::ThisAdvice = 0;
    fillDeck(Module1::FortuneArray, MyFortune(), m);
    Module1::FortuneCount = m;
    Module1::ThisFortune = 0;
    framework::Shuffle(Module1::AdviceArray);
    framework::Shuffle(Module1::FortuneArray);
    Module1::w = std::make_unique<MyOverlayWindowMBS>();
    // The offset of 20 and the size of 300 match Rectangle1, so the overlay lies exactly over the
    // white square.
    const int32_t left = Left() + 20;
    const int32_t top = Top() + 20;
    if (Module1::w->Create(left, top, 300, 300) != 0) {
        // The object stays in Module1::w after a failure, so overlay() still returns it.
        framework::MsgBox("Can't create overlay window!");
    } else {
        Module1::w->Show();
    }
    Module1::OpenMove = false;
}

void Window1::Advice_Action(framework::PushButton&) {
    dealNextLine(Module1::AdviceArray, Module1::AdviceCount, Module1::ThisAdvice);
    beginCycle(*this);
}

void Window1::Fortune_Action(framework::PushButton&) {
    dealNextLine(Module1::FortuneArray, Module1::FortuneCount, Module1::ThisFortune);
    beginCycle(*this);
}

void Window1::UpTimer_Action(framework::Timer&) {
    Module1::transparency = Module1::transparency * 1.05;
    Module1::overlay().drawwindow();
    // From 0.01, 80 ticks reach about 0.496 and the 81st about 0.520, which ends the rise after
    // some four seconds at 50 ms a tick.
    if (Module1::transparency > 0.5) {
        UpTimer().Mode(framework::Timer::ModeOff);
        PauseTimer().Mode(framework::Timer::ModeSingle);
    }
}

void Window1::PauseTimer_Action(framework::Timer&) {
    // The pause lets the line stand at its darkest before the fade-out begins.
    DownTimer().Mode(framework::Timer::ModeMultiple);
}

void Window1::DownTimer_Action(framework::Timer&) {
    Module1::transparency = Module1::transparency * 0.95;
    Module1::overlay().drawwindow();
    // From about 0.520, the 78th tick gives roughly 0.0095 and ends the cycle.
    if (Module1::transparency < 0.01) {
        DownTimer().Mode(framework::Timer::ModeOff);
        Module1::TheText.assign(1, ' ');
        // Draws once more so that the blank replaces the last faint text before the buttons are
        // enabled.
        Module1::overlay().drawwindow();
        Advice().Enabled(true);
        Fortune().Enabled(true);
    }
}

void Window1::Event_Close() {
    // Saving comes before Quit, so closing this window stores the preferences and then ends the
    // program.
    prefModule::savePrefs();
    framework::Quit(0);
}

void Window1::Event_Moved() {
    if (Module1::OpenMove) return;
    // Keeps the same offset as in Event_Open, so the overlay stays on the square as the window
    // moves.
    Module1::overlay().Top(Top() + 20);
    Module1::overlay().Left(Left() + 20);
}
