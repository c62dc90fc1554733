/*
 * Keeps the window position in a text file in the preferences folder. loadPrefs has
 * extractDirectives append the file's directives to gDirectives and then picks the position from
 * that list; writePrefs writes the same form back.
 */
#include "prefs/pref_module.h"

#include "framework/text.h"
#include "framework/text_streams.h"

namespace prefModule {
namespace {

std::unique_ptr<framework::FolderItem> prefsFile() {
    const std::unique_ptr<framework::FolderItem> folder = framework::SpecialFolder::Preferences();
    if (!folder) return nullptr;
    return std::make_unique<framework::FolderItem>(folder->Child("orvak.txt"));
}

}  // namespace

bool extractDirectives(const framework::FolderItem* entry) {
    using namespace framework;
    if (!entry) return false;
    const std::unique_ptr<TextInputStream> stream = entry->OpenAsTextFile();
    if (!stream) return false;
    while (!stream->EndOfFile()) {
        const std::string line = stream->ReadLine();
        const std::string first = Mid(line, 1, 1);
        // Directives stand at the head of the file: an empty line or other text ends the reading,
        // while a line with an apostrophe is skipped.
        if (first != "#" && first != "'") break;
        if (first == "'") continue;
        const int32_t blank = InStr(line, " ");
        if (blank == 0) continue;
        gDirectives.push_back(std::make_unique<directiveClass>());
        // Positions count from 1. In "#Window1Position 150,200" the blank is at 17, so the name is
        // the 15 characters from 2 and the text starts at 18.
        gDirectives.back()->name = Lowercase(Mid(line, 2, blank - 2));
        gDirectives.back()->text = Mid(line, blank + 1);
    }
    stream->Close();
    return true;
}

void loadPrefs() {
    using namespace framework;
    const std::unique_ptr<FolderItem> entry = prefsFile();
    if (!extractDirectives(entry.get())) {
        // Used only when the file cannot be read; a file without a position line leaves both
        // values as they were.
        Window1Top = 150;
        Window1Left = 150;
        return;
    }
    // Entry 0 is the empty slot that releaseModuleData also leaves, so reading starts at 1.
    for (size_t i = 1; i < gDirectives.size(); ++i) {
        const directiveClass& directive = *gDirectives[i];
        if (!StringEquals(directive.name, "Window1Position")) continue;
        // Chr(44) is the comma; top comes first, as writePrefs puts it. A later position line
        // overrides an earlier one.
        Window1Top = ToInt32(Val(NthField(directive.text, Chr(44), 1)));
        Window1Left = ToInt32(Val(NthField(directive.text, Chr(44), 2)));
    }
}

void writePrefs(int32_t top, int32_t left) {
    using namespace framework;
    const std::unique_ptr<FolderItem> entry = prefsFile();
    if (!entry) return;
    const std::unique_ptr<TextOutputStream> stream = entry->CreateTextFile();
    if (!stream) return;
    stream->WriteLine("#Window1Position " + Str(top, "") + Chr(44) + Str(left, ""));
    // A failed save leaves the earlier file; the user is not told.
    stream->Close();
}

void releaseModuleData() {
    // One null entry remains, so that new directives again begin at index 1.
    gDirectives = std::vector<std::unique_ptr<directiveClass>>(1);
    Window1Top = 0;
    Window1Left = 0;
}

}  // namespace prefModule
