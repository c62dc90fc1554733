#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QWidget>
#include <memory>

#include "framework/menu_item.h"
#include "framework/native.h"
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
    ASSERT_FALSE(menuBar->isNativeMenuBar());
    ASSERT_GT(menuBar->height(), 0);
    EXPECT_EQ(window.Top(), 200);
    EXPECT_EQ(window.Left(), 150);
    EXPECT_EQ(window.Width(), 340);
    EXPECT_EQ(window.Height(), 382);
    EXPECT_EQ(top(window)->geometry(),
              QRect(150, 200 - menuBar->height(), 340, 382 + menuBar->height()));
    EXPECT_EQ(top(window)->minimumSize(), top(window)->maximumSize()) << "not resizeable";

    window.Top(260);
    window.Left(90);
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
    window.Left(120);
    support::PumpEvents(20);
    EXPECT_EQ(window.moves, 1) << "no move, no event";
}

struct FrameCase {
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
    EXPECT_EQ(flags & Qt::WindowType_Mask, c.type);
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.close);
    EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), c.minimize);
    EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), c.maximize);
    EXPECT_TRUE(top(window)->isVisible()) << "showing returns at once with the window up";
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
    main.SetFocus();
    EXPECT_TRUE(support::PumpUntil([&] { return QApplication::activeWindow() == top(main); }));
    EXPECT_TRUE(top(dialog)->isVisible());
}

}  // namespace
