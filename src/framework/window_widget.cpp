/*
 * Routes a top-level widget's events to the window behind it. Show, move and resize go through
 * QWidget first, while a close request is always refused here and left to Close, and a key is
 * offered to the window's buttons before QWidget sees it.
 */
#include "framework/window_widget.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "framework/window_impl.h"

namespace framework::detail {

WindowWidget::WindowWidget(Window::Impl& window) : window_(window) {}

void WindowWidget::closeEvent(QCloseEvent* event) {
    // The close button closes through the framework, which hides the widget itself.
    event->ignore();
    window_.owner.Close();
}

void WindowWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    window_.shown();
}

void WindowWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    window_.moved();
}

void WindowWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    window_.resized();
}

void WindowWidget::keyPressEvent(QKeyEvent* event) {
    if (window_.pressButtonForKey(event->key())) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace framework::detail
