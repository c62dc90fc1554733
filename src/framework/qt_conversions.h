#pragma once
// Between the framework's values and Qt's; for the framework's own sources only.
#include <QColor>
#include <QString>
#include <string>

#include "framework/color.h"

namespace framework::detail {

inline QString toQString(const std::string& text) { return QString::fromStdString(text); }
inline std::string toStdString(const QString& text) { return text.toStdString(); }

// Our alpha counts transparency, Qt's counts opacity.
inline QColor toQColor(Color color) {
    return QColor(color.red, color.green, color.blue, 255 - color.alpha);
}

// Qt reads "&" in captions as a mnemonic marker; ours are shown exactly as written.
inline QString toCaption(const std::string& text) {
    return toQString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}
inline std::string fromCaption(QString caption) {
    return toStdString(caption.replace(QStringLiteral("&&"), QStringLiteral("&")));
}

}  // namespace framework::detail
