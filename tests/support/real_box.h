#pragma once
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <functional>

namespace support {

// Looks at the real box once it is up, then presses the button with that caption.
inline void AnswerRealBox(const QString& caption, std::function<void(QMessageBox&)> look) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, caption, look] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        look(*box);
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == caption) button->click();
        }
    });
    poll->start(5);
}

}  // namespace support
