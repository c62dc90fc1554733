/*
 * Checks how the window position is read from and written to a small text file of "#name text"
 * lines. The module keeps its position and directive list in global state, so the fixture releases
 * that state around each test and points XDG_CONFIG_HOME into a temporary folder. Tests write raw
 * bytes or call writePrefs, then load and compare the position. Two results must be told apart:
 * 150,150 when no file can be read, and 0,0 when a file is read but sets no position.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>

#include "framework/scoped_env.h"
#include "prefs/pref_module.h"

using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

struct Position {
    int32_t top;
    int32_t left;
    bool operator==(const Position&) const = default;
};

// Lets GoogleTest print a position as "top,left" when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Position& p) {
    return out << p.top << "," << p.left;
}

// Each test has its own preferences folder and starts from the module's initial state.
class Prefs : public ::testing::Test {
protected:
    void SetUp() override { prefModule::releaseModuleData(); }
    void TearDown() override { prefModule::releaseModuleData(); }

    // The folder is not created here, so a test starts without one until writeFile or the module
    // makes it.
    std::string folder() const { return dir_.path().toStdString() + "/config"; }
    std::string file() const { return folder() + "/orvak.txt"; }

    void writeFile(const std::string& bytes) const {
        fs::create_directories(folder());
        // Binary mode keeps carriage returns and zero bytes just as the test gives them.
        std::ofstream(file(), std::ios::binary) << bytes;
    }

    std::string readFile() const {
        std::ostringstream bytes;
        bytes << std::ifstream(file(), std::ios::binary).rdbuf();
        return bytes.str();
    }

    // Loading comes first, since the returned position is read from the module's globals.
    static Position loaded() {
        prefModule::loadPrefs();
        return {prefModule::Window1Top, prefModule::Window1Left};
    }

    QTemporaryDir dir_;
    // Uses folder() and therefore dir_, so it must stay declared after dir_.
    ScopedEnv config_{"XDG_CONFIG_HOME", folder()};
};

TEST_F(Prefs, NoFileGivesTheDefaultPosition) {
    EXPECT_EQ(loaded(), (Position{150, 150}));
    // Even without a file the list has one entry, the null one at index 0.
    EXPECT_EQ(prefModule::gDirectives.size(), 1u);
}

TEST_F(Prefs, FileContentsGiveThePosition) {
    // Reading ends at the first line that starts with neither # nor an apostrophe, even an empty
    // one, so "5,6", an empty line and "7,8" give 5,6. Among several positions the last wins. A
    // name with no space after it is passed over, while a name followed by a space and nothing
    // else sets 0,0. Numbers are read as far as they go and cut to whole ones (12abc gives 12, 7.6
    // gives 7), out-of-range values stop at the Int32 limits, and nan and inf give 0.
    const struct {
        std::string contents;
        Position position;
    } cases[] = {
        {"", {0, 0}},
        {"#Window1Position 200,150\n", {200, 150}},
        {"#window1position 200,150", {200, 150}},
        {"#WINDOW1POSITION 200,150\r\n", {200, 150}},
        {"#Window1Position 1,2\n#Window1Position 3,4\n", {3, 4}},
        {"'a comment\n#Window1Position 5,6\n", {5, 6}},
        {"#Window1Position 5,6\r'c\r#other a b\r", {5, 6}},
        {"\n#Window1Position 5,6\n", {0, 0}},
        {" #Window1Position 5,6\n", {0, 0}},
        {"x\n#Window1Position 5,6\n", {0, 0}},
        {"#Window1Position 5,6\n\n#Window1Position 7,8\n", {5, 6}},
        {"#Window1Position\n#Window1Position 5,6\n", {5, 6}},
        {"#Window1Position 5,6\n#Window1Position\n", {5, 6}},
        {"#Window1Position 5,6\n#Window1Position \n", {0, 0}},
        {"#Window1Position 300\n", {300, 0}},
        {"#Window1Position 10,20,30\n", {10, 20}},
        {"#Window1Position ,7\n", {0, 7}},
        {"#Window1Position -40,-1200\n", {-40, -1200}},
        {"#Window1Position  12abc, 7.6\n", {12, 7}},
        {"#Window1Position 1e10,-3e9\n", {kMax, kMin}},
        {"#Window1Position nan,inf\n", {0, 0}},
        {"#Window1Position 1,2\0junk\n"s, {1, 2}},
        {"#Window1Position1,2\n", {0, 0}},
        {"#Window1Position, 1,2\n", {0, 0}},
        {"# 5,6\n", {0, 0}},
        {"\xFF\xFE#\0\x80\n#Window1Position 5,6\n"s, {0, 0}},
        {"#\xFF 1\n#Window1Position 5,6\n", {5, 6}},
        {"\xEF\xBB\xBF#Window1Position 5,6\r\n", {5, 6}},
    };
    for (const auto& c : cases) {
        // Drops the position of the case before, which could otherwise hide a line that sets
        // nothing.
        prefModule::releaseModuleData();
        writeFile(c.contents);
        EXPECT_EQ(loaded(), c.position) << c.contents;
    }
}

TEST_F(Prefs, DirectivesAreKeptInFileOrder) {
    writeFile("#Alpha one two, three\n'comment\n#Beta\n# empty name\n#Gamma \nstop\n#Delta x\n");
    EXPECT_EQ(loaded(), (Position{0, 0}));
    const auto& list = prefModule::gDirectives;
    // The null entry, alpha, the unnamed one and gamma. "#Beta" has no space after its name and is
    // left out, and "stop" ends the reading before "#Delta".
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], nullptr);
    EXPECT_EQ(list[1]->name, "alpha");
    EXPECT_EQ(list[1]->text, "one two, three");
    EXPECT_EQ(list[2]->name, "");
    EXPECT_EQ(list[2]->text, "empty name");
    EXPECT_EQ(list[3]->name, "gamma");
    EXPECT_EQ(list[3]->text, "");
}

TEST_F(Prefs, ExtractDirectivesWithoutAReadableFile) {
    EXPECT_FALSE(prefModule::extractDirectives(nullptr));
    const framework::FolderItem missing(file());
    EXPECT_FALSE(prefModule::extractDirectives(&missing));
    // The path now exists but cannot be read as a file, which must count the same as a missing
    // one.
    fs::create_directories(file());  // a folder named like the file
    EXPECT_FALSE(prefModule::extractDirectives(&missing));
    EXPECT_EQ(loaded(), (Position{150, 150}));
}

TEST_F(Prefs, NoPreferencesFolder) {
    // With both variables unset there is no base from which to find a preferences folder; loading
    // must fall back to the defaults and saving must do nothing.
    const ScopedEnv noConfig("XDG_CONFIG_HOME", std::nullopt);
    const ScopedEnv noHome("HOME", std::nullopt);
    EXPECT_EQ(loaded(), (Position{150, 150}));
    prefModule::writePrefs(1, 2);
    EXPECT_FALSE(fs::exists(file()));
}

TEST_F(Prefs, SavedPositionReadsBack) {
    const Position positions[] = {{200, 150}, {-40, -1200}, {0, 0}, {kMin, kMax}};
    for (const Position p : positions) {
        prefModule::writePrefs(p.top, p.left);
        // Forgets the saved values, so the comparison below can only succeed through the file.
        prefModule::releaseModuleData();
        EXPECT_EQ(loaded(), p);
    }
    // Four saves leave one line, that of the last position, so each save replaces the contents.
    EXPECT_EQ(readFile(),
              "#Window1Position " + std::to_string(kMin) + "," + std::to_string(kMax) + "\n");
}

TEST_F(Prefs, SavingLeavesOnlyTheOneLine) {
    writeFile("'comment\n#Window1Position 1,2\n#other keep me\n\nrest\n");
    ::chmod(file().c_str(), 0644);
    prefModule::writePrefs(200, 150);
    EXPECT_EQ(readFile(), "#Window1Position 200,150\n");
    struct stat info {};
    ASSERT_EQ(::stat(file().c_str(), &info), 0);
    // The mask removes the file type bits and leaves the permissions, which must survive the
    // rewrite.
    EXPECT_EQ(info.st_mode & 07777, 0644u) << "as the user had it";
    // and no temporary file left beside it
    EXPECT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 1);
}

TEST_F(Prefs, SavingMakesAMissingFolder) {
    // Neither the "config" folder nor "deeper" inside it exists yet, so saving has to create two
    // levels.
    const ScopedEnv nested("XDG_CONFIG_HOME", folder() + "/deeper");
    prefModule::writePrefs(7, 8);
    struct stat info {};
    ASSERT_EQ(::stat((folder() + "/deeper").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    EXPECT_EQ(loaded(), (Position{7, 8}));
}

TEST_F(Prefs, AnUnwritableFolderWritesNothing) {
    // A regular file takes the folder's name, so the folder cannot be created.
    std::ofstream(folder()) << "a file where the folder should be\n";
    prefModule::writePrefs(7, 8);  // returns quietly
    EXPECT_TRUE(fs::is_regular_file(folder()));
    EXPECT_EQ(loaded(), (Position{150, 150}));
}

}  // namespace
