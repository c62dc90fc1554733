#include "framework/session_end.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>

#include "framework/application.h"

namespace framework::detail {

namespace {

constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};

// The handler may only tell the event loop, through this pipe: nothing else is safe in it.
int wakeRead = -1;
int wakeWrite = -1;

void onSignal(int) {
    const int saved = errno;
    const char byte = 0;
    // A full pipe already holds a wake-up.
    [[maybe_unused]] const ssize_t written = ::write(wakeWrite, &byte, 1);
    errno = saved;
}

void drain() {
    char bytes[64];
    while (::read(wakeRead, bytes, sizeof bytes) > 0) {
    }
}

// A box that the quit ends answers as its Escape key would: cancelled.
void cancelModalBoxes() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (!dialog || !dialog->isVisible() || !dialog->isModal()) continue;
        dialog->close();
        // A message box without an escape button refuses to close.
        if (dialog->isVisible()) dialog->reject();
    }
}

}  // namespace

struct SessionEnd::Impl {
    std::array<struct sigaction, kSignals.size()> previous{};
    std::array<bool, kSignals.size()> installed{};
    std::unique_ptr<QSocketNotifier> notifier;
};

SessionEnd::SessionEnd() : impl_(std::make_unique<Impl>()) {
    if (wakeRead < 0) {
        int ends[2];
        if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0) return;
        wakeRead = ends[0];
        wakeWrite = ends[1];
    }
    drain();
    impl_->notifier = std::make_unique<QSocketNotifier>(wakeRead, QSocketNotifier::Read);
    QObject::connect(impl_->notifier.get(), &QSocketNotifier::activated, [] {
        drain();
        // Whatever quit came first, this one adds nothing to it.
        if (Application::Current().QuitRequested()) return;
        cancelModalBoxes();
        Quit(0);
    });
    for (size_t i = 0; i < kSignals.size(); ++i) {
        struct sigaction& previous = impl_->previous[i];
        if (::sigaction(kSignals[i], nullptr, &previous) != 0) continue;
        // As under nohup: whoever started the program asked for it to go on.
        if (!(previous.sa_flags & SA_SIGINFO) && previous.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        impl_->installed[i] = ::sigaction(kSignals[i], &action, nullptr) == 0;
    }
}

SessionEnd::~SessionEnd() {
    for (size_t i = 0; i < kSignals.size(); ++i) {
        if (impl_->installed[i]) ::sigaction(kSignals[i], &impl_->previous[i], nullptr);
    }
}

}  // namespace framework::detail
