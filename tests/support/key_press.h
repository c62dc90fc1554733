#pragma once
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace support {

// A key pressed and released on that widget.
inline void PressKey(QWidget* target, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

}  // namespace support
