/*
 * Runs the overlay through its life with real widgets and an event loop: creation, showing,
 * flushing a picture, moving and destruction. Create must succeed before there is a context to
 * paint on, and Flush brings what was painted to the widget. With a main window present, the
 * widget is its child and can be deleted before the overlay object. Showing and bounds notices can
 * be delayed, so the tests pump events before checking them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <memory>

#include "framework/native.h"
#include "framework/nil_object_exception.h"
#include "framework/window.h"
#include "kit/cg_context.h"
#include "kit/overlay_widget.h"
#include "kit/overlay_window.h"
#include "support/event_loop.h"

namespace {

class CountingOverlay : public kit::OverlayWindowMBS {
public:
    // The counter belongs to the test, so it can still be read after the overlay is destroyed.
    explicit CountingOverlay(int& raised) : raised_(raised) {}
    void Event_WindowBoundsChanged() override { ++raised_; }

private:
    int& raised_;
};

// Finds the overlay's widget, hidden or not, among the application's top-level widgets, or returns
// null. It takes the first match, so a test should have one overlay alive at a time.
kit::OverlayWidget* overlayWidget() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* overlay = dynamic_cast<kit::OverlayWidget*>(widget)) return overlay;
    }
    return nullptr;
}

}  // namespace

TEST(OverlayWindow, CreateMakesAHiddenWindowAtThatPlaceWithAContextOfItsSize) {
    kit::OverlayWindowMBS overlay;
    EXPECT_THROW(overlay.Context(), framework::NilObjectException);
    ASSERT_EQ(overlay.Create(120, 140, 300, 200), 0);
    EXPECT_EQ(overlay.Left(), 120);
    EXPECT_EQ(overlay.Top(), 140);
    EXPECT_EQ(overlay.Width(), 300);
    EXPECT_EQ(overlay.Height(), 200);
    EXPECT_EQ(overlay.Context().Width(), 300);
    EXPECT_EQ(overlay.Context().Height(), 200);
    ASSERT_NE(overlayWidget(), nullptr);
    EXPECT_FALSE(overlayWidget()->isVisible());
    overlay.Show();
    EXPECT_TRUE(overlayWidget()->isVisible());
}

TEST(OverlayWindow, BelongsToTheMainWindowShowsAfterItAndOutlivesIt) {
    // The main window has to exist before Create, which makes it the parent of the overlay's
    // widget.
    auto main = std::make_unique<framework::Window>();
    kit::OverlayWindowMBS overlay;
    ASSERT_EQ(overlay.Create(0, 0, 20, 20), 0);
    ASSERT_NE(overlayWidget(), nullptr);
    EXPECT_TRUE(overlayWidget()->isWindow());
    EXPECT_EQ(overlayWidget()->parentWidget(), framework::native::widgetOf(*main));

    // Shown before the main window, it waits for it: a window manager meeting the overlay first
    // would not know to keep it above.
    overlay.Show();
    support::PumpEvents(50);
    EXPECT_FALSE(overlayWidget()->isVisible());
    main->Show();
    EXPECT_TRUE(support::PumpUntil([] { return overlayWidget()->isVisible(); }));

    // The main window takes its transient child with it; the overlay object stays usable.
    main.reset();
    EXPECT_EQ(overlayWidget(), nullptr);
    // Qt deleted the widget along with its parent. These calls must get by without it, and the
    // context is still there to flush.
    overlay.Show();
    overlay.Left(5);
    overlay.Context().Flush();
}

TEST(OverlayWindow, CreateFailsWithoutAUsableSizeOrWhenMadeToFail) {
    struct Case {
        int32_t width, height;
        bool forcedFailure;
    };
    for (const Case& c : {Case{0, 100, false}, Case{100, -1, false}, Case{100, 100, true}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << c.forcedFailure);
        // The switch outlasts the overlay, so it is set back at the end of each round. The checks
        // in between are EXPECTs, which do not return early and skip that reset.
        kit::SetOverlayCreationFailsForTesting(c.forcedFailure);
        kit::OverlayWindowMBS overlay;
        EXPECT_NE(overlay.Create(0, 0, c.width, c.height), 0);
        EXPECT_THROW(overlay.Context(), framework::NilObjectException);
        EXPECT_EQ(overlayWidget(), nullptr);
        // With nothing created, showing and moving must pass without an exception.
        overlay.Show();
        overlay.Left(5);
        kit::SetOverlayCreationFailsForTesting(false);
    }
}

TEST(OverlayWindow, FlushShowsThePictureInTheWindow) {
    kit::OverlayWindowMBS overlay;
    ASSERT_EQ(overlay.Create(0, 0, 40, 40), 0);
    kit::CGContextMBS& context = overlay.Context();
    // With y up, the rect from y 0 to 20 fills the lower half: rows 20 to 39 of the grabbed image.
    context.paint([](QPainter& painter) { painter.fillRect(QRectF(0, 0, 40, 20), Qt::red); });
    overlay.Show();
    context.Flush();
    const QImage shown = overlayWidget()->grab().toImage();
    EXPECT_EQ(shown.pixel(5, 35), qRgb(255, 0, 0));  // the lower half, drawn
    EXPECT_EQ(qAlpha(shown.pixel(5, 5)), 0);         // the upper half, still clear

    // The next picture shows whole, and nothing of the one before remains.
    context.ClearRect(kit::CGMakeRectMBS(0, 0, 40, 40));
    context.paint([](QPainter& painter) { painter.fillRect(QRectF(30, 30, 5, 5), Qt::blue); });
    context.Flush();
    const QImage next = overlayWidget()->grab().toImage();
    // The blue square at y 30 to 35 lands in rows 5 to 9. The two probes after it were red in the
    // first picture, so red left behind would be seen.
    EXPECT_EQ(next.pixel(32, 7), qRgb(0, 0, 255));
    EXPECT_EQ(qAlpha(next.pixel(5, 35)), 0);
    EXPECT_EQ(qAlpha(next.pixel(35, 25)), 0);
}

TEST(OverlayWindow, BoundsChangesAreRaisedLaterOnceAndNeverAfterTheOverlayIsGone) {
    int raised = 0;
    auto overlay = std::make_unique<CountingOverlay>(raised);
    ASSERT_EQ(overlay->Create(10, 20, 50, 50), 0);
    overlay->Show();
    // Lets the notices caused by creating and showing arrive before the count starts from zero.
    support::PumpEvents(100);

    raised = 0;
    overlay->Left(30);
    overlay->Top(40);
    EXPECT_EQ(raised, 0) << "raised from inside the setter";
    EXPECT_EQ(overlay->Left(), 30);
    EXPECT_EQ(overlay->Top(), 40);
    ASSERT_TRUE(support::PumpUntil([&] { return raised > 0; }));
    // The extra wait gives a second notice time to arrive: two moves in a row must be merged into
    // one.
    support::PumpEvents(100);
    EXPECT_EQ(raised, 1);

    raised = 0;
    overlay->Left(60);
    // Destroys the overlay while its notice is still pending; running it later would call into a
    // dead object.
    overlay.reset();
    support::PumpEvents(100);
    EXPECT_EQ(raised, 0);
}
