#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <optional>
#include <string>

#include "app/about_box.h"
#include "app/window1.h"
#include "framework/label.h"
#include "support/app_test.h"
#include "update/self_test.h"
#include "update/update_window.h"

// Every label and button shows its whole text inside its own area, measured with the fonts this
// machine really has: "Arial" must resolve to a font with Arial's metrics, and sizes are pixels.
namespace {

enum class Fit {
    Padded,  // with the style's own padding beside the text
    // Inside the button's frame, but not with the style's whole padding: the desktop's default
    // font (DejaVu Sans Bold at 12 px) is wider than the 120-pixel button allows for.
    InsideFrameOnly,
};

struct Row {
    const char* window;
    const char* control;
    const char* font;  // "System" is the desktop's default font
    int pixelSize;     // 0: the desktop's default size
    bool bold;
    Fit fit = Fit::Padded;
    // A text the control shows later, in place of the one it opens with.
    std::optional<std::string> shownLater = std::nullopt;
};

const Row kRows[] = {
    {"AboutBox", "PushButton1", "System", 0, true},
    {"AboutBox", "PushButton2", "System", 0, true},
    {"AboutBox", "StaticText2", "System", 0, false},
    {"AboutBox", "StaticText1", "Arial", 30, true},
    {"AboutBox", "StaticText3", "Arial", 12, true},
    {"AboutBox", "StaticText4", "Arial", 12, true},
    {"AboutBox", "Kagi", "System", 0, true, Fit::InsideFrameOnly},
    {"selfTest", "StaticText1", "System", 0, true},
    {"selfTest", "StaticText2", "System", 0, true},
    {"selfTest", "PushButton1", "System", 0, true},
    {"updateWindow", "StaticText1", "Arial", 12, false},
    {"updateWindow", "StaticText1", "Arial", 12, false, Fit::Padded, "This version is current."},
    {"updateWindow", "PushButton1", "System", 0, false},
    {"Window1", "Advice", "System", 0, true},
    {"Window1", "Fortune", "System", 0, true},
};

class ControlTextFitTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Refused, but the answer never comes: the event loop does not run during the test.
        updateWindow::setUpdateHostForTesting("127.0.0.1:1");
    }
    void TearDown() override {
        AppTest::TearDown();
        updateWindow::setUpdateHostForTesting("");
    }

    static framework::Window& window(const std::string& name) {
        if (name == "AboutBox") return AboutBox::instance();
        if (name == "selfTest") return selfTest::instance();
        if (name == "updateWindow") return updateWindow::instance();
        return Window1::instance();
    }
};

// The room for text: a label's contents less its margin; a button's contents inside its frame,
// less the padding that the style's own size hint keeps beside the text.
QSize textRoom(QWidget* widget, Fit fit) {
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        const int margin = label->margin();
        return label->contentsRect().adjusted(margin, margin, -margin, -margin).size();
    }
    auto* button = qobject_cast<QPushButton*>(widget);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (button->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
    QStyle* style = button->style();
    const QSize inside =
        style->subElementRect(QStyle::SE_PushButtonContents, &option, button).size();
    const int padding =
        fit == Fit::Padded ? style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) : 0;
    return inside - QSize(padding, 0);
}

QString shownText(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    return qobject_cast<QPushButton*>(widget)->text();
}

TEST_F(ControlTextFitTest, EveryTextFitsItsControlAtItsOwnFont) {
    const QFont desktop = QApplication::font();
    for (const Row& row : kRows) {
        SCOPED_TRACE(std::string(row.window) + "." + row.control);
        auto& control = window(row.window).ControlByName<framework::RectControl>(row.control);
        if (row.shownLater) dynamic_cast<framework::Label&>(control).Text(*row.shownLater);
        QWidget* widget = control.widget();
        const QFont font = widget->font();

        EXPECT_EQ(font.bold(), row.bold);
        if (row.pixelSize > 0) {
            EXPECT_EQ(font.pixelSize(), row.pixelSize);
        } else {
            EXPECT_EQ(font.pointSizeF(), desktop.pointSizeF());
            EXPECT_EQ(font.pixelSize(), desktop.pixelSize());
        }
        if (std::string(row.font) == "Arial") {
            EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans")
                << "Arial needs a font with its metrics (Debian's fonts-liberation2)";
        } else {
            EXPECT_EQ(font.family(), desktop.family());
        }

        const QFontMetrics metrics(font);
        const QString text = shownText(widget);
        ASSERT_FALSE(text.isEmpty());
        const QSize needed = metrics.size(Qt::TextShowMnemonic, text);
        const QSize room = textRoom(widget, row.fit);
        EXPECT_LE(needed.width(), room.width()) << text.toStdString();
        EXPECT_LE(needed.height(), room.height()) << text.toStdString();
    }
}

}  // namespace
