#pragma once
#include <cstdio>
#include <memory>
#include <string>

namespace framework {

// Reads lines ended by LF, CRLF or CR, and any bytes between them; a UTF-8 byte-order mark at the
// start of the file is skipped.
class TextInputStream {
public:
    TextInputStream(const TextInputStream&) = delete;
    TextInputStream& operator=(const TextInputStream&) = delete;
    ~TextInputStream();
    // True when no further line can be read (at the end, after an error, or once closed). The
    // name EOF is taken by a macro of <cstdio>.
    bool EndOfFile() const;
    std::string ReadLine();
    void Close();

private:
    friend class FolderItem;
    explicit TextInputStream(std::FILE* file);
    std::FILE* file_;
};

// Writes to a temporary file beside the target, which replaces the target at Close once flushed,
// so the target is always either the old file or the whole new one. A stream destroyed without
// Close leaves the target as it was.
class TextOutputStream {
public:
    TextOutputStream(const TextOutputStream&) = delete;
    TextOutputStream& operator=(const TextOutputStream&) = delete;
    ~TextOutputStream();
    // Writes the line and a line feed; a failure is kept for Close.
    void WriteLine(const std::string& line);
    // Flushes the file to disk and renames it over the target. False when that failed or the
    // stream was closed before; the target is then left as it was and the temporary is removed.
    bool Close();

private:
    friend class FolderItem;
    TextOutputStream(std::string target, std::string temporary, int fd);
    std::string target_;
    std::string temporary_;
    int fd_;
    bool failed_ = false;
};

}  // namespace framework
