#include "framework/folder_item.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "framework/text_streams.h"

namespace framework {
namespace {

// Missing folders are made private to the user, as the XDG base directory rules ask; folders that
// exist keep their mode.
void makeFolders(const std::string& folder) {
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        ::mkdir(folder.substr(0, slash).c_str(), 0700);
        if (slash == std::string::npos) return;
    }
}

// Writing through a symbolic link replaces the file it points to and keeps the link.
std::string resolved(const std::string& path) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return path;
    std::string target = real;
    std::free(real);
    return target;
}

}  // namespace

FolderItem::FolderItem(std::string path) : path_(std::move(path)) {}

FolderItem FolderItem::Child(const std::string& name) const {
    if (!path_.empty() && path_.back() == '/') return FolderItem(path_ + name);
    return FolderItem(path_ + '/' + name);
}

bool FolderItem::Exists() const {
    struct stat info {};
    return ::stat(path_.c_str(), &info) == 0;
}

bool FolderItem::Delete() const {
    return std::remove(path_.c_str()) == 0;
}

std::unique_ptr<TextInputStream> FolderItem::OpenAsTextFile() const {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    // Only a regular file is sure to end: a pipe or a device in its place could block or run on.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    std::FILE* file = ::fdopen(fd, "r");
    if (!file) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<TextInputStream>(new TextInputStream(file));
}

std::unique_ptr<TextOutputStream> FolderItem::CreateTextFile() const {
    const std::string target = resolved(path_);
    const size_t slash = target.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    // Beside the target, so that the rename at Close stays on one file system.
    std::string temporary = folder + "/." + name + ".XXXXXX";
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        makeFolders(folder);
        temporary.replace(temporary.size() - 6, 6, "XXXXXX");
        fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    }
    if (fd < 0) return nullptr;
    return std::unique_ptr<TextOutputStream>(new TextOutputStream(target, temporary, fd));
}

}  // namespace framework
