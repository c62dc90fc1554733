#pragma once

namespace framework::detail {

// True while a handler of the system's code runs, modal loops inside it included.
bool InsideHandler();
// Called by Guarded when the outermost handler has returned; defined by the window registry,
// which holds back destroying closed windows until then.
void HandlersFinished();

}  // namespace framework::detail
