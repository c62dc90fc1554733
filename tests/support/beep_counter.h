#pragma once
#include "framework/desktop_seams.h"

namespace support {

// While it lives, Beep is counted instead of sounded.
class ScopedBeepCounter {
public:
    ScopedBeepCounter() {
        framework::SetBeeper([this] { ++count_; });
    }
    ~ScopedBeepCounter() { framework::SetBeeper({}); }
    ScopedBeepCounter(const ScopedBeepCounter&) = delete;
    ScopedBeepCounter& operator=(const ScopedBeepCounter&) = delete;

    int count() const { return count_; }

private:
    int count_ = 0;
};

}  // namespace support
