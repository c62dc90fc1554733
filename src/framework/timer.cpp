#include "framework/timer.h"

#include <QTimer>
#include <algorithm>

#include "framework/guard.h"
#include "framework/window_impl.h"

namespace framework {

struct Timer::Impl {
    QTimer* timer;
    int32_t period = 1000;
    int32_t mode = ModeOff;
};

// The QTimer lives on the window's content widget, like the other controls' widgets, so that the
// window can be asked which of its timers run.
Timer::Timer(Window& owner, std::string name)
    : Control(owner, std::move(name)),
      impl_(std::make_unique<Impl>(Impl{new QTimer(owner.impl().content)})) {
    impl_->timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(impl_->timer, &QTimer::timeout, impl_->timer, [this] {
        if (impl_->mode == ModeSingle) impl_->mode = ModeOff;
        Guarded("Timer Action", [this] {
            if (Action) Action(*this);
        });
    });
}

Timer::~Timer() { delete impl_->timer; }

void Timer::Period(int32_t milliseconds) { impl_->period = std::max(0, milliseconds); }
int32_t Timer::Period() const { return impl_->period; }

void Timer::Mode(int32_t mode) {
    if (mode != ModeSingle && mode != ModeMultiple) {
        impl_->mode = ModeOff;
        impl_->timer->stop();
        return;
    }
    impl_->mode = mode;
    impl_->timer->setSingleShot(mode == ModeSingle);
    impl_->timer->start(impl_->period);
}

int32_t Timer::Mode() const { return impl_->mode; }

void Timer::WindowClosing() { Mode(ModeOff); }

}  // namespace framework
