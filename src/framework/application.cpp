#include "framework/application.h"

#include <QApplication>
#include <QTimer>
#include <map>
#include <stdexcept>

#include "build_config.h"
#include "framework/guard.h"
#include "framework/nil_object_exception.h"
#include "framework/qt_platform.h"
#include "framework/session_end.h"
#include "framework/window_registry.h"

namespace framework {

namespace {
Application* current = nullptr;
}

struct Application::Impl {
    std::map<std::string, MenuHandler> menuHandlers;
    VersionInfo version{build_config::kLongVersion, build_config::kShortVersion,
                        build_config::kMajorVersion, build_config::kMinorVersion,
                        build_config::kBugVersion};
    std::optional<int32_t> quitStatus;
    bool running = false;
    // Made by Run when nobody else made one; it outlives Run so that what the system releases
    // after the loop (its overlay among it) still has a Qt application to go with.
    std::unique_ptr<QApplication> ownQtApplication;
    // Kept until the application object goes, so that a signal during the shutdown after the
    // loop changes nothing.
    std::unique_ptr<detail::SessionEnd> sessionEnd;
};

Application::Application() : impl_(std::make_unique<Impl>()) {
    if (current) throw std::logic_error("there is already an application object");
    current = this;
}

Application::~Application() {
    if (current == this) current = nullptr;
}

Application& Application::Current() {
    if (!current) throw NilObjectException("no application object");
    return *current;
}

void Application::AddMenuHandler(const std::string& itemName, MenuHandler handler) {
    impl_->menuHandlers[itemName] = std::move(handler);
}

bool Application::InvokeMenuHandler(const std::string& itemName) {
    const auto found = impl_->menuHandlers.find(itemName);
    if (found == impl_->menuHandlers.end()) return false;
    bool handled = false;
    Guarded("menu handler", [&] { handled = found->second(); });
    return handled;
}

void Application::RaiseEnableMenuItems() {
    Guarded("application EnableMenuItems", [this] { Event_EnableMenuItems(); });
}

const std::string& Application::LongVersion() const { return impl_->version.longVersion; }
const std::string& Application::ShortVersion() const { return impl_->version.shortVersion; }
int32_t Application::MajorVersion() const { return impl_->version.major; }
int32_t Application::MinorVersion() const { return impl_->version.minor; }
int32_t Application::BugVersion() const { return impl_->version.bug; }
void Application::OverrideVersion(VersionInfo version) { impl_->version = std::move(version); }

int Application::Run(int& argc, char** argv) {
    if (!QApplication::instance()) {
        if (!detail::SetUpQtPlatform()) return 1;
        impl_->ownQtApplication = std::make_unique<QApplication>(argc, argv);
    }
    QApplication::setApplicationName(QStringLiteral("Orvak"));
    // Only Quit ends the run, never the last window going away.
    QApplication::setQuitOnLastWindowClosed(false);
    if (!impl_->sessionEnd) impl_->sessionEnd = std::make_unique<detail::SessionEnd>();
    QTimer::singleShot(0, QApplication::instance(),
                       [this] { Guarded("application Open", [this] { Event_Open(); }); });
    impl_->running = true;
    const int status = QApplication::exec();
    impl_->running = false;
    while (Window* open = detail::FirstOpenWindow()) open->Close();
    detail::DestroyClosedWindows();
    return status;
}

std::optional<int32_t> Application::QuitRequested() const { return impl_->quitStatus; }

// Outside Run, Qt would take the exit as meant for whichever loop runs next, so Quit only records.
void Quit(int32_t exitCode) {
    if (!current) return;
    current->impl_->quitStatus = exitCode;
    if (current->impl_->running) QCoreApplication::exit(exitCode);
}

}  // namespace framework
