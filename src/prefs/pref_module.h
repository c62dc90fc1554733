#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/folder_item.h"
#include "prefs/directive_class.h"

// Remembers the main window's position between runs in "orvak.txt" in the preferences folder.
// It shows no message and logs nothing, whatever goes wrong.
namespace prefModule {

// Entry 0 is never filled; the file's directives follow in file order.
inline std::vector<std::unique_ptr<directiveClass>> gDirectives(1);
inline int32_t Window1Top = 0;
inline int32_t Window1Left = 0;

// Reads the file's directives and sets the position: 150, 150 when there is no file to read.
void loadPrefs();
// Writes the main window's current position.
void savePrefs();
// Writes "#Window1Position top,left" as the file's one line, in place of any earlier file.
void writePrefs(int32_t top, int32_t left);
// Appends the directives before the first line that is neither a directive nor a comment. False
// when there is no entry or it cannot be opened for reading.
bool extractDirectives(const framework::FolderItem* entry);
// Back to the state before loading: no directive, position 0, 0.
void releaseModuleData();

}  // namespace prefModule
