#pragma once
#include <QWidget>

#include "framework/window.h"

namespace framework::detail {

// A window's top-level widget: hands its events to the window.
class WindowWidget : public QWidget {
public:
    explicit WindowWidget(Window::Impl& window);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Window::Impl& window_;
};

}  // namespace framework::detail
