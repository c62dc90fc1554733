/*
 * Checks how a window made on first use is built, found again by its class name, closed and later
 * destroyed. Probe writes its steps to events and counts destructions in destroyed; both are
 * globals because the record has to outlast the window. Closing takes the window out of the
 * register at once, but the object lives on until a later pass of the event loop. Several tests
 * rely on that gap to look at a window after closing it.
 */
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/label.h"
#include "framework/native.h"
#include "framework/push_button.h"
#include "framework/window.h"
#include "support/event_loop.h"
#include "support/open_windows.h"

namespace {

std::vector<std::string> events;
int destroyed = 0;

// Records its building and closing, and what its class's accessor gives meanwhile.
class Probe : public framework::Window {
public:
    static constexpr const char* kClassName = "Probe.Probe";
    static Probe& instance() { return framework::ImplicitWindow<Probe>(kClassName); }
    ~Probe() override { ++destroyed; }

    void Layout() override {
        events.push_back("Layout");
        // The step is recorded before it throws, so events shows Layout even when it fails.
        if (failLayout) throw std::runtime_error("layout failed");
    }
    void CreateControls() override {
        events.push_back("CreateControls");
        for (const char* name : {"First", "Second"}) {
            AddControl<framework::Label>(name).Open = [](framework::Label& label) {
                events.push_back(label.Name() + " Open");
            };
        }
        // This button gets no Open handler and so leaves no entry in events.
        auto& close = AddControl<framework::PushButton>("CloseMe");
        close.Action = [this](framework::PushButton&) { closeFromHandler(); };
    }
    void Event_Open() override {
        events.push_back("Open");
        // Asks for the window while it is still being built. It must be registered by now, or this
        // call would start building another one.
        foundItselfWhileOpening = &instance() == this;
    }
    void Event_Close() override {
        events.push_back("Close");
        registeredWhileClosing = framework::GetImplicitWindow(kClassName) == this;
        // Closes again from inside the close event. The second call must not raise the event anew,
        // or the two would call each other without end.
        Close();
    }

    // Closes, then goes on using the window the way handlers do, inside a modal loop too.
    void closeFromHandler() {
        Close();
        QEventLoop modal;
        // Gives the inner loop 20 milliseconds in which a pending destruction would run if it were
        // not held back for the handler.
        QTimer::singleShot(20, &modal, &QEventLoop::quit);
        modal.exec();
        aliveAfterModalLoop = destroyed == 0 && IsClosed();
    }

    // Static because Layout runs before a test has a window to set it on.
    static inline bool failLayout = false;
    bool foundItselfWhileOpening = false;
    bool registeredWhileClosing = false;
    bool aliveAfterModalLoop = false;
};

class ImplicitWindowTest : public support::WindowTest {
protected:
    void SetUp() override {
        events.clear();
        destroyed = 0;
        Probe::failLayout = false;
    }
};

// Controls open in the order they were added, and the window's own Open comes last.
const std::vector<std::string> kBuilding{"Layout", "CreateControls", "First Open", "Second Open",
                                         "Open"};

TEST_F(ImplicitWindowTest, BuildsOnceInOrderAndFindsItselfWhileBuilding) {
    Probe& window = Probe::instance();
    EXPECT_EQ(events, kBuilding);
    EXPECT_TRUE(window.foundItselfWhileOpening);
    EXPECT_EQ(&Probe::instance(), &window);
    // Still five entries: finding the window again must not repeat a building step.
    EXPECT_EQ(events.size(), kBuilding.size());
    EXPECT_EQ(framework::OpenImplicitWindow<Probe>(Probe::kClassName), &window);
}

TEST_F(ImplicitWindowTest, AFailingStepEndsOnlyThatStep) {
    Probe::failLayout = true;
    testing::internal::CaptureStderr();
    Probe::instance();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "orvak: window Layout: layout failed\n");
    // Layout threw, yet the four steps after it ran as usual.
    EXPECT_EQ(events, kBuilding);
}

TEST_F(ImplicitWindowTest, CloseRunsCloseOnceWhileRegisteredThenTheNextUseMakesANewWindow) {
    Probe& first = Probe::instance();
    events.clear();
    first.Close();
    // The loop has not run, so the closed window still exists and can be called and inspected
    // here.
    first.Close();
    EXPECT_EQ(events, std::vector<std::string>{"Close"});
    EXPECT_TRUE(first.registeredWhileClosing);
    EXPECT_TRUE(first.IsClosed());
    EXPECT_EQ(framework::GetImplicitWindow(Probe::kClassName), nullptr);
    EXPECT_FALSE(framework::native::widgetOf(first)->isVisible());

    events.clear();
    Probe& second = Probe::instance();
    // The first window still occupies its memory, so a different address proves that a new one was
    // made.
    EXPECT_NE(&second, &first);
    EXPECT_EQ(events, kBuilding);
}

TEST_F(ImplicitWindowTest, AClosedWindowIsDestroyedOnALaterPassOfTheLoop) {
    Probe::instance().Close();
    EXPECT_EQ(destroyed, 0);
    EXPECT_TRUE(support::PumpUntil([] { return destroyed == 1; }));
}

TEST_F(ImplicitWindowTest, ClosingFromItsOwnHandlerWaitsUntilTheHandlerHasReturned) {
    Probe& window = Probe::instance();
    window.ControlByName<framework::PushButton>("CloseMe").Push();
    EXPECT_TRUE(window.aliveAfterModalLoop);
    // The handler has returned, but destruction still waits for the outer event loop.
    EXPECT_EQ(destroyed, 0);
    EXPECT_TRUE(support::PumpUntil([] { return destroyed == 1; }));
}

TEST_F(ImplicitWindowTest, TheCloseButtonClosesThroughTheFramework) {
    Probe& window = Probe::instance();
    window.Show();
    events.clear();
    // Closing the widget through Qt must take the same path as Close, with the event raised and
    // the window unregistered.
    framework::native::widgetOf(window)->close();
    EXPECT_EQ(events, std::vector<std::string>{"Close"});
    EXPECT_EQ(framework::GetImplicitWindow(Probe::kClassName), nullptr);
    EXPECT_FALSE(framework::native::widgetOf(window)->isVisible());
}

TEST_F(ImplicitWindowTest, TheFirstOpenWindowIsTheEarliestMadeStillOpen) {
    framework::Window earlier;
    Probe& later = Probe::instance();
    EXPECT_EQ(framework::native::firstOpenWindow(), &earlier);
    // The object lives until the end of the test, but a closed window no longer counts.
    earlier.Close();
    EXPECT_EQ(framework::native::firstOpenWindow(), &later);
}

class Other : public framework::Window {};

TEST_F(ImplicitWindowTest, AClassNameGivesOnlyItsOwnClass) {
    Probe::instance();
    // The window under this name is a Probe, so asking for it as another class throws. Likewise
    // "First" is a Label and not a PushButton, and "Missing" names no control.
    EXPECT_THROW(framework::ImplicitWindow<Other>(Probe::kClassName),
                 framework::NilObjectException);
    EXPECT_THROW(Probe::instance().ControlByName<framework::PushButton>("First"),
                 framework::NilObjectException);
    EXPECT_THROW(Probe::instance().ControlByName<framework::Label>("Missing"),
                 framework::NilObjectException);
}

}  // namespace
