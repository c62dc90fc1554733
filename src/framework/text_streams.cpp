/*
 * Reads lines through a C FILE, and writes them through a file descriptor to a temporary file that
 * is renamed into place at the end. A null file_ or a negative fd_ marks a closed stream, on which
 * reads and writes do nothing. WriteLine only records a failure; Close acts on it, and the
 * destructor discards the temporary if Close never ran.
 */
#include "framework/text_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace framework {

TextInputStream::TextInputStream(std::FILE* file) : file_(file) {
    // An editor may begin UTF-8 text with a byte-order mark, which is no part of the first line.
    char start[3];
    // A file shorter than three bytes also lands here; rewind clears the end-of-file mark the
    // short read left.
    if (std::fread(start, 1, sizeof start, file_) != sizeof start ||
        std::memcmp(start, "\xEF\xBB\xBF", sizeof start) != 0) {
        std::rewind(file_);
    }
}

TextInputStream::~TextInputStream() {
    Close();
}

bool TextInputStream::EndOfFile() const {
    if (!file_) return true;
    const int next = std::getc(file_);
    if (next == EOF) return true;
    std::ungetc(next, file_);
    return false;
}

std::string TextInputStream::ReadLine() {
    std::string line;
    if (!file_) return line;
    for (int c = std::getc(file_); c != EOF; c = std::getc(file_)) {
        if (c == '\n') break;
        if (c == '\r') {
            const int next = std::getc(file_);
            // After a lone CR this byte belongs to the next line, so it's put back.
            if (next != '\n' && next != EOF) std::ungetc(next, file_);
            break;
        }
        line += static_cast<char>(c);
    }
    return line;
}

void TextInputStream::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

TextOutputStream::TextOutputStream(std::string target, std::string temporary, int fd)
    : target_(std::move(target)), temporary_(std::move(temporary)), fd_(fd) {}

TextOutputStream::~TextOutputStream() {
    if (fd_ < 0) return;
    ::close(fd_);
    ::unlink(temporary_.c_str());
}

void TextOutputStream::WriteLine(const std::string& line) {
    if (fd_ < 0 || failed_) return;
    const std::string bytes = line + '\n';
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd_, bytes.data() + done, bytes.size() - done);
        // Interrupted before anything was written, so the same bytes are tried again; a partial
        // write just moves done forward.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            failed_ = true;
            return;
        }
        done += static_cast<size_t>(written);
    }
}

bool TextOutputStream::Close() {
    if (fd_ < 0) return false;
    bool intact = !failed_ && ::fsync(fd_) == 0;
    // close stands first so that the descriptor is released even when an earlier step failed.
    intact = ::close(fd_) == 0 && intact;
    fd_ = -1;
    if (intact) intact = ::rename(temporary_.c_str(), target_.c_str()) == 0;
    if (!intact) {
        ::unlink(temporary_.c_str());
        return false;
    }
    // The rename itself lasts through a crash only once the folder is on disk too.
    const size_t slash = target_.find_last_of('/');
    // The slash is kept, so that for "/a" the folder is "/" and not an empty path.
    const std::string folder = slash == std::string::npos ? "." : target_.substr(0, slash + 1);
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}

}  // namespace framework
