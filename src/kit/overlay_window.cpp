/*
 * Joins a native widget and the drawing context that feeds it into one overlay window. Create
 * builds both and links them by callbacks: a picture goes from the context to the widget's
 * present, and onBoundsChanged leads back to Event_WindowBoundsChanged on a later turn of the
 * event loop. The main window may delete the widget first, so the calls on it check for it and
 * then do nothing or return 0. The context stays usable after that, and Context throws only while
 * there is none.
 */
#include "kit/overlay_window.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include "framework/guard.h"
#include "framework/native.h"
#include "framework/nil_object_exception.h"
#include "kit/cg_context.h"
#include "kit/overlay_widget.h"

namespace kit {

namespace {

bool creationFails = false;

QWidget* mainWidget() {
    framework::Window* window = framework::native::firstOpenWindow();
    return window ? framework::native::widgetOf(*window) : nullptr;
}

}  // namespace

void SetOverlayCreationFailsForTesting(bool fails) {
    creationFails = fails;
}

struct OverlayWindowMBS::Impl {
    explicit Impl(OverlayWindowMBS& owner) : overlay(owner) {}

    ~Impl() {
        // Without the application the widget may no longer be deleted; it goes with the process.
        if (QCoreApplication::instance()) delete widget.data();
    }

    // Raised once on the event loop however many changes come before it, never from inside the
    // call that moved the window, and never once the widget is gone.
    void boundsChanged() {
        // Changes that arrive while a call is queued fold into it, and the handler then reads the
        // latest position and size.
        if (eventPending) return;
        eventPending = true;
        // With the widget as its context object, the timer drops the call once the widget is
        // destroyed. As ~Impl deletes the widget, the captured this is not used after its end.
        QTimer::singleShot(0, widget.data(), [this] {
            // Cleared before the event, so that a change made inside the handler queues a new
            // call.
            eventPending = false;
            framework::Guarded("WindowBoundsChanged",
                               [this] { overlay.Event_WindowBoundsChanged(); });
        });
    }

    OverlayWindowMBS& overlay;
    // The main window owns the widget as its transient child and may delete it first.
    QPointer<OverlayWidget> widget;
    std::unique_ptr<CGContextMBS> context;
    bool eventPending = false;
};

OverlayWindowMBS::OverlayWindowMBS() : impl_(std::make_unique<Impl>(*this)) {}

OverlayWindowMBS::~OverlayWindowMBS() = default;

int32_t OverlayWindowMBS::Create(int32_t left, int32_t top, int32_t width, int32_t height) {
    // Tested before impl_ is replaced, so a refused call leaves an earlier window as it was.
    if (creationFails || !qobject_cast<QApplication*>(QCoreApplication::instance()) || width <= 0 ||
        height <= 0) {
        return -1;
    }
    // A repeated Create drops the previous widget and context here.
    impl_ = std::make_unique<Impl>(*this);
    auto* widget = new OverlayWidget(mainWidget());
    impl_->widget = widget;
    widget->setGeometry(left, top, width, height);
    // Attached after setGeometry, so the initial placement raises no event.
    widget->onBoundsChanged = [impl = impl_.get()] { impl->boundsChanged(); };
    impl_->context = std::make_unique<CGContextMBS>(width, height, widget->devicePixelRatioF(),
                                                    [impl = impl_.get()](const QImage& picture,
                                                                         const QRect& painted) {
                                                        // The context can outlive the widget; its pictures
                                                        // are then dropped.
                                                        if (impl->widget)
                                                            impl->widget->present(picture, painted);
                                                    });
    return 0;
}

void OverlayWindowMBS::Show() {
    if (impl_->widget) impl_->widget->showAboveParent();
}

void OverlayWindowMBS::Left(int32_t left) {
    if (impl_->widget) impl_->widget->move(left, impl_->widget->y());
}

int32_t OverlayWindowMBS::Left() const {
    return impl_->widget ? impl_->widget->x() : 0;
}

void OverlayWindowMBS::Top(int32_t top) {
    if (impl_->widget) impl_->widget->move(impl_->widget->x(), top);
}

int32_t OverlayWindowMBS::Top() const {
    return impl_->widget ? impl_->widget->y() : 0;
}

int32_t OverlayWindowMBS::Width() const {
    return impl_->widget ? impl_->widget->width() : 0;
}

int32_t OverlayWindowMBS::Height() const {
    return impl_->widget ? impl_->widget->height() : 0;
}

CGContextMBS& OverlayWindowMBS::Context() {
    if (!impl_->context) throw framework::NilObjectException("the overlay has not been created");
    return *impl_->context;
}

}  // namespace kit
