#pragma once
#include <memory>

namespace framework::detail {

// While it lives, SIGTERM, SIGINT and SIGHUP quit the application as Quit(0) does, once the event
// loop gets to them: an open modal box is cancelled first. A signal that was ignored when the
// program started stays ignored, and the signals after the first change nothing.
class SessionEnd {
  public:
    // Needs the Qt application.
    SessionEnd();
    ~SessionEnd();
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace framework::detail
