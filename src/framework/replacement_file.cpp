#include "framework/replacement_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>

namespace framework::detail {

namespace {

constexpr int kMaxLinks = 40;  // as the kernel's own limit on following links
constexpr size_t kTagLength = 8;
constexpr char kTagCharacters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// ".orvak.txt.saving-" and a tag: hidden, and told from anything a person would name a file.
std::string temporaryPrefix(const std::string& target) {
    return "." + nameOf(target) + ".saving-";
}

bool isOurTemporary(const std::string& name, const std::string& prefix) {
    if (name.size() != prefix.size() + kTagLength || name.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    const std::string_view tag = std::string_view(name).substr(prefix.size());
    return std::all_of(tag.begin(), tag.end(), [](char c) {
        return std::string_view(kTagCharacters).find(c) != std::string_view::npos;
    });
}

// Removes our own leftover temporary files of the target: regular files of ours that no save
// holds locked, that is whose save was killed.
void sweepLeftovers(const std::string& folder, const std::string& prefix) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (!isOurTemporary(entry->d_name, prefix)) continue;
        const int fd = ::openat(dirFd, entry->d_name,
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::unlinkat(dirFd, entry->d_name, 0);
        }
        ::close(fd);
    }
    ::closedir(dir);
}

std::string randomTag() {
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, sizeof kTagCharacters - 2);
    std::string tag(kTagLength, ' ');
    for (char& c : tag) c = kTagCharacters[pick(random)];
    return tag;
}

int openExclusive(const std::string& folder, const std::string& prefix, std::string& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder + "/" + prefix + randomTag();
        // The umask applies here, as to any new file.
        const int fd =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Missing folders are made private to the user, as the XDG base directory rules ask; folders that
// exist keep their mode.
void makeFolders(const std::string& folder) {
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        ::mkdir(folder.substr(0, slash).c_str(), 0700);
        if (slash == std::string::npos) return;
    }
}

}  // namespace

std::optional<std::string> ReplacedFile(const std::string& path) {
    std::string file = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        char target[PATH_MAX];
        const ssize_t length = ::readlink(file.c_str(), target, sizeof target);
        if (length < 0) return file;  // no link: the file itself, or none yet
        if (static_cast<size_t>(length) == sizeof target) return std::nullopt;
        const std::string next(target, static_cast<size_t>(length));
        file = next.front() == '/' ? next : folderOf(file) + "/" + next;
    }
    return std::nullopt;
}

std::optional<Replacement> CreateReplacement(const std::string& target) {
    const std::string folder = folderOf(target);
    const std::string prefix = temporaryPrefix(target);
    sweepLeftovers(folder, prefix);
    std::string temporary;
    int fd = openExclusive(folder, prefix, temporary);
    if (fd < 0 && errno == ENOENT) {
        makeFolders(folder);
        fd = openExclusive(folder, prefix, temporary);
    }
    if (fd < 0) return std::nullopt;
    struct stat old {};
    const bool keepMode = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    if (::flock(fd, LOCK_EX) != 0 || (keepMode && ::fchmod(fd, old.st_mode & 07777) != 0)) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return std::nullopt;
    }
    return Replacement{temporary, fd};
}

}  // namespace framework::detail
