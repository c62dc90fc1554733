#include "kit/kit.h"

#include "kit/text_engine.h"

namespace kit {

// Asking for the engine installs the real one when none has been set, e.g. by a test.
void Initialize() {
    CurrentTextEngine();
}

}  // namespace kit
