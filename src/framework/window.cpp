/*
 * Manages a window whose position and size are those of its content area, with any menu bar drawn
 * inside the window placed above it. Setters store a wish in Impl and then call relayout or
 * applyWindowFlags, which work out the top-level widget's state afresh from the stored values. The
 * state goes from Open through Closing to Closed, and the opening steps, Show and move reports
 * take effect only while it is Open. Constructor, separate from the C++ constructor, runs those
 * opening steps, and program handlers are called through Guarded.
 */
#include "framework/window.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "framework/guard.h"
#include "framework/menu_bar_builder.h"
#include "framework/push_button.h"
#include "framework/qt_conversions.h"
#include "framework/screen_fit.h"
#include "framework/window_impl.h"
#include "framework/window_registry.h"
#include "framework/window_widget.h"

namespace framework {

Window::Impl::Impl(Window& window)
    : owner(window),
      top(std::make_unique<detail::WindowWidget>(*this)),
      content(new QWidget(top.get())) {
    applyWindowFlags();
    relayout();
}

Window::Impl::~Impl() = default;

QPoint Window::Impl::contentPosition() const {
    // With the top widget at y = 50 and a menu bar 24 high, the content is at y = 74.
    // moveContentTo subtracts the same height again.
    return top->geometry().topLeft() + QPoint(0, menuBarHeight);
}

void Window::Impl::moveContentTo(QPoint position) {
    // geometry() and setGeometry() leave the window manager's frame out; pos() and move() do not.
    top->setGeometry(QRect(detail::WithinReach(position) - QPoint(0, menuBarHeight), top->size()));
}

bool Window::Impl::bringOntoScreen() {
    // Qt sets WA_Moved once a position has been given; without it the desktop chooses the place
    // and there is nothing to correct.
    if (!top->testAttribute(Qt::WA_Moved)) return false;
    QVector<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screens.push_back(screen->availableGeometry());
    }
    // The desktop's own frame is left out: it is not known before the window is first shown, and
    // a window manager keeps it on the screen itself.
    const QRect whole = top->geometry();
    const QPoint onScreen = detail::OnScreens(whole, screens);
    if (onScreen == whole.topLeft()) return false;
    top->setGeometry(QRect(onScreen, whole.size()));
    return true;
}

void Window::Impl::relayout() {
    // Must be read before menuBarHeight changes. It holds the content still: with content at y =
    // 74, adding a bar 24 high moves the top widget to y = 50.
    const QPoint position = contentPosition();
    menuBarHeight = 0;
    // A native menu bar is shown outside the window and takes no height from it.
    if (menuBar && !menuBar->isNativeMenuBar()) {
        menuBarHeight = std::max(menuBar->heightForWidth(contentSize.width()),
                                 menuBar->sizeHint().height());
    }
    const QSize outer(contentSize.width(), contentSize.height() + menuBarHeight);
    if (resizeable) {
        // Lifts the limits an earlier setFixedSize left, which would otherwise hold the window at
        // its old size.
        top->setMinimumSize(0, 0);
        top->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        top->setFixedSize(outer);
    }
    // A window never placed keeps the desktop's placement until it is shown.
    if (top->testAttribute(Qt::WA_Moved) || top->isVisible()) {
        top->setGeometry(QRect(position - QPoint(0, menuBarHeight), outer));
    } else {
        top->resize(outer);
    }
    placeChildren();
}

void Window::Impl::placeChildren() {
    if (menuBar) menuBar->setGeometry(0, 0, top->width(), menuBarHeight);
    content->setGeometry(0, menuBarHeight, contentSize.width(), contentSize.height());
}

void Window::Impl::applyWindowFlags() {
    Qt::WindowFlags flags = frame == FrameMovableModal ? Qt::Dialog : Qt::Window;
    // CustomizeWindowHint turns off the default title bar buttons, so that just the ones added
    // below are asked for.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeButton) flags |= Qt::WindowCloseButtonHint;
    if (minimizeButton) flags |= Qt::WindowMinimizeButtonHint;
    if (maximizeButton) flags |= Qt::WindowMaximizeButtonHint;
    // setWindowFlags hides the window, so its visibility is noted first and restored at the end.
    const bool visible = top->isVisible();
    top->setWindowFlags(flags);
    // The movable modal kind leaves the focus where it is, so that its opener may hand it on.
    top->setAttribute(Qt::WA_ShowWithoutActivating, frame == FrameMovableModal);
    if (visible) top->show();
}

void Window::Impl::setTabIndex(QWidget* widget, int32_t index) {
    const auto known = std::find_if(tabIndices.begin(), tabIndices.end(),
                                    [&](const auto& entry) { return entry.first == widget; });
    if (known != tabIndices.end()) {
        known->second = index;
    } else {
        tabIndices.emplace_back(widget, index);
    }
    // Widgets with equal indices keep the order they already had in the list.
    std::stable_sort(tabIndices.begin(), tabIndices.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    // setTabOrder links one pair at a time, so the chain is built from the front: first to second,
    // then second to third.
    for (size_t i = 1; i < tabIndices.size(); ++i) {
        QWidget::setTabOrder(tabIndices[i - 1].first, tabIndices[i].first);
    }
}

// Records the starting point, so that a later moved() at this same place reports nothing.
void Window::Impl::shown() { reportedPosition = contentPosition(); }

void Window::Impl::moved() {
    if (state != State::Open || !top->isVisible()) return;
    const QPoint position = contentPosition();
    if (reportedPosition == position) return;
    // Stored before the handler runs, so that a move made inside it is compared with the new
    // position and not the old one.
    reportedPosition = position;
    Guarded("window Moved", [this] { owner.Event_Moved(); });
}

void Window::Impl::resized() {
    // The user can change only a resizeable window, so only then is the wish taken from the
    // widget: 324 high with a bar of 24 leaves 300 for the content. A fixed window keeps the size
    // asked for.
    if (resizeable) contentSize = QSize(top->width(), std::max(0, top->height() - menuBarHeight));
    placeChildren();
}

bool Window::Impl::pressButtonForKey(int key) {
    const bool accept = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!accept && key != Qt::Key_Escape) return false;
    // Return and Enter look for a Default button, Escape for a Cancel one. The first match in the
    // order of adoption wins, and the loop is left right after Push, which may run program code.
    for (const auto& control : controls) {
        auto* button = dynamic_cast<PushButton*>(control.get());
        if (button && (accept ? button->Default() : button->Cancel())) {
            button->Push();
            return true;
        }
    }
    return false;
}

Window::Window() : impl_(std::make_unique<Impl>(*this)) { detail::WindowMade(*this); }

Window::~Window() {
    // Close makes this call as well; it's repeated here for a window destroyed without having been
    // closed.
    detail::WindowGone(*this);
    // Controls go first: their widgets and callbacks belong to this window.
    impl_->controls.clear();
}

void Window::Constructor() {
    const auto step = [this](const char* what, auto&& run) {
        // Tested anew for each step, since a handler may close the window, and the remaining steps
        // must then be skipped.
        if (impl_->state == Impl::State::Open) Guarded(what, run);
    };
    step("window Layout", [this] { Layout(); });
    step("window CreateControls", [this] { CreateControls(); });
    // Counts by index because a handler may adopt more controls: that can move the vector's
    // storage, which would break an iterator, and the new ones are reached too. The control itself
    // stays put, being held by pointer.
    for (size_t i = 0; i < impl_->controls.size(); ++i) {
        Control& control = *impl_->controls[i];
        step("control Open", [&control] { control.RaiseOpen(); });
    }
    step("window Open", [this] { Event_Open(); });
}

void Window::Title(const std::string& title) {
    impl_->top->setWindowTitle(detail::toQString(title));
}
std::string Window::Title() const { return detail::toStdString(impl_->top->windowTitle()); }

void Window::Frame(int32_t kind) {
    impl_->frame = kind;
    impl_->applyWindowFlags();
}

void Window::Width(int32_t width) {
    // A negative width counts as 0; relayout then applies the new size around the same content
    // position.
    impl_->contentSize.setWidth(std::max(0, width));
    impl_->relayout();
}
int32_t Window::Width() const { return impl_->content->width(); }

void Window::Height(int32_t height) {
    impl_->contentSize.setHeight(std::max(0, height));
    impl_->relayout();
}
int32_t Window::Height() const { return impl_->content->height(); }

void Window::Left(int32_t left) { impl_->moveContentTo(QPoint(left, Top())); }
int32_t Window::Left() const { return impl_->contentPosition().x(); }
void Window::Top(int32_t top) { impl_->moveContentTo(QPoint(Left(), top)); }
int32_t Window::Top() const { return impl_->contentPosition().y(); }

void Window::CloseButton(bool on) {
    impl_->closeButton = on;
    impl_->applyWindowFlags();
}

void Window::MinimizeButton(bool on) {
    impl_->minimizeButton = on;
    impl_->applyWindowFlags();
}

void Window::MaximizeButton(bool on) {
    impl_->maximizeButton = on;
    impl_->applyWindowFlags();
}

void Window::Resizeable(bool on) {
    impl_->resizeable = on;
    impl_->relayout();
}

void Window::MenuBar(framework::MenuBar& bar) {
    // Only the widget built from the previous menu is deleted, not the menu itself. The new bar is
    // kept by address, so it must outlive its use here.
    delete impl_->menuBar;
    impl_->menuTree = &bar;
    impl_->menuBar = detail::BuildMenuBar(bar, impl_->top.get());
    impl_->menuBar->show();
    impl_->relayout();
}

framework::MenuBar* Window::MenuBar() const { return impl_->menuTree; }

void Window::Show() {
    if (impl_->state != Impl::State::Open) return;
    if (impl_->top->isVisible()) {
        impl_->top->raise();
        return;
    }
    // Taken before bringOntoScreen changes the geometry, to serve as the old position in the
    // comparison moved() makes.
    const QPoint placed = impl_->contentPosition();
    const bool broughtBack = impl_->bringOntoScreen();
    impl_->top->show();
    if (broughtBack) {
        // Seen from the program, which put it at the place asked for, the window has moved.
        impl_->reportedPosition = placed;
        // Has to follow show(), because moved() ignores a hidden window.
        impl_->moved();
    }
}

void Window::Close() {
    if (impl_->state != Impl::State::Open) return;
    // Set before the handler runs, so that a Close or Show called from inside it returns at once.
    impl_->state = Impl::State::Closing;
    Guarded("window Close", [this] { Event_Close(); });
    detail::WindowGone(*this);
    for (const auto& control : impl_->controls) {
        Guarded("control WindowClosing", [&control] { control->WindowClosing(); });
    }
    impl_->top->hide();
    impl_->state = Impl::State::Closed;
    // Close may be called from one of this window's own handlers, which still has to return, so
    // the object isn't deleted on the spot.
    detail::DestroyLater(*this);
}

bool Window::IsClosed() const { return impl_->state == Impl::State::Closed; }

void Window::SetFocus() {
    impl_->top->raise();
    impl_->top->activateWindow();
}

void Window::adoptControl(std::unique_ptr<Control> control) {
    // The window owns the control from here on. The order of adoption is also the order in which
    // controls are opened, searched for a key and told of closing.
    impl_->controls.push_back(std::move(control));
}

Control* Window::findControl(const std::string& name) const {
    for (const auto& control : impl_->controls) {
        // With duplicate names the first adopted is found. The pointer returned stays owned by the
        // window.
        if (control->Name() == name) return control.get();
    }
    return nullptr;
}

}  // namespace framework
