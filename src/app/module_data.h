#pragma once

// Releases the program's module data after the event loop has ended, in the order the shutdown
// needs: the directives, the overlay, the shown line, the two decks, then the menu bar.
void ReleaseModuleData();
