/*
 * Follows an update check from the request to what the user is left with: a message, a beep and
 * the windows still open. A table of raw answers covers the current version, odd framing and
 * errors, and single tests cover a refused connection, cancelling and a real server process. The
 * tests set the answer or the host before they start the check, then run the event loop until a
 * box has been recorded or the update window has closed.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>

#include "framework/http_answer_cases.h"
#include "framework/native.h"
#include "support/key_press.h"
#include "update/update_document.h"
#include "update_fixture.h"

namespace {

const std::string kCurrentMessage = "You are using the current version. No update is available.";

std::string errorMessage(int code) {
    return "There was a communication error with the website. Please try again later. (Code: " +
           std::to_string(code) + ")";
}

// The length is taken from the body, so an answer meant to break off early has to be written out
// by hand, as closed_before_content_length does.
std::string page(const std::string& body, const std::string& status = "200 OK") {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

const std::string kDocument110 =
    "<?xml version=\"1.0\"?>\n<update>\n<CurrentVersion>1.1.0</CurrentVersion>\n"
    "<Description>Fixes.</Description>\n<Free>Yes</Free>\n</update>\n";

// What the user is left with once the answer has been handled.
struct CheckCase {
    std::string name;
    std::string answer;
    std::string message;  // the one modal text shown, or empty for none
    int beeps = 0;
    bool selfTestStaysOpen = false;
};

// googletest finds this by its name and prints the case's name in failures instead of the bytes of
// the struct.
void PrintTo(const CheckCase& c, std::ostream* out) {
    *out << c.name;
}

class CheckOutcome : public UpdateTest, public testing::WithParamInterface<CheckCase> {};

// The self-test window is open while the answer arrives, so that closing it "if one is open" shows.
TEST_P(CheckOutcome, EndsAsTheTableSays) {
    const CheckCase& c = GetParam();
    server.Answer(c.answer);
    selfTest::instance().Show();
    updateWindow& update = updateWindow::instance();
    // Showing the window starts the check directly, without the self-test window's button, which
    // would close that window before the answer comes.
    update.Show();

    // The update window is gone by the time waitForOutcome() returns, so its label and bar are
    // read while the box is up. The starting values are the opposite of what the current-version
    // case expects, so a look that never ran fails it.
    std::string labelWhileShown;
    bool barVisibleWhileShown = true;
    modals.whileShown([&](const framework::ModalRequest&) {
        labelWhileShown = update.StaticText1().Text();
        barVisibleWhileShown = update.ProgressBar1().Visible();
    });
    waitForOutcome();

    // An empty message stands for no box at all, so the count tells a silent close from a box with
    // the wrong text.
    ASSERT_EQ(modals.requests().size(), c.message.empty() ? 0u : 1u);
    if (!c.message.empty()) {
        EXPECT_EQ(modals.requests()[0].kind, framework::ModalRequest::Kind::MsgBox);
        EXPECT_EQ(modals.requests()[0].message, c.message);
    }
    if (c.message == kCurrentMessage) {
        EXPECT_EQ(labelWhileShown, "This version is current.");
        EXPECT_FALSE(barVisibleWhileShown);
    }
    EXPECT_EQ(beeps.count(), c.beeps);
    EXPECT_EQ(openUpdateWindow(), nullptr);
    EXPECT_EQ(openSelfTest() != nullptr, c.selfTestStaysOpen);
    EXPECT_TRUE(urls.urls().empty());
}

// The chunked case cuts the document after 49 and 52 bytes. The version starts at offset 47, so
// the first chunk ends in "1." and the second is "1.0", and only a joined body yields 1.1.0. Two
// cases carry the same unfinished body: with its true length it is no update document, while with
// a promised length of 75 and 21 bytes sent it is a lost connection. The 404 status does not
// matter when the body holds a version.
INSTANTIATE_TEST_SUITE_P(
    Answers, CheckOutcome,
    testing::Values(CheckCase{"current_version", page(kDocument110), kCurrentMessage},
                    CheckCase{"elements_reversed_inside_an_enclosing_element",
                              page("<u><Free>No</Free><Description>d</Description>"
                                   "<CurrentVersion>01.1.00</CurrentVersion></u>"),
                              kCurrentMessage},
                    CheckCase{"chunked_after_an_interim_answer_split_in_the_version",
                              "HTTP/1.1 100 Continue\r\n\r\n"
                              "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" +
                                  Chunked(kDocument110, {49, 3, kDocument110.size() - 52}) +
                                  "\r\n",
                              kCurrentMessage},
                    CheckCase{"not_found_status_with_a_document",
                              page(kDocument110, "404 Not Found"), kCurrentMessage},
                    CheckCase{"empty_body_closes_silently", page(""), "", 0, true},
                    CheckCase{
                        "error_page_is_no_update_document",
                        page("<html><body><h1>404 Not Found</h1></body></html>", "404 Not Found"),
                        errorMessage(updateDocument::kErrorNoUpdateDocument), 1},
                    CheckCase{"start_tag_with_a_blank_is_not_found",
                              page("<CurrentVersion >1.1.0</CurrentVersion>"),
                              errorMessage(updateDocument::kErrorNoUpdateDocument), 1},
                    CheckCase{"version_without_end_tag", page("<CurrentVersion>1.1.0"),
                              errorMessage(updateDocument::kErrorNoUpdateDocument), 1},
                    CheckCase{"answer_that_is_not_http", "<CurrentVersion>1.1.0</CurrentVersion>",
                              errorMessage(framework::HTTPSocket::ErrorLostConnection), 1},
                    CheckCase{"closed_before_content_length",
                              "HTTP/1.1 200 OK\r\nContent-Length: 75\r\n\r\n<CurrentVersion>1.1.0",
                              errorMessage(framework::HTTPSocket::ErrorLostConnection), 1}),
    [](const auto& p) { return p.param.name; });

TEST_F(UpdateTest, RefusedConnectionBeepsAndReportsItsNumber) {
    {
        // Its port was just in use and is closed again at the end of this block, so the check
        // meets a port where nothing listens.
        ScriptedHttpServer gone;
        pointCheckAt(gone);
    }
    selfTest::instance().Show();
    updateWindow::instance().Show();
    waitForOutcome();
    ASSERT_EQ(modals.requests().size(), 1u);
    EXPECT_EQ(modals.requests()[0].message,
              errorMessage(framework::HTTPSocket::ErrorConnectionRefused));
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(openUpdateWindow(), nullptr);
    EXPECT_EQ(openSelfTest(), nullptr);
}

// Return and Escape both press Cancel, which closes the window at once; the answer that comes
// later reaches nothing.
TEST_F(UpdateTest, WaitsWithItsBusyBarUntilCancelled) {
    server.NeverAnswer();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        // Requests accumulate over both rounds, so the wait is for one more than before and not
        // for a fixed count.
        const size_t sent = server.Requests().size();
        checkNow();
        ASSERT_TRUE(support::PumpUntil([&] { return server.Requests().size() == sent + 1; }));
        // A longer wait, to show that the window does not give up by itself while the server is
        // silent.
        support::PumpEvents(300);
        updateWindow* update = openUpdateWindow();
        ASSERT_NE(update, nullptr);
        EXPECT_EQ(update->ProgressBar1().Maximum(), 0);
        EXPECT_TRUE(update->ProgressBar1().Visible());

        support::PressKey(framework::native::widgetOf(*update), key);
        EXPECT_EQ(openUpdateWindow(), nullptr);
        support::PumpEvents(50);  // the closed window is destroyed
        server.CloseAll();        // would be a lost connection, were the request still there
        support::PumpEvents(100);
    }
    // Looked at after both rounds, so a late message or beep from either cancelled request is
    // caught.
    EXPECT_TRUE(modals.requests().empty());
    EXPECT_EQ(beeps.count(), 0);
}

// python3's own http.server, as a real server process on loopback.
class RealServer {
  public:
    // Port 0 lets the system choose a free port, which is then read from the server's own output.
    // The -u switch keeps python from holding that line back in a buffer, and merging the channels
    // finds it on either stream.
    explicit RealServer(const QString& root) {
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start("python3", {"-u", "-m", "http.server", "0", "--bind", "127.0.0.1",
                                   "--directory", root});
        const QRegularExpression serving("port (\\d+)");
        QByteArray output;
        // Output is gathered across reads because the line may arrive in pieces. The loop ends
        // with the port or, when nothing comes for 10 seconds or the process ends, with port_
        // still 0, which the test takes as a failed start.
        while (port_ == 0 && process_.waitForReadyRead(10000)) {
            output += process_.readAll();
            const auto match = serving.match(QString::fromUtf8(output));
            if (match.hasMatch()) port_ = match.captured(1).toInt();
        }
    }
    // Waits after the kill, so that the QProcess is not destroyed while its process is still
    // running.
    ~RealServer() {
        process_.kill();
        process_.waitForFinished();
    }
    int port() const { return port_; }

  private:
    QProcess process_;
    int port_ = 0;
};

TEST_F(UpdateTest, ChecksAgainstARealServer) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkdir("Updates"));
    RealServer real(root.path());
    ASSERT_NE(real.port(), 0) << "python3 -m http.server did not start";
    // Replaces the scripted server that SetUp() pointed the check at; TearDown() clears the host
    // again.
    updateWindow::setUpdateHostForTesting("127.0.0.1:" + std::to_string(real.port()));

    // Without the file the server sends its HTML 404 page, which is no update document.
    checkNow();
    waitForOutcome();
    ASSERT_EQ(modals.requests().size(), 1u);
    EXPECT_EQ(modals.requests()[0].message, errorMessage(updateDocument::kErrorNoUpdateDocument));

    QFile file(root.path() + "/Updates/orvak.xml");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kDocument110.data(), static_cast<qint64>(kDocument110.size()));
    // Closing writes out what is buffered, so the server finds the complete document when the next
    // check asks for it.
    file.close();
    checkNow();
    // waitForOutcome() would return too early here, since the first check's box is already
    // recorded; the wait is for the second one.
    ASSERT_TRUE(support::PumpUntil([&] { return modals.requests().size() == 2; }));
    EXPECT_EQ(modals.requests()[1].message, kCurrentMessage);
}

}  // namespace
