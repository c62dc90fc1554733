#include "framework/show_url.h"

#include <QDesktopServices>
#include <QUrl>

#include "framework/desktop_seams.h"
#include "framework/qt_conversions.h"

namespace framework {

namespace {
std::function<void(const std::string&)>& urlOpener() {
    static std::function<void(const std::string&)> installed;
    return installed;
}
}  // namespace

void SetURLOpener(std::function<void(const std::string&)> opener) {
    urlOpener() = std::move(opener);
}

void ShowURL(const std::string& address) {
    if (urlOpener()) {
        urlOpener()(address);
        return;
    }
    const QUrl url(detail::toQString(address), QUrl::StrictMode);
    // Only a whole address with a scheme goes to the desktop; anything else is dropped.
    if (!url.isValid() || url.isRelative()) return;
    QDesktopServices::openUrl(url);
}

}  // namespace framework
