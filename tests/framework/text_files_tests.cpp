/*
 * Exercises the text file streams, file items and the preferences folder against real files in a
 * temporary directory. Reading is checked by splitting raw bytes into lines. Writing is checked as
 * a replacement in one step: CreateTextFile starts a temporary file, WriteLine fills it, and only
 * a successful Close puts it in place of the old file. Many tests therefore list the directory as
 * well as the target, to show that no temporary file stays behind.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "framework/folder_item.h"
#include "framework/scoped_env.h"
#include "framework/text_streams.h"

using namespace framework;
using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

// QTemporaryDir gives each test its own folder and deletes it with its contents when the fixture
// is destroyed.
class TextFiles : public ::testing::Test {
protected:
    std::string path(const std::string& name) const {
        return dir_.filePath(name.c_str()).toStdString();
    }

    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the caller goes on. Binary mode keeps line endings as given.
    void writeBytes(const std::string& name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }

    // A missing file gives the same empty string as an empty one, so compare with entries() where
    // the difference matters.
    std::string readBytes(const std::string& name) const {
        std::ostringstream bytes;
        bytes << std::ifstream(path(name), std::ios::binary).rdbuf();
        return bytes.str();
    }

    std::vector<std::string> readLines(const std::string& name) const {
        std::vector<std::string> lines;
        const std::unique_ptr<TextInputStream> stream = FolderItem(path(name)).OpenAsTextFile();
        // ASSERT_NE cannot be used in a function that returns a value, hence the separate return
        // on null.
        EXPECT_NE(stream, nullptr);
        if (!stream) return lines;
        while (!stream->EndOfFile()) lines.push_back(stream->ReadLine());
        return lines;
    }

    // Everything in the folder, so that a leftover temporary file shows.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_.path().toStdString())) {
            names.push_back(entry.path().filename().string());
        }
        // A directory iterator promises no order, so the names are sorted to be comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

    QTemporaryDir dir_;
};

using Lines = std::vector<std::string>;

TEST_F(TextFiles, ReadsEveryLineEnding) {
    // LF, CR and CRLF each end a line, but LF followed by CR is two endings: "a\n\rb" gives "a",
    // "" and "b". An ending at the very end of the file adds no empty line. One byte order mark is
    // dropped at the start of the file only; a second one, a partial one or one on a later line
    // stays as text. Some literals are split because a hex escape would otherwise swallow the
    // following letter b.
    const struct {
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\n", {"one"}},
        {"one\ntwo\r\nthree\rfour", {"one", "two", "three", "four"}},
        {"a\r", {"a"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"\n\n", {"", ""}},
        {"\r\n\r\n", {"", ""}},
        {"a\n\rb", {"a", "", "b"}},
        {"\xEF\xBB\xBF#one\ntwo", {"#one", "two"}},
        {"\xEF\xBB\xBF", {}},
        {"\xEF\xBB\xBF\xEF\xBB\xBFx", {"\xEF\xBB\xBFx"}},
        {"\xEF\xBB#", {"\xEF\xBB#"}},
        {"a\n\xEF\xBB\xBF"
         "b",
         {"a",
          "\xEF\xBB\xBF"
          "b"}},
    };
    for (const auto& c : cases) {
        writeBytes("in.txt", c.bytes);
        EXPECT_EQ(readLines("in.txt"), c.lines) << c.bytes;
    }
}

TEST_F(TextFiles, ReadsAnyBytesAndLongLines) {
    // The s suffix keeps the zero byte inside the string; without it the text would end there. The
    // other odd bytes are not valid UTF-8 and must come back unchanged.
    const std::string odd = "#x \0\xFF\xC3(\x80 end"s;
    // One line of 1,048,576 characters, so that a fixed-size line buffer would show.
    const std::string longLine(1 << 20, '#');
    writeBytes("in.txt", odd + "\n" + longLine + "\r\nlast");
    EXPECT_EQ(readLines("in.txt"), (Lines{odd, longLine, "last"}));
}

TEST_F(TextFiles, OpensOnlyRegularFiles) {
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    fs::create_directory(path("folder"));
    // A pipe with no writer would block the open or the first read for ever.
    for (const char* name : {"missing", "folder", "fifo"}) {
        EXPECT_EQ(FolderItem(path(name)).OpenAsTextFile(), nullptr) << name;
    }
}

TEST_F(TextFiles, ExistsAndDelete) {
    const FolderItem file(path("f.txt"));
    EXPECT_FALSE(file.Exists());
    EXPECT_FALSE(file.Delete());
    writeBytes("f.txt", "x");
    EXPECT_TRUE(file.Exists());
    EXPECT_TRUE(file.Delete());
    EXPECT_FALSE(file.Exists());
    // A folder path that already ends in a slash must not get a second one.
    EXPECT_EQ(FolderItem(dir_.path().toStdString() + "/").Child("f.txt").Path(), path("f.txt"));
}

TEST_F(TextFiles, CreateTextFileReplacesTheOldFileWhole) {
    writeBytes("out.txt", "old one\nold two\n");
    std::unique_ptr<TextOutputStream> stream = FolderItem(path("out.txt")).CreateTextFile();
    ASSERT_NE(stream, nullptr);
    stream->WriteLine("first");
    stream->WriteLine("");
    EXPECT_EQ(readBytes("out.txt"), "old one\nold two\n");  // untouched until closed
    EXPECT_TRUE(stream->Close());
    EXPECT_EQ(readBytes("out.txt"), "first\n\n");
    EXPECT_EQ(entries(), Lines{"out.txt"});
    // A stream can be closed successfully once; a further Close reports failure.
    EXPECT_FALSE(stream->Close());
}

TEST_F(TextFiles, AStreamNotClosedLeavesTheOldFile) {
    writeBytes("out.txt", "old\n");
    // The stream is a temporary that dies at the end of this statement without Close, so its
    // destructor must discard the new text and its temporary file.
    FolderItem(path("out.txt")).CreateTextFile()->WriteLine("new");
    EXPECT_EQ(readBytes("out.txt"), "old\n");
    EXPECT_EQ(entries(), Lines{"out.txt"});
}

TEST_F(TextFiles, CreateTextFileMakesMissingFoldersPrivate) {
    // The chmod that follows sets the mode exactly, since the umask may have taken bits from the
    // new folder.
    fs::create_directory(path("kept"));
    ::chmod(path("kept").c_str(), 0755);
    std::unique_ptr<TextOutputStream> stream =
        FolderItem(path("kept/new/deeper/out.txt")).CreateTextFile();
    ASSERT_NE(stream, nullptr);
    stream->WriteLine("x");
    EXPECT_TRUE(stream->Close());
    EXPECT_EQ(readBytes("kept/new/deeper/out.txt"), "x\n");
    // The mask 07777 drops the file type from st_mode and leaves the permission bits.
    const auto mode = [&](const char* name) {
        struct stat info {};
        ::stat(path(name).c_str(), &info);
        return info.st_mode & 07777;
    };
    EXPECT_EQ(mode("kept"), 0755u);
    EXPECT_EQ(mode("kept/new"), 0700u);
    EXPECT_EQ(mode("kept/new/deeper"), 0700u);
}

// Through a link the file it points to is written, also when it does not exist yet; the link
// stays, and the temporary file lay beside the written file.
TEST_F(TextFiles, WritingThroughALinkKeepsTheLink) {
    // A target starting with "@/" becomes a full path in the case's own folder; others are stored
    // as written and are resolved from the folder that holds the link. In the chain, link.txt
    // leads to sub/hop, whose "../real.txt" leads back up to real.txt beside link.txt.
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // link, where it points
        std::string written;
        bool existed;
    } cases[] = {
        {"absolute", {{"link.txt", "@/real.txt"}}, "real.txt", true},
        {"relative", {{"link.txt", "real.txt"}}, "real.txt", true},
        {"dangling", {{"link.txt", "real.txt"}}, "real.txt", false},
        {"dangling into a folder", {{"link.txt", "sub/real.txt"}}, "sub/real.txt", false},
        {"dangling, relative to the link's folder",
         {{"sub/link.txt", "../other/real.txt"}},
         "other/real.txt",
         false},
        {"a chain", {{"link.txt", "sub/hop"}, {"sub/hop", "../real.txt"}}, "real.txt", true},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case gets its own root, case1/ to case6/, so links of one case cannot meet files of
        // another.
        const std::string root = "case" + std::to_string(++n) + "/";
        fs::create_directories(path(root + "sub"));
        fs::create_directories(path(root + "other"));
        if (c.existed) writeBytes(root + c.written, "old\n");
        for (const auto& [link, to] : c.links) {
            fs::create_symlink(to.front() == '@' ? path(root + to.substr(2)) : to,
                               path(root + link));
        }
        // The first link is the one written through; a further one is a hop on the way.
        const std::string link = root + c.links.front().first;
        std::unique_ptr<TextOutputStream> stream = FolderItem(path(link)).CreateTextFile();
        ASSERT_NE(stream, nullptr) << c.name;
        stream->WriteLine("new");
        EXPECT_TRUE(stream->Close()) << c.name;
        for (const auto& entry : c.links) {
            EXPECT_TRUE(fs::is_symlink(path(root + entry.first))) << c.name;
        }
        EXPECT_EQ(readBytes(root + c.written), "new\n") << c.name;
        // A hidden name in any of the three folders would be a temporary file left after Close.
        for (const char* folder : {"", "sub", "other"}) {
            for (const auto& entry : fs::directory_iterator(path(root + folder))) {
                EXPECT_NE(entry.path().filename().string().front(), '.') << c.name << ": " << entry;
            }
        }
    }
}

TEST_F(TextFiles, LinksThatLoopGiveNoFile) {
    // The links point at each other, so following them never reaches a file.
    fs::create_symlink("b", path("a"));
    fs::create_symlink("a", path("b"));
    EXPECT_EQ(FolderItem(path("a")).CreateTextFile(), nullptr);
    EXPECT_TRUE(fs::is_symlink(path("a")));
}

// An old file keeps its permission bits whatever the umask; a new one gets 0666 less the umask.
TEST_F(TextFiles, ReplacingKeepsThePermissionBits) {
    // No old mode means a new file: 0666 less umask 022 is 0644, less 077 is 0600. With an old
    // file the umask has no say, so 0644 stays 0644 even under 077.
    const struct {
        std::optional<mode_t> old;
        mode_t umask;
        mode_t mode;
    } cases[] = {
        {0644, 077, 0644},       {0600, 022, 0600},         {0666, 022, 0666},
        {0640, 0, 0640},         {std::nullopt, 022, 0644}, {std::nullopt, 077, 0600},
        {std::nullopt, 0, 0666},
    };
    for (const auto& c : cases) {
        fs::remove(path("out.txt"));
        if (c.old) {
            writeBytes("out.txt", "old\n");
            // Creating the file was subject to the umask, so the wanted mode is set explicitly.
            ASSERT_EQ(::chmod(path("out.txt").c_str(), *c.old), 0);
        }
        // The umask belongs to the whole process. It is changed just around CreateTextFile and put
        // back before an assertion can leave the test; Close already runs under the former one.
        const mode_t before = ::umask(c.umask);
        std::unique_ptr<TextOutputStream> stream = FolderItem(path("out.txt")).CreateTextFile();
        ::umask(before);
        ASSERT_NE(stream, nullptr);
        stream->WriteLine("new");
        EXPECT_TRUE(stream->Close());
        struct stat info {};
        ASSERT_EQ(::stat(path("out.txt").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.mode) << std::oct << c.old.value_or(0) << " " << c.umask;
    }
}

// What a killed save left goes at the next one; nothing else, and no temporary file that a save
// under way holds.
TEST_F(TextFiles, ASaveRemovesTheTemporaryFilesThatKilledSavesLeft) {
    // A leftover is a dot, the target's name, ".saving-" and exactly eight letters or digits.
    const Lines leftovers = {".out.txt.saving-AbCd1234", ".out.txt.saving-00000000"};
    // Near misses that must survive: seven or nine characters, a "!" among them, no leading dot,
    // another target's name and a different pattern. The last two names match the pattern but are
    // a locked file and a folder.
    const Lines kept = {
        ".out.txt.saving-AbCd123",  ".out.txt.saving-AbCd12345",  ".out.txt.saving-AbCd123!",
        "out.txt.saving-AbCd1234",  ".other.txt.saving-AbCd1234", ".out.txt.XXXXXX",
        ".out.txt.saving-held0000", ".out.txt.saving-folder00",
    };
    for (const auto& name : leftovers) writeBytes(name, "half a save");
    for (const auto& name : kept) writeBytes(name, "keep me");
    // The loop above made this name a file; it has to be a folder for its case.
    fs::remove(path(".out.txt.saving-folder00"));
    fs::create_directory(path(".out.txt.saving-folder00"));
    // A flock lock belongs to the open file description, so a second open of the file conflicts
    // with it even within one process. This descriptor therefore acts as another save in progress.
    const int held = ::open(path(".out.txt.saving-held0000").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    std::unique_ptr<TextOutputStream> stream = FolderItem(path("out.txt")).CreateTextFile();
    ASSERT_NE(stream, nullptr);
    stream->WriteLine("new");
    EXPECT_TRUE(stream->Close());
    ::close(held);

    Lines expected = kept;
    expected.push_back("out.txt");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries(), expected);
}

// Root may write anywhere, so a folder that cannot be made is shown by a file in its way.
TEST_F(TextFiles, NoFileWhereAFolderOfThePathIsAFile) {
    writeBytes("plain", "in the way\n");
    // Here a folder would have to be made below a file; on the next line the file is itself the
    // direct parent.
    EXPECT_EQ(FolderItem(path("plain/sub/out.txt")).CreateTextFile(), nullptr);
    EXPECT_EQ(FolderItem(path("plain/out.txt")).CreateTextFile(), nullptr);
    EXPECT_EQ(readBytes("plain"), "in the way\n");
}

TEST_F(TextFiles, AFullDiskLeavesTheOldFile) {
    writeBytes("out.txt", "old\n");
    // The size limit and the ignored signal apply to a whole process, so a child takes them on and
    // reports through its exit code.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Past the size limit write fails with EFBIG instead of raising SIGXFSZ.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{16, 16};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::unique_ptr<TextOutputStream> stream = FolderItem(path("out.txt")).CreateTextFile();
        // _exit runs no destructors. A normal return would destroy the child's copy of the fixture
        // and delete the folder that the parent still checks.
        if (!stream) ::_exit(2);
        // The 100 characters exceed the 16-byte limit. Whether the write fails here or when
        // buffered text is flushed, Close must return false.
        stream->WriteLine(std::string(100, 'x'));
        stream->WriteLine("more");
        ::_exit(stream->Close() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Rules out a child killed by a signal, whose exit code would mean nothing.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: Close reported success; 2: no stream";
    EXPECT_EQ(readBytes("out.txt"), "old\n");
    // As the child skipped its destructors, the failed Close itself must leave no temporary file.
    EXPECT_EQ(entries(), Lines{"out.txt"});
}

TEST(SpecialFolderPreferences, FollowsXdgConfigHomeElseHome) {
    // An absolute XDG_CONFIG_HOME is taken as it stands, trailing slash included. Unset, empty or
    // relative, it gives way to HOME plus "/.config", where "/home/u/" gets no double slash. HOME
    // must be absolute too, or there is no folder.
    const struct {
        std::optional<std::string> config;
        std::optional<std::string> home;
        std::optional<std::string> folder;
    } cases[] = {
        {"/cfg", "/home/u", "/cfg"},
        {"/cfg/", std::nullopt, "/cfg/"},
        {std::nullopt, "/home/u", "/home/u/.config"},
        {"", "/home/u", "/home/u/.config"},
        {"relative/cfg", "/home/u/", "/home/u/.config"},
        {std::nullopt, std::nullopt, std::nullopt},
        {"", "", std::nullopt},
        {"relative", "relative", std::nullopt},
    };
    for (const auto& c : cases) {
        // Both variables are set for one round and put back at its end, so the developer's own
        // settings neither leak in nor get lost.
        const ScopedEnv config("XDG_CONFIG_HOME", c.config);
        const ScopedEnv home("HOME", c.home);
        const std::unique_ptr<FolderItem> folder = SpecialFolder::Preferences();
        EXPECT_EQ(folder ? std::optional(folder->Path()) : std::nullopt, c.folder)
            << c.config.value_or("(unset)") << " " << c.home.value_or("(unset)");
    }
}

}  // namespace
