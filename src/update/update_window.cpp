/*
 * Runs one update check from request to result. Event_Open() sends the request through the socket
 * control, which answers later through one of the two callbacks set in CreateControls0().
 * hp_PageReceived() sorts the answer into empty, no update document, current version or other
 * version. hp_Error() ends the failures, whether they come from the socket or from an unusable
 * page. The text search is left to updateDocument and the offer to askUpgrade().
 */
#include "update/update_window.h"

#include "app/window1.h"
#include "build_config.h"
#include "framework/alerts.h"
#include "framework/application.h"
#include "framework/color.h"
#include "framework/text.h"
#include "update/self_test.h"
#include "update/update_document.h"

namespace {

// Empty means the host from the build. A static inside a function is built on first use, so the
// string exists however early the first call comes.
std::string& testHost() {
    static std::string host;
    return host;
}

// Looks the window up instead of calling selfTest::instance(), which would build one just to close
// it.
void closeSelfTestIfOpen() {
    if (auto* open = framework::OpenImplicitWindow<selfTest>(selfTest::kClassName)) open->Close();
}

}  // namespace

updateWindow& updateWindow::instance() {
    return framework::ImplicitWindow<updateWindow>(kClassName);
}

std::string updateWindow::updateAddress() {
    const std::string host = testHost().empty() ? build_config::kWebHost : testHost();
    return "http://" + host + "/Updates/orvak.xml";
}

void updateWindow::setUpdateHostForTesting(const std::string& host) {
    testHost() = host;
}

std::string updateWindow::webSiteAddress() {
    // The test host plays no part here or in downloadAddress(): setUpdateHostForTesting()
    // redirects the check alone.
    return std::string("http://") + build_config::kWebHost;
}

std::string updateWindow::downloadAddress() {
    // The address comes from the build, so the update document has no say in where the download is
    // fetched.
    return build_config::kDownloadUrl;
}

void updateWindow::Layout() {
    Width(300);
    Height(120);
    Frame(FrameMovableModal);
    Title("Update");
    CloseButton(true);
    Resizeable(false);
    MaximizeButton(false);
    MinimizeButton(true);
}

void updateWindow::CreateControls() {
    CreateControls0();
}

void updateWindow::CreateControls0() {
    auto& status = AddControl<framework::Label>("StaticText1");
    status.TextSize(12);
    status.TextUnit(0);
    status.Bounds(20, 19, 266, 20);
    status.TabIndex(0);
    status.Text("Checking for update...");
    status.TextFont("Arial");
    status.Bold(false);
    status.TextAlign(0);
    status.TextColor(framework::RGB(0, 0, 0));
    status.Multiline(false);

    auto& bar = AddControl<framework::ProgressBar>("ProgressBar1");
    bar.Bounds(20, 46, 260, 12);
    bar.TabIndex(1);
    bar.Value(0);
    bar.Maximum(100);

    auto& client = AddControl<framework::HTTPSocket>("hp");
    client.Address("");
    client.Port(0);
    client.Yield(false);
    // Both callbacks must be set before Event_Open() calls Get(), or an answer would find no
    // handler.
    client.PageReceived = [this](framework::HTTPSocket& socket, const std::string& url,
                                 int32_t httpStatus, const framework::InternetHeaders& headers,
                                 const std::string& content) {
        hp_PageReceived(socket, url, httpStatus, headers, content);
    };
    client.Error = [this](framework::HTTPSocket& socket, int32_t code) { hp_Error(socket, code); };

    auto& cancel = AddControl<framework::PushButton>("PushButton1");
    cancel.TextUnit(0);
    // The right edge, 208 + 72 = 280, lines up with the progress bar's, 20 + 260.
    cancel.Bounds(208, 80, 72, 20);
    cancel.TabIndex(3);
    cancel.Caption("Cancel");
    cancel.TextFont("System");
    cancel.Bold(false);
    cancel.Default(true);
    cancel.Cancel(true);
    cancel.Action = [this](framework::PushButton& button) { PushButton1_Action(button); };
}

framework::Label& updateWindow::StaticText1() const {
    return ControlByName<framework::Label>("StaticText1");
}
framework::ProgressBar& updateWindow::ProgressBar1() const {
    return ControlByName<framework::ProgressBar>("ProgressBar1");
}
framework::HTTPSocket& updateWindow::hp() const {
    return ControlByName<framework::HTTPSocket>("hp");
}
framework::PushButton& updateWindow::PushButton1() const {
    return ControlByName<framework::PushButton>("PushButton1");
}

void updateWindow::Event_Open() {
    ProgressBar1().Maximum(0);
    hp().Get(updateAddress());
    // The main window takes the focus back once the request is out.
    Window1::instance().SetFocus();
}

void updateWindow::PushButton1_Action(framework::PushButton&) {
    Close();
}

std::string updateWindow::startTag(const std::string& name) const {
    return updateDocument::startTag(name);
}

std::string updateWindow::endTag(const std::string& name) const {
    return updateDocument::endTag(name);
}

std::string updateWindow::returnValue(const std::string& document, const std::string& name) const {
    return updateDocument::returnValue(document, name);
}

// Address, status and headers are ignored; the content alone decides. An error page with status
// 404 is turned away because it holds no CurrentVersion element, not because of its status.
void updateWindow::hp_PageReceived(framework::HTTPSocket& client, const std::string&, int32_t,
                                   const framework::InternetHeaders&, const std::string& content) {
    // An empty answer closes this window without a message and leaves the self-test window as it
    // is.
    if (framework::StringEquals(content, "")) {
        Close();
        return;
    }
    // Without a version there is nothing to compare or offer: a page that is no update document
    // (an error page, a portal's login page) fails the check like a failed connection.
    if (!updateDocument::holdsVersion(content)) {
        hp_Error(client, updateDocument::kErrorNoUpdateDocument);
        return;
    }
    const std::string version = returnValue(content, "CurrentVersion");
    const std::string description = returnValue(content, "Description");
    const bool free = updateDocument::isFree(returnValue(content, "Free"));

    ProgressBar1().Visible(false);
    const auto& app = framework::Application::Current();
    // The test is for equality, not for order. With 1.1.0 running, "1.1.0" is current, while
    // "1.2.0" and "1.0.9" both go on to askUpgrade().
    if (updateDocument::isCurrent(version, app.MajorVersion(), app.MinorVersion(),
                                  app.BugVersion())) {
        // The label changes before the message box opens, because the box holds up this handler
        // until it is answered.
        StaticText1().Text("This version is current.");
        StaticText1().Refresh(true);
        framework::MsgBox("You are using the current version. No update is available.");
        Close();
        closeSelfTestIfOpen();
        return;
    }
    askUpgrade(version, description, downloadAddress(), free);
}

// The shared end of a failed check. The message box comes before Close(), so both windows stay
// until the user has answered; after Close() no member of this window is used.
void updateWindow::hp_Error(framework::HTTPSocket&, int32_t code) {
    framework::Beep();
    framework::MsgBox(std::string("There was a communication error ") +
                      "with the website. Please try " +
                      "again later. (Code: " + framework::Str(code, "") + ")");
    Close();
    closeSelfTestIfOpen();
    Window1::instance().SetFocus();
}
