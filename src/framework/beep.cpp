/*
 * Sounds the desktop's alert unless a replacement function is installed, which then runs instead.
 */
#include <QApplication>

#include "framework/alerts.h"
#include "framework/desktop_seams.h"

namespace framework {

namespace {
// Being a function-local static, it is constructed before its first use.
std::function<void()>& installedBeeper() {
    static std::function<void()> installed;
    return installed;
}
}  // namespace

void SetBeeper(std::function<void()> beeper) { installedBeeper() = std::move(beeper); }

void Beep() {
    if (installedBeeper()) {
        installedBeeper()();
    } else {
        QApplication::beep();
    }
}

}  // namespace framework
