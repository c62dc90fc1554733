/*
 * Checks the offer made when the server names a version other than the running 1.1.0: its wording,
 * what its buttons do, and its size when the text is huge. Most of the tests go through offer(),
 * which serves a document, presses the check button and returns the recorded dialog, so the answer
 * to that dialog has to be queued beforehand. The last test removes the responder and works on the
 * real message box instead.
 */
#include <QAbstractButton>
#include <QMessageBox>
#include <QRect>
#include <QScreen>

#include "build_config.h"
#include "support/peak_memory.h"
#include "support/real_box.h"
#include "support/repeated.h"
#include "update_fixture.h"

namespace {

std::string page(const std::string& body) {
    return "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string document(const std::string& version, const std::string& description,
                     const std::string& free) {
    return "<CurrentVersion>" + version + "</CurrentVersion><Description>" + description +
           "</Description><Free>" + free + "</Free>";
}

class UpgradeOffer : public UpdateTest {
  protected:
    void SetUp() override {
        UpdateTest::SetUp();
        // The flag is written only when an address is handed over and otherwise keeps its old
        // value, so it means something only after a handover.
        urls.whileHanded([this] { openWhenHanded = openUpdateWindow() != nullptr; });
    }

    // Runs a check against the document; returns the one dialog it showed.
    framework::ModalRequest offer(const std::string& body) {
        // Earlier dialogs stay recorded when a test makes several offers, so the new one is
        // recognised by the count going up.
        const size_t before = modals.requests().size();
        server.Answer(page(body));
        checkNow();
        EXPECT_TRUE(support::PumpUntil([&] { return modals.requests().size() > before; }));
        // Leaves time for a second dialog to appear, which the exact count below would catch.
        support::PumpEvents(20);
        EXPECT_EQ(modals.requests().size(), before + 1);
        // With no dialog recorded, an empty request is returned, so the caller's comparisons fail
        // instead of back() being called on an empty vector.
        return modals.requests().size() > before ? modals.requests().back()
                                                 : framework::ModalRequest{};
    }

    // Whether the update window was still open when the last address was handed over.
    bool openWhenHanded = false;
};

TEST_F(UpgradeOffer, OffersTheOtherVersionInTheFreeOrPaidWording) {
    const std::string free =
        "Version 2.0.0 is now available. (You are using version 1.1.0.) This is a free upgrade. "
        "Would you like to automatically download this update (using your web browser)?";
    const std::string paid =
        "Version 2.0.0 is now available. (You are using version 1.1.0.) This is a paid upgrade. "
        "Would you like to automatically download the trial version (using your web browser)?";
    struct Case {
        const char* freeValue;
        const std::string& message;
    };
    // Only "yes" in whatever letter case gives the free wording; an empty value or a trailing
    // blank falls to the paid one.
    for (const Case& c : {Case{"Yes", free}, Case{"yes", free}, Case{"No", paid}, Case{"", paid},
                          Case{"Yes ", paid}}) {
        SCOPED_TRACE(c.freeValue);
        // Cancel closes the update window, so the next round starts a new check.
        modals.answer(1);
        const framework::ModalRequest dialog =
            offer(document("2.0.0", "What is new.", c.freeValue));
        EXPECT_EQ(dialog.kind, framework::ModalRequest::Kind::MessageDialog);
        EXPECT_EQ(dialog.title, "New version available!");
        EXPECT_EQ(dialog.message, c.message);
        EXPECT_EQ(dialog.explanation, "What is new.");
        EXPECT_EQ(dialog.icon, 3);
        EXPECT_EQ(dialog.buttons, (std::vector<std::string>{"OK", "Cancel", "Go to Website"}));
    }
}

// An offer depends on the version being different, not higher: 1.0.9 is offered to a user of
// 1.1.0.
TEST_F(UpgradeOffer, ALowerVersionIsOfferedToo) {
    modals.answer(1);
    const framework::ModalRequest dialog = offer(document("1.0.9", "", "No"));
    // rfind() limited to position 0 is a test for a prefix.
    EXPECT_EQ(dialog.message.rfind("Version 1.0.9 is now available. ", 0), 0u);
    EXPECT_EQ(dialog.explanation, "");
}

// Version and description come from outside: they reach the dialog as the literal text.
TEST_F(UpgradeOffer, HandsOverMarkupAndLineBreaksLiterally) {
    const std::string version = "<b>x</b>\n<a href=\"http://e\">here</a>";
    const std::string description =
        "  <img src=\"/etc/x.png\">\r\n&lt;<b>x</b>\n<a href=\"http://e\">here</a>";
    modals.answer(1);
    // The second Description element must be ignored, as the first one found supplies the text.
    const framework::ModalRequest dialog =
        offer(document(version, description, "No") + "<Description>second</Description>");
    EXPECT_EQ(dialog.message.rfind("Version " + version + " is now available. ", 0), 0u);
    EXPECT_EQ(dialog.explanation, description);
}

TEST_F(UpgradeOffer, ActsOnTheButtonPressed) {
    const std::string download = build_config::kDownloadUrl;
    const std::string site = std::string("http://") + build_config::kWebHost;
    struct Case {
        int answer;
        std::vector<std::string> handed;
        bool windowStaysOpen;
    };
    // OK opens the download and closes the window, and Cancel just closes it. Going to the website
    // or closing the dialog without a button leaves the window open.
    for (const Case& c : {Case{0, {download}, false}, Case{1, {}, false}, Case{2, {site}, true},
                          Case{-1, {}, true}}) {
        SCOPED_TRACE(c.answer);
        urls.clear();
        modals.answer(c.answer);
        offer(document("2.0.0", "d", "Yes"));
        EXPECT_EQ(urls.urls(), c.handed);
        // With nothing handed over, openWhenHanded would still hold the result of an earlier
        // round.
        if (!c.handed.empty()) {
            EXPECT_TRUE(openWhenHanded);
        }
        updateWindow* update = openUpdateWindow();
        ASSERT_EQ(update != nullptr, c.windowStaysOpen);
        // A window left open has to be closed before the next round, because pressing the check
        // button would show it again without sending a request, and offer() would wait in vain.
        if (update) {
            EXPECT_EQ(update->StaticText1().Text(), "Checking for update...");
            EXPECT_FALSE(update->ProgressBar1().Visible());
            update->PushButton1().Push();
            EXPECT_EQ(openUpdateWindow(), nullptr);
        }
    }
}

// What a check may add to the program's memory at its peak. The program idles at about 35 MB, so
// the whole stays well under 100 MB; here, a dialog that lays out a megabyte of text adds 50 MB.
constexpr double kCheckMegabytes = 40;

// Nearly a megabyte of outside text: the real dialog stays within the screen with its buttons on
// it, Cancel still works, and the check adds little memory.
TEST_F(UpgradeOffer, AHugeTextGivesADialogWithinTheScreen) {
    struct Case {
        const char* name;
        std::string version;
        std::string description;
    };
    // The repeats come out even: 960000 bytes are 60000 copies of the 16-byte tag, and 975000 are
    // 75000 copies of the 13-byte phrase. The repeated tags all belong to the version, which runs
    // from the first start tag to the first end tag, and they offer no blank to wrap at.
    const Case cases[] = {
        {"version_without_blanks", support::Repeated("<CurrentVersion>", 960000), "What is new."},
        {"description_with_blanks", "2.0.0", support::Repeated("What is new. ", 975000)},
    };
    // Takes away the fixture's responder so that the real box is shown. Nothing is recorded in
    // modals from here on, which is why offer() cannot be used.
    framework::SetModalResponder({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made after the case strings and before the answer is built, so the growth covers the
        // server's copies of the text as well as the check and its dialog.
        const support::PeakMemoryGrowth memory;
        QRect screen;
        QRect box;
        std::vector<QRect> buttons;
        // Set up before the check starts, as its timer has to find the box and press Cancel. The
        // rectangles are copied out because the box is gone once the wait below is over.
        support::AnswerRealBox("Cancel", [&](QMessageBox& shown) {
            screen = shown.screen()->availableGeometry();
            box = shown.frameGeometry();
            for (QAbstractButton* button : shown.buttons()) {
                if (button->isVisible()) {
                    // Button positions are relative to their parent, so they are mapped to the
                    // screen before being compared with its area.
                    buttons.emplace_back(button->mapToGlobal(QPoint(0, 0)), button->size());
                }
            }
        });
        server.Answer(page(document(c.version, c.description, "No")));
        checkNow();
        // Cancel closes the update window, so this also shows that the button worked; the limit is
        // set high for laying out so much text.
        EXPECT_TRUE(support::PumpUntil([&] { return openUpdateWindow() == nullptr; }, 10000));
        EXPECT_TRUE(screen.contains(box)) << box.width() << "x" << box.height();
        EXPECT_EQ(buttons.size(), 3u);
        for (const QRect& button : buttons) EXPECT_TRUE(screen.contains(button));
        EXPECT_TRUE(urls.urls().empty());
        EXPECT_LT(memory.megabytes(), kCheckMegabytes);
    }
}

}  // namespace
