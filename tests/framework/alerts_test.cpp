#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <functional>
#include <string>
#include <vector>

#include "framework/alerts.h"
#include "framework/show_url.h"
#include "support/beep_counter.h"
#include "support/modal_answers.h"
#include "support/real_box.h"
#include "support/repeated.h"
#include "support/url_recorder.h"

namespace {

using framework::MessageDialog;
using framework::MessageDialogButton;
using framework::ModalRequest;

TEST(MsgBoxTest, TheResponderSeesOneTextAndOneButton) {
    support::ScopedModalAnswers answers;
    framework::MsgBox("Can't create overlay window!");
    ASSERT_EQ(answers.requests().size(), 1u);
    const ModalRequest& request = answers.requests()[0];
    EXPECT_EQ(request.kind, ModalRequest::Kind::MsgBox);
    EXPECT_EQ(request.message, "Can't create overlay window!");
    EXPECT_EQ(request.buttons, std::vector<std::string>{"OK"});
}

TEST(MessageDialogTest, StartsWithAVisibleOkAndAHiddenCancel) {
    support::ScopedModalAnswers answers;
    MessageDialog dialog;
    // With no scripted answer the action button counts as pressed. ShowModal returns a pointer to
    // the dialog's own button, so identity is tested by address and the result is of use only
    // while the dialog lives.
    EXPECT_EQ(dialog.ShowModal(), &dialog.ActionButton());
    EXPECT_EQ(answers.requests().at(0).buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(dialog.CancelButton().Caption(), "Cancel");
    EXPECT_FALSE(dialog.CancelButton().Visible());
    EXPECT_FALSE(dialog.AlternateActionButton().Visible());
}

struct AnswerCase {
    // Names a button by role, 0 action, 1 cancel, 2 alternate, and not by its place among the
    // visible ones. With Cancel hidden the shown list is OK, Go to Website, yet answer 1 must give
    // null and not Go to Website.
    int answer;
    bool cancelShown;
    // Points to an accessor instead of a button because each case builds its own dialog. Null
    // means that ShowModal must return null.
    MessageDialogButton& (MessageDialog::*expected)();
};

TEST(MessageDialogTest, TheAnswerIsThePressedButtonItself) {
    const AnswerCase cases[] = {
        {0, true, &MessageDialog::ActionButton},
        {1, true, &MessageDialog::CancelButton},
        {2, true, &MessageDialog::AlternateActionButton},
        {-1, true, nullptr},
        {1, false, nullptr},  // a hidden button cannot be pressed
    };
    for (const AnswerCase& c : cases) {
        support::ScopedModalAnswers answers({c.answer});
        MessageDialog dialog;
        dialog.Title("New version available!");
        dialog.Message("Version 2.0.0 is now available.");
        dialog.Explanation("Faster.\r\nBetter.");
        dialog.Icon(MessageDialog::IconQuestion);
        dialog.CancelButton().Visible(c.cancelShown);
        dialog.AlternateActionButton().Caption("Go to Website");
        dialog.AlternateActionButton().Visible(true);
        MessageDialogButton* pressed = dialog.ShowModal();
        EXPECT_EQ(pressed, c.expected ? &(dialog.*c.expected)() : nullptr) << c.answer;

        const ModalRequest& request = answers.requests().at(0);
        EXPECT_EQ(request.kind, ModalRequest::Kind::MessageDialog);
        EXPECT_EQ(request.title, "New version available!");
        EXPECT_EQ(request.message, "Version 2.0.0 is now available.");
        EXPECT_EQ(request.explanation, "Faster.\r\nBetter.");
        EXPECT_EQ(request.icon, MessageDialog::IconQuestion);
        // The order is action, cancel, alternate; a hidden button is left out and the rest close
        // up.
        const std::vector<std::string> shown = c.cancelShown
            ? std::vector<std::string>{"OK", "Cancel", "Go to Website"}
            : std::vector<std::string>{"OK", "Go to Website"};
        EXPECT_EQ(request.buttons, shown);
    }
}

// Gathers the visible texts of a box and checks on the way that each label is plain text and opens
// no links, so any test calling it gets those checks too.
std::vector<QString> labelTexts(QMessageBox& box) {
    std::vector<QString> texts;
    for (QLabel* label : box.findChildren<QLabel*>()) {
        // A message box also holds its icon in a label, which has no text.
        if (label->text().isEmpty()) continue;
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
        EXPECT_FALSE(label->openExternalLinks());
        // Zero-width spaces do not show, but they would make the comparison with the original text
        // fail.
        texts.push_back(QString(label->text()).remove(QChar(0x200B)));  // where long words may wrap
    }
    return texts;
}

TEST(MessageDialogTest, TheRealDialogShowsEveryTextAsPlainText) {
    MessageDialog dialog;
    dialog.Title("New version available!");
    dialog.Message("Version <b>2.0.0</b> is now available.");
    dialog.Explanation("<a href=\"http://example.com\">changes</a>");
    dialog.Icon(MessageDialog::IconQuestion);
    dialog.CancelButton().Visible(true);
    dialog.AlternateActionButton().Caption("Go to Website");
    dialog.AlternateActionButton().Visible(true);
    std::vector<QString> texts;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    // Set up before ShowModal, which blocks until the button with this caption is pressed. The
    // callback copies what it needs into locals, so the expectations can run after the dialog has
    // closed.
    support::AnswerRealBox("Go to Website", [&](QMessageBox& box) {
        texts = labelTexts(box);
        icon = box.icon();
        title = box.windowTitle();
    });
    EXPECT_EQ(dialog.ShowModal(), &dialog.AlternateActionButton());
    EXPECT_EQ(texts, (std::vector<QString>{"Version <b>2.0.0</b> is now available.",
                                           "<a href=\"http://example.com\">changes</a>"}));
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(title, "New version available!");
}

TEST(MsgBoxTest, TheRealBoxShowsItsTextAsPlainTextUntilDismissed) {
    std::vector<QString> texts;
    support::AnswerRealBox("OK", [&](QMessageBox& box) { texts = labelTexts(box); });
    framework::MsgBox("You are using the current version. <i>No</i> update is available.");
    EXPECT_EQ(texts, std::vector<QString>{
                         "You are using the current version. <i>No</i> update is available."});
}

// Outside text of a megabyte, with blanks, without, in many lines or in characters of four bytes:
// the box shows its beginning and its end, cut between characters, and stays within the screen.
TEST(MessageDialogTest, TheRealDialogShowsHugeTextsCutAndWithinTheScreen) {
    const std::string texts[] = {
        support::Repeated("What is new. ", 1 << 20),
        "Version " + support::Repeated("<CurrentVersion>", 1 << 20) + " is now available.",
        support::Repeated("line\n", 1 << 20),
        support::Repeated("😀", 1 << 20) + "?",
    };
    for (const std::string& text : texts) {
        // Twenty bytes are enough to tell the texts apart without flooding the output. For the
        // emoji text they are five whole characters of four bytes.
        SCOPED_TRACE(text.substr(0, 20));
        MessageDialog dialog;
        dialog.Message(text);
        dialog.Explanation(text);
        dialog.CancelButton().Visible(true);
        std::vector<QString> shown;
        QRect screen;
        QRect box;
        support::AnswerRealBox("Cancel", [&](QMessageBox& real) {
            shown = labelTexts(real);
            screen = real.screen()->availableGeometry();
            box = real.frameGeometry();
        });
        EXPECT_EQ(dialog.ShowModal(), &dialog.CancelButton());
        // The frame geometry includes title bar and borders, and the available geometry leaves out
        // desktop panels, so the whole window has to fit and not just its contents.
        EXPECT_TRUE(screen.contains(box)) << box.width() << "x" << box.height();
        ASSERT_EQ(shown.size(), 2u);
        const QString whole = QString::fromStdString(text);
        for (const QString& label : shown) {
            // The limit counts UTF-16 units and includes the ellipsis. An emoji takes two such
            // units, so a cut at an arbitrary unit could split one, which the validity check below
            // would catch.
            EXPECT_LE(label.size(), 1000);
            EXPECT_TRUE(label.isValidUtf16());
            // None of the inputs contains an ellipsis, so the first one found marks the cut. It is
            // a single UTF-16 unit, hence the tail starts at cut + 1.
            const qsizetype cut = label.indexOf(QStringLiteral("…"));
            ASSERT_GT(cut, 0);
            EXPECT_TRUE(whole.startsWith(label.left(cut)));
            EXPECT_TRUE(whole.endsWith(label.mid(cut + 1)));
        }
    }
}

TEST(BeepTest, TheBeeperCountsInPlaceOfTheSound) {
    support::ScopedBeepCounter beeps;
    framework::Beep();
    framework::Beep();
    EXPECT_EQ(beeps.count(), 2);
}

TEST(ShowURLTest, TheOpenerIsHandedTheAddressWhole) {
    support::ScopedURLRecorder recorder;
    framework::ShowURL("http://order.example.com/?ORVAK&lang=en");
    // The empty address is recorded here but does not reach the desktop in the test below, so it
    // is the replaceable opener that drops it and not ShowURL itself.
    framework::ShowURL("");
    EXPECT_EQ(recorder.urls(),
              (std::vector<std::string>{"http://order.example.com/?ORVAK&lang=en", ""}));
}

// Stands in for the desktop's handler of some schemes.
class DesktopHandler : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> opened;
public slots:
    // Qt calls this by name through the meta-object system, so it has to stay a slot taking a
    // QUrl, and the moc include at the end of the file is needed.
    void open(const QUrl& url) { opened.push_back(url); }
};

TEST(ShowURLTest, OnlyWellFormedAddressesReachTheDesktop) {
    DesktopHandler desktop;
    for (const char* scheme : {"http", "mailto"}) {
        QDesktopServices::setUrlHandler(scheme, &desktop, "open");
    }
    framework::ShowURL("http://www.example.com");
    framework::ShowURL("mailto:author@example.com");
    // From here on nothing may arrive: a blank in the host makes the address invalid, the next one
    // is empty, and the last has no scheme.
    framework::ShowURL("http://www.exa mple.com");
    framework::ShowURL("");
    framework::ShowURL("www.example.com");
    // The registrations are process-wide and name a local object, so they are removed before the
    // test ends.
    for (const char* scheme : {"http", "mailto"}) QDesktopServices::unsetUrlHandler(scheme);
    EXPECT_EQ(desktop.opened, (std::vector<QUrl>{QUrl("http://www.example.com"),
                                                 QUrl("mailto:author@example.com")}));
}

}  // namespace

#include "alerts_test.moc"
