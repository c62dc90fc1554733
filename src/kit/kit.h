#pragma once

namespace kit {

// Makes the kit ready before the application object exists: installs the real text engine unless
// one has been installed already.
void Initialize();

}  // namespace kit
