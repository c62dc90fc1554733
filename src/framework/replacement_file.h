#pragma once
// The temporary file that a save writes before it is renamed over the file it replaces.
#include <optional>
#include <string>

namespace framework::detail {

// The file that writing to the path replaces: at the end of its symbolic links, which stay links,
// whether or not that file exists yet. Nothing when the links loop.
std::optional<std::string> ReplacedFile(const std::string& path);

struct Replacement {
    std::string temporary;
    int fd;
};

// A new temporary file in the same folder as the target, so that the rename stays atomic, with
// the target's permission bits, or those of any new file (0666 less the umask) when there is none
// yet. It stays locked while its fd is open, so that the sweep of another save leaves it alone:
// that sweep removes the temporary files that saves killed before their rename left behind.
// Missing folders on the way are made, private to the user (0700). Nothing when it cannot be made.
std::optional<Replacement> CreateReplacement(const std::string& target);

}  // namespace framework::detail
