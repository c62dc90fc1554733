#include "support/open_windows.h"

#include <QCoreApplication>

#include "framework/native.h"

namespace support {

void CloseAllWindows() {
    while (framework::Window* open = framework::native::firstOpenWindow()) open->Close();
    // The framework destroys closed windows from a posted call.
    QCoreApplication::processEvents();
}

}  // namespace support
