/*
 * Checks where windows land, which Qt flags they get and when their Moved event is raised. A
 * window's position and size describe its content area, while the Qt widget also includes the menu
 * bar above it, so the tests convert between the two by the bar's height. OnScreens is tested on
 * plain rectangles, and then through real windows placed at extreme coordinates. Windows are set
 * up first and shown last, and events are pumped before results that arrive late are read.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>
#include <limits>
#include <memory>

#include "framework/menu_item.h"
#include "framework/native.h"
#include "framework/screen_fit.h"
#include "framework/window.h"
#include "support/event_loop.h"
#include "support/open_windows.h"

namespace {

class MovedCounter : public framework::Window {
public:
    void Event_Moved() override { ++moves; }
    int moves = 0;
};

class WindowGeometryTest : public support::WindowTest {
protected:
    // The geometry tests need a bar that takes up height, so it holds a menu with one command.
    void SetUp() override {
        auto menu = std::make_unique<framework::MenuItem>();
        menu->Name("Menu");
        menu->Text("Menu");
        auto command = std::make_unique<framework::MenuItem>();
        command->Name("Command");
        command->Text("Command");
        menu->Append(std::move(command));
        bar.Append(std::move(menu));
    }

    static QWidget* top(const framework::Window& window) {
        return framework::native::widgetOf(window);
    }

    // A member of the fixture, so it outlives the windows that tests create locally and attach it
    // to.
    framework::MenuBar bar;
};

TEST_F(WindowGeometryTest, TheContentAreaLiesBelowTheMenuBarWhereItWasPut) {
    MovedCounter window;
    window.MenuBar(bar);
    window.Width(340);
    window.Height(382);
    window.Resizeable(false);
    window.Top(200);
    window.Left(150);
    window.Show();
    ASSERT_TRUE(support::PumpUntil([&] { return top(window)->isVisible(); }));
    // A window manager frames and places the window after it is mapped.
    support::PumpEvents(100);

    const QMenuBar* menuBar = top(window)->findChild<QMenuBar*>();
    // A native menu bar would lie outside the window and take no height from it.
    ASSERT_FALSE(menuBar->isNativeMenuBar());
    ASSERT_GT(menuBar->height(), 0);
    EXPECT_EQ(window.Top(), 200);
    EXPECT_EQ(window.Left(), 150);
    EXPECT_EQ(window.Width(), 340);
    EXPECT_EQ(window.Height(), 382);
    // The bar is added above the content: with a height of 22 the widget would start at 200 - 22 =
    // 178 and be 382 + 22 = 404 high.
    EXPECT_EQ(top(window)->geometry(),
              QRect(150, 200 - menuBar->height(), 340, 382 + menuBar->height()));
    EXPECT_EQ(top(window)->minimumSize(), top(window)->maximumSize()) << "not resizeable";

    window.Top(260);
    window.Left(90);
    // Read at once and again after events, because a late move event could replace the values just
    // set.
    EXPECT_EQ(window.Top(), 260);
    EXPECT_EQ(window.Left(), 90);
    support::PumpEvents(20);
    EXPECT_EQ(window.Top(), 260);
    EXPECT_EQ(window.Left(), 90);
}

TEST_F(WindowGeometryTest, WithoutAMenuBarTheContentAreaIsTheWholeWindow) {
    framework::Window window;
    window.Width(212);
    window.Height(102);
    window.Left(30);
    window.Top(40);
    window.Show();
    EXPECT_EQ(top(window)->geometry(), QRect(30, 40, 212, 102));
}

TEST_F(WindowGeometryTest, MovedIsRaisedWhenTheContentAreaMovesOnScreen) {
    MovedCounter window;
    window.MenuBar(bar);
    window.Left(100);
    window.Top(100);
    window.Show();
    support::PumpEvents(20);
    EXPECT_EQ(window.moves, 0) << "showing is no move";
    window.Left(120);
    EXPECT_TRUE(support::PumpUntil([&] { return window.moves == 1; }));
    // Setting the current position again must not count as a move.
    window.Left(120);
    support::PumpEvents(20);
    EXPECT_EQ(window.moves, 1) << "no move, no event";
}

TEST(OnScreens, MovesTheLeastDistanceOntoTheNearestScreenOnlyWhenSomeOfTheWindowIsUnseen) {
    const QRect left(0, 0, 1024, 768);
    const QRect right(1024, 0, 1920, 1080);
    const QVector<QRect> both{left, right};
    constexpr int kFar = framework::detail::kFarthestPosition;
    // The whole window must be covered by the screens together, so one lying across both stays.
    // Below the wider screen, only the top changes, to 1080 - 400 = 680. Over the uncovered corner
    // at (900, 700), the left screen would need a move of 216 and 332 but the right one only 124
    // and 20, giving (1024, 680). A window too large for the screen is put at its top left corner,
    // and without screens nothing moves.
    const struct {
        const char* name;
        QRect window;
        QVector<QRect> screens;
        QPoint placed;
    } cases[] = {
        {"wholly on a screen", {100, 100, 340, 400}, both, {100, 100}},
        {"touching a screen's far corner", {684, 368, 340, 400}, both, {684, 368}},
        {"across two screens", {900, 100, 340, 400}, both, {900, 100}},
        {"below the wider screen", {1500, 900, 340, 400}, both, {1500, 680}},
        {"over the corner no screen shows", {900, 700, 340, 400}, both, {1024, 680}},
        {"menu bar above the top", {0, -20, 340, 400}, both, {0, 0}},
        {"far up and left", {-5000, -5000, 340, 400}, both, {0, 0}},
        {"far down and right", {40000, 40000, 340, 400}, both, {2604, 680}},
        {"at the reach limits", {kFar, -kFar, 340, 400}, {left}, {684, 0}},
        {"larger than the screen", {10, 10, 2000, 2000}, {left}, {0, 0}},
        {"no screen at all", {-5000, 10, 340, 400}, {}, {-5000, 10}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(framework::detail::OnScreens(c.window, c.screens), c.placed) << c.name;
    }
}

TEST_F(WindowGeometryTest, AnyInt32PlaceShowsTheWholeWindowOnTheScreen) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        // With the lowest top, subtracting the menu bar's height would overflow 32 bits. Even {0,
        // 0} needs a correction on a screen that starts at 0, since the menu bar would lie above
        // its top edge.
        int32_t top, left;
    } cases[] = {{kMin, kMin}, {kMax, kMax}, {kMin, kMax}, {-5000, 40000}, {0, 0}};
    for (const auto& c : cases) {
        MovedCounter window;
        window.MenuBar(bar);
        window.Width(340);
        window.Height(382);
        window.Top(c.top);
        window.Left(c.left);
        window.Show();
        EXPECT_TRUE(screen.contains(top(window)->geometry())) << c.top << "," << c.left;
        // After the correction Top() must report the real place of the content area, not the
        // requested one.
        EXPECT_EQ(window.Top(),
                  top(window)->geometry().top() + top(window)->findChild<QMenuBar*>()->height());
        EXPECT_EQ(window.moves, 1) << "the program put it elsewhere";
    }

    MovedCounter onScreen;
    // QRect's bottom() and right() are one less than the edge, hence the + 1. A window of at most
    // 300 by 300 fits here and must be left alone.
    onScreen.Top(screen.bottom() + 1 - 300);
    onScreen.Left(screen.right() + 1 - 300);
    onScreen.Show();
    EXPECT_EQ(onScreen.Top(), screen.bottom() + 1 - 300);
    EXPECT_EQ(onScreen.Left(), screen.right() + 1 - 300);
    EXPECT_EQ(onScreen.moves, 0);
}

struct FrameCase {
    // Becomes part of the test's name, so it must be unique and free of spaces and punctuation.
    const char* name;
    int32_t frame;
    bool close, minimize, maximize;
    Qt::WindowType type;
};

class WindowFrameTest : public WindowGeometryTest, public testing::WithParamInterface<FrameCase> {};

TEST_P(WindowFrameTest, FrameKindAndTitleBarButtonsBecomeWindowFlags) {
    const FrameCase& c = GetParam();
    framework::Window window;
    window.Frame(c.frame);
    window.CloseButton(c.close);
    window.MinimizeButton(c.minimize);
    window.MaximizeButton(c.maximize);
    window.Title("Ask the Orvak");
    window.Show();
    const Qt::WindowFlags flags = top(window)->windowFlags();
    // Qt::Dialog contains the bit of Qt::Window, so testing single flags could not tell them
    // apart; the masked type is compared whole.
    EXPECT_EQ(flags & Qt::WindowType_Mask, c.type);
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.close);
    EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), c.minimize);
    EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), c.maximize);
    EXPECT_TRUE(top(window)->isVisible()) << "showing returns at once with the window up";
    // Holds for the movable modal frame too: it gets the dialog type but does not block other
    // windows.
    EXPECT_EQ(top(window)->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(window.Title(), "Ask the Orvak");
}

INSTANTIATE_TEST_SUITE_P(Frames, WindowFrameTest,
                         testing::Values(FrameCase{"MainWindow", 0, true, true, false, Qt::Window},
                                         FrameCase{"AboutBox", 0, true, false, false, Qt::Window},
                                         FrameCase{"MovableModal", 1, true, true, false, Qt::Dialog}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(WindowGeometryTest, SetFocusActivatesTheWindowWhileAMovableModalOneIsUp) {
    framework::Window main;
    main.Show();
    framework::Window dialog;
    dialog.Frame(framework::Window::FrameMovableModal);
    dialog.Show();
    // Works only because the dialog is not modal to Qt, which would otherwise keep the main window
    // from being activated.
    main.SetFocus();
    EXPECT_TRUE(support::PumpUntil([&] { return QApplication::activeWindow() == top(main); }));
    EXPECT_TRUE(top(dialog)->isVisible());
}

}  // namespace
