/*
 * Keeps the process-wide record of open windows, of the instance for each class name, and of the
 * windows the framework owns. DestroyLater moves an owned window from adopted to closed, and a
 * zero-delay timer then frees it through DestroyClosedWindows. If a handler is running when the
 * timer fires, the freeing waits until HandlersFinished posts it again.
 */
#include "framework/window_registry.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "framework/handler_scope.h"

namespace framework {

namespace {

struct Registry {
    std::vector<Window*> open;  // in the order they were made
    std::map<std::string, Window*> instances;
    std::vector<std::unique_ptr<Window>> adopted;
    std::vector<std::unique_ptr<Window>> closed;
    bool destructionPosted = false;
    bool destructionWaitsForHandlers = false;
};

// Never destroyed: windows still open at exit would otherwise be torn down after Qt is gone.
Registry& registry() {
    static auto* const instance = new Registry;
    return *instance;
}

void postDestruction() {
    Registry& r = registry();
    // One timer serves a whole batch: a second window closed before it fires just joins the list.
    // Without an application object, closed windows stay listed.
    if (r.destructionPosted || !QCoreApplication::instance()) return;
    r.destructionPosted = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        registry().destructionPosted = false;
        if (detail::InsideHandler()) {
            registry().destructionWaitsForHandlers = true;
            return;
        }
        detail::DestroyClosedWindows();
    });
}

}  // namespace

void detail::WindowMade(Window& window) { registry().open.push_back(&window); }

void detail::WindowGone(Window& window) {
    std::erase(registry().open, &window);
    // Matched by address, so the caller needs no class name and an unregistered window changes
    // nothing.
    std::erase_if(registry().instances, [&](const auto& entry) { return entry.second == &window; });
}

void detail::DestroyLater(Window& window) {
    Registry& r = registry();
    const auto owned = std::find_if(r.adopted.begin(), r.adopted.end(),
                                    [&](const auto& held) { return held.get() == &window; });
    // A window the framework does not own, or one already moved to closed, is left alone.
    if (owned == r.adopted.end()) return;
    r.closed.push_back(std::move(*owned));
    r.adopted.erase(owned);
    postDestruction();
}

void detail::DestroyClosedWindows() {
    // The list is taken out first, so a destructor that closes another owned window appends to the
    // registry's list, not to the one being cleared.
    auto doomed = std::move(registry().closed);
    registry().closed.clear();
    doomed.clear();
}

void detail::HandlersFinished() {
    if (!registry().destructionWaitsForHandlers) return;
    registry().destructionWaitsForHandlers = false;
    postDestruction();
}

Window* detail::FirstOpenWindow() {
    const auto& open = registry().open;
    return open.empty() ? nullptr : open.front();
}

Window* GetImplicitWindow(const std::string& className) {
    const auto found = registry().instances.find(className);
    return found == registry().instances.end() ? nullptr : found->second;
}

void AdoptImplicitWindow(const std::string& className, std::unique_ptr<Window> window) {
    Registry& r = registry();
    // Overwriting the entry would leave the earlier window open but unreachable by name.
    if (r.instances.count(className)) {
        throw std::logic_error("a window of class " + className + " is open already");
    }
    // The pointer is read before the move below empties window.
    r.instances[className] = window.get();
    r.adopted.push_back(std::move(window));
}

}  // namespace framework
