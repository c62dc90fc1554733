/*
 * Tests how the framework's controls map onto Qt widgets. A test adds controls by name to the
 * fixture's window, sets framework properties, then reads the widget behind the control, cast to
 * its Qt class where needed, or examines painted pixels. Values go in by the framework's
 * conventions, such as carriage returns for line ends and numbers for alignment, and must appear
 * translated on the Qt side.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QScrollBar>
#include <string>

#include "framework/label.h"
#include "framework/listbox.h"
#include "framework/native.h"
#include "framework/progress_bar.h"
#include "framework/push_button.h"
#include "framework/rectangle.h"
#include "framework/window.h"
#include "support/open_windows.h"

namespace {

class ControlsTest : public support::WindowTest {
protected:
    framework::Window window;
};

// The cast is unchecked and relies on a framework label being backed by a QLabel.
QLabel* qtLabel(const framework::Label& label) { return static_cast<QLabel*>(label.widget()); }

TEST_F(ControlsTest, AControlSitsOnTheContentAreaWhereItWasPut) {
    auto& label = window.AddControl<framework::Label>("Place");
    label.Left(20);
    label.Top(19);
    label.Width(266);
    label.Height(20);
    // Widget geometry is relative to the parent, so the same four numbers show that no offset is
    // added on the way.
    EXPECT_EQ(label.widget()->geometry(), QRect(20, 19, 266, 20));
    EXPECT_EQ(label.widget()->window(), framework::native::widgetOf(window));
    EXPECT_EQ(&label.Owner(), &window);
}

TEST_F(ControlsTest, ALabelShowsMarkupAsPlainText) {
    auto& label = window.AddControl<framework::Label>("Status");
    label.Text("<b>x</b> <a href=\"http://example.com\">link</a>");
    EXPECT_EQ(qtLabel(label)->textFormat(), Qt::PlainText);
    EXPECT_EQ(qtLabel(label)->text(), "<b>x</b> <a href=\"http://example.com\">link</a>");
    EXPECT_FALSE(qtLabel(label)->openExternalLinks());
    EXPECT_EQ(qtLabel(label)->textInteractionFlags(), Qt::NoTextInteraction);
}

TEST_F(ControlsTest, AMultilineLabelBreaksLinesAtCarriageReturns) {
    auto& label = window.AddControl<framework::Label>("Credits");
    label.Text("Developed by\rA. Developer\r\rSr. Beta Tester\rB. Tester");
    // Set after the text, so switching it on must leave text that is already there broken into
    // lines.
    label.Multiline(true);
    EXPECT_EQ(qtLabel(label)->text(), "Developed by\nA. Developer\n\nSr. Beta Tester\nB. Tester");
    EXPECT_TRUE(qtLabel(label)->wordWrap());
    // The getter still returns carriage returns: the conversion affects what Qt displays, not the
    // stored value.
    EXPECT_EQ(label.Text(), "Developed by\rA. Developer\r\rSr. Beta Tester\rB. Tester");
}

TEST_F(ControlsTest, ALabelAlignsAndColoursItsText) {
    auto& label = window.AddControl<framework::Label>("Version");
    const std::pair<int32_t, Qt::Alignment> cases[] = {
        {0, Qt::AlignLeft}, {1, Qt::AlignHCenter}, {2, Qt::AlignRight}};
    for (const auto& [align, expected] : cases) {
        label.TextAlign(align);
        // Qt keeps horizontal and vertical alignment in one set of flags, so the vertical part is
        // masked off.
        EXPECT_EQ(qtLabel(label)->alignment() & Qt::AlignHorizontal_Mask, expected) << align;
    }
    label.TextColor(framework::RGB(10, 20, 30));
    EXPECT_EQ(qtLabel(label)->palette().color(QPalette::WindowText), QColor(10, 20, 30));
}

TEST_F(ControlsTest, FontsFollowFamilyPixelSizeAndWeight) {
    auto& label = window.AddControl<framework::Label>("Title");
    const QFont desktop = QApplication::font();
    // A QFont is sized either in points or in pixels and reports -1 for the other, so comparing
    // both covers whichever the desktop uses.
    EXPECT_EQ(label.widget()->font().pointSizeF(), desktop.pointSizeF())
        << "no size is the desktop's";
    EXPECT_EQ(label.widget()->font().pixelSize(), desktop.pixelSize());

    label.TextFont("Arial");
    label.TextSize(30);
    label.Bold(true);
    EXPECT_EQ(label.widget()->font().family(), "Arial");
    EXPECT_EQ(label.widget()->font().pixelSize(), 30);
    EXPECT_TRUE(label.widget()->font().bold());
    // Sizes are rounded to the nearest pixel and kept within 1 to 1000: 12.4 gives 12, 12.5 gives
    // 13, 0.2 gives 1 instead of 0, and 1e12 gives 1000.
    for (const auto& [size, pixels] : {std::pair{12.4, 12}, {12.5, 13}, {0.2, 1}, {1e12, 1000}}) {
        label.TextSize(size);
        EXPECT_EQ(label.widget()->font().pixelSize(), pixels) << size;
    }

    // The name System and the size 0 bring back the desktop's family and size; the weight is a
    // separate setting and stays bold.
    label.TextFont("System");
    label.TextSize(0);
    EXPECT_EQ(label.widget()->font().family(), desktop.family());
    EXPECT_EQ(label.widget()->font().pointSizeF(), desktop.pointSizeF());
    EXPECT_EQ(label.widget()->font().pixelSize(), desktop.pixelSize());
    EXPECT_TRUE(label.widget()->font().bold());
}

TEST_F(ControlsTest, AListboxHoldsItsRowsExactly) {
    auto& list = window.AddControl<framework::Listbox>("Lines");
    list.AddRow("dropped by InitialValue");
    // Replaces the rows present so far. Three lines of text and the empty one between two adjacent
    // returns make four rows.
    list.InitialValue("Go with your gut on this.\rBe happy!  You have much joy to come.\r\rpro's");
    ASSERT_EQ(list.ListCount(), 4);
    EXPECT_EQ(list.Cell(0, 0), "Go with your gut on this.");
    EXPECT_EQ(list.Cell(1, 0), "Be happy!  You have much joy to come.");
    EXPECT_EQ(list.Cell(2, 0), "");
    EXPECT_EQ(list.Cell(3, 0), "pro's");
    list.AddRow("last");
    EXPECT_EQ(list.Cell(4, 0), "last");
    // Five rows exist by now, so rows 0 to 4 in column 0 are valid, and each pair lies one step
    // outside.
    for (const auto& [row, column] : {std::pair{-1, 0}, {5, 0}, {0, 1}, {0, -1}}) {
        EXPECT_THROW(list.Cell(row, column), framework::NilObjectException) << row << "," << column;
    }
    // An empty value means no rows at all, not one empty row.
    list.InitialValue("");
    EXPECT_EQ(list.ListCount(), 0);
}

// Out of sight a list box may take every row for the size of one; in sight, the widest row sets how
// far it scrolls, whether it was in sight from the start or was brought there.
TEST_F(ControlsTest, AListboxInSightScrollsAsFarAsItsWidestRow) {
    window.Width(200);
    window.Height(200);
    const auto scrollRange = [this](const char* name, int32_t left) {
        auto& list = window.AddControl<framework::Listbox>(name);
        list.Bounds(left, 10, 60, 100);
        list.InitialValue("a row far wider than the box\ra");
        return static_cast<QListWidget*>(list.widget())->horizontalScrollBar();
    };
    const QScrollBar* inSight = scrollRange("InSight", 10);
    // At left 300 this list lies outside the window, which is 200 wide. Moving it to 80 after the
    // window is shown brings it into sight, and its scroll range must then match that of the list
    // visible from the start.
    const QScrollBar* broughtIn = scrollRange("BroughtIn", 300);
    window.Show();
    window.ControlByName<framework::Listbox>("BroughtIn").Left(80);
    EXPECT_GT(inSight->maximum(), 0);
    EXPECT_EQ(broughtIn->maximum(), inSight->maximum());
}

TEST_F(ControlsTest, ARectanglePaintsItsFillAndItsTwoBorderColoursOnItsOwnArea) {
    auto& square = window.AddControl<framework::Rectangle>("Square");
    square.Left(20);
    square.Top(20);
    square.Width(300);
    square.Height(300);
    square.FillColor(framework::RGB(255, 255, 255));
    square.BorderWidth(2);
    square.TopLeftColor(framework::RGB(255, 0, 0));
    square.BottomRightColor(framework::RGB(0, 0, 255));
    window.Width(340);
    window.Height(340);
    // Grabbing renders the widget into an image without the window having to be shown.
    const QImage image = framework::native::widgetOf(window)->grab().toImage();
    const QColor red(255, 0, 0), blue(0, 0, 255), white(255, 255, 255);
    // The square covers pixels 20 to 319 both ways. A border of 2 takes 20 and 21 at the top and
    // left and 318 and 319 at the bottom and right, which leaves 22 to 317 for the fill.
    EXPECT_EQ(image.pixelColor(20, 20), red);
    EXPECT_EQ(image.pixelColor(21, 100), red);
    EXPECT_EQ(image.pixelColor(100, 21), red);
    EXPECT_EQ(image.pixelColor(22, 22), white);
    EXPECT_EQ(image.pixelColor(317, 317), white);
    EXPECT_EQ(image.pixelColor(318, 100), blue);
    EXPECT_EQ(image.pixelColor(100, 319), blue);
    EXPECT_EQ(image.pixelColor(319, 319), blue);
    // One pixel beyond each corner the border colour must be absent, so nothing is painted outside
    // the control.
    EXPECT_NE(image.pixelColor(19, 19), red);
    EXPECT_NE(image.pixelColor(320, 320), blue);
}

TEST_F(ControlsTest, AProgressBarWithMaximumZeroIsBusy) {
    auto& bar = window.AddControl<framework::ProgressBar>("Busy");
    bar.Value(0);
    // A nonzero maximum comes first, so that the later 0 has to replace a set range. Qt shows a
    // busy indicator when minimum and maximum are both 0.
    bar.Maximum(100);
    EXPECT_EQ(bar.Maximum(), 100);
    bar.Maximum(0);
    const auto* qt = static_cast<QProgressBar*>(bar.widget());
    EXPECT_EQ(qt->minimum(), 0);
    EXPECT_EQ(qt->maximum(), 0);
    bar.Visible(false);
    EXPECT_FALSE(bar.Visible());
}

}  // namespace
