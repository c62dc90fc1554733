#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace framework {

struct VersionInfo {
    std::string longVersion;
    std::string shortVersion;
    int32_t major = 0;
    int32_t minor = 0;
    int32_t bug = 0;
};

// The one application object. The system derives its own class from it.
class Application {
public:
    using MenuHandler = std::function<bool()>;

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The live application object; throws NilObjectException when there is none.
    static Application& Current();

    virtual void Event_Open() {}
    virtual void Event_EnableMenuItems() {}

    // Binds a menu handler to every menu item of that name.
    void AddMenuHandler(const std::string& itemName, MenuHandler handler);
    // Runs the handler bound to the name (guarded); false when none is bound.
    bool InvokeMenuHandler(const std::string& itemName);
    // Raises EnableMenuItems (guarded); the framework calls it before a menu shows.
    void RaiseEnableMenuItems();

    const std::string& LongVersion() const;
    const std::string& ShortVersion() const;
    int32_t MajorVersion() const;
    int32_t MinorVersion() const;
    int32_t BugVersion() const;
    // Tests replace the version that the build supplies.
    void OverrideVersion(VersionInfo version);

    // Starts the framework (creating the Qt application unless one exists), raises Open once the
    // event loop runs, runs it until Quit, then closes and destroys every window. Returns the exit
    // status given to Quit, or 1 at once, Qt not started, when it would need an X11 display and
    // none answers.
    int Run(int& argc, char** argv);

    // The status that Quit asked for, if it was called.
    std::optional<int32_t> QuitRequested() const;

private:
    friend void Quit(int32_t);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Ends the event loop: Run returns with that status.
void Quit(int32_t exitCode = 0);

}  // namespace framework
