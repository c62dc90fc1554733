#pragma once
#include <functional>

namespace support {

// Runs the event loop for that long, so that timers fire and posted work is done.
void PumpEvents(int milliseconds);
// Runs the event loop until the condition holds or the time is up; returns the condition's last
// value.
bool PumpUntil(const std::function<bool()>& condition, int timeoutMilliseconds = 5000);

}  // namespace support
