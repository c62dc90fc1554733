#pragma once
#include <memory>
#include <string>

namespace framework {

class TextInputStream;
class TextOutputStream;

// A file-system entry, which may or may not exist.
class FolderItem {
public:
    explicit FolderItem(std::string path);

    const std::string& Path() const { return path_; }
    FolderItem Child(const std::string& name) const;
    bool Exists() const;
    bool Delete() const;
    // nullptr when the file is missing, cannot be opened or is not a regular file (a pipe or a
    // device could block or never end).
    std::unique_ptr<TextInputStream> OpenAsTextFile() const;
    // A new text file in place of any old one; nullptr when it cannot be made. The old file is
    // replaced only when the new one has been closed intact, and its permission bits are kept.
    // Missing folders on the way are made, private to the user (0700); through a symbolic link
    // the file it points to is written, whether or not it exists yet.
    std::unique_ptr<TextOutputStream> CreateTextFile() const;

private:
    std::string path_;
};

namespace SpecialFolder {
// The user's preferences folder: $XDG_CONFIG_HOME when it is an absolute path, else
// $HOME/.config; nullptr when neither can be told. The folder need not exist yet.
std::unique_ptr<FolderItem> Preferences();
}  // namespace SpecialFolder

}  // namespace framework
