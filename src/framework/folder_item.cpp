/*
 * Wraps a path and hands out text streams for it. The path is plain text until a method asks the
 * system, so an answer holds only for that moment. Reading opens the file itself, while writing
 * goes to a temporary file that the output stream receives together with its target.
 */
#include "framework/folder_item.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <utility>

#include "framework/replacement_file.h"
#include "framework/text_streams.h"

namespace framework {

FolderItem::FolderItem(std::string path) : path_(std::move(path)) {}

FolderItem FolderItem::Child(const std::string& name) const {
    if (!path_.empty() && path_.back() == '/') return FolderItem(path_ + name);
    return FolderItem(path_ + '/' + name);
}

bool FolderItem::Exists() const {
    struct stat info {};
    // stat follows symbolic links, so a link whose target is gone counts as missing.
    return ::stat(path_.c_str(), &info) == 0;
}

bool FolderItem::Delete() const {
    return std::remove(path_.c_str()) == 0;
}

std::unique_ptr<TextInputStream> FolderItem::OpenAsTextFile() const {
    // Without O_NONBLOCK, opening a pipe that has no writer would hang here, before fstat could
    // reject it.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    // Only a regular file is sure to end: a pipe or a device in its place could block or run on.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    // On success the FILE owns the descriptor, so only the failure branch closes it.
    std::FILE* file = ::fdopen(fd, "r");
    if (!file) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<TextInputStream>(new TextInputStream(file));
}

std::unique_ptr<TextOutputStream> FolderItem::CreateTextFile() const {
    const std::optional<std::string> target = detail::ReplacedFile(path_);
    if (!target) return nullptr;
    const std::optional<detail::Replacement> replacement = detail::CreateReplacement(*target);
    if (!replacement) return nullptr;
    return std::unique_ptr<TextOutputStream>(
        new TextOutputStream(*target, replacement->temporary, replacement->fd));
}

}  // namespace framework
