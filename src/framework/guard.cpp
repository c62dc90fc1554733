/*
 * Runs handlers behind a catch-all and counts their nesting, so that a handler started within
 * another does not set off the cleanup meant for the outermost one.
 */
#include "framework/guard.h"

#include <cstdio>
#include <exception>

#include "framework/handler_scope.h"

namespace framework {

namespace {
int handlerDepth = 0;
}

bool detail::InsideHandler() { return handlerDepth > 0; }

void Guarded(const char* what, const std::function<void()>& handler) noexcept {
    ++handlerDepth;
    try {
        handler();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orvak: %s: %s\n", what, error.what());
    } catch (...) {
        std::fprintf(stderr, "orvak: %s: unknown exception\n", what);
    }
    // Reached after a caught exception too, which keeps the count balanced.
    if (--handlerDepth == 0) detail::HandlersFinished();
}

}  // namespace framework
