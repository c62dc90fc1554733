#include "app/window1.h"
#include "prefs/pref_module.h"

// Apart from the rest of the module, so that the file handling can be built and tested without
// the main window.
void prefModule::savePrefs() {
    writePrefs(Window1::instance().Top(), Window1::instance().Left());
}
