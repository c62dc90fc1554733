#include <cstdlib>

#include "framework/folder_item.h"

namespace framework::SpecialFolder {

namespace {
// The XDG rules ignore a relative path, and so do we for HOME.
bool isAbsolute(const char* path) {
    return path && path[0] == '/';
}
}  // namespace

std::unique_ptr<FolderItem> Preferences() {
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); isAbsolute(config)) {
        return std::make_unique<FolderItem>(config);
    }
    if (const char* home = std::getenv("HOME"); isAbsolute(home)) {
        return std::make_unique<FolderItem>(FolderItem(home).Child(".config"));
    }
    return nullptr;
}

}  // namespace framework::SpecialFolder
