#pragma once
#include <string>
#include <vector>

#include "framework/desktop_seams.h"

namespace support {

// While it lives, addresses handed to ShowURL are recorded instead of opened.
class ScopedURLRecorder {
public:
    ScopedURLRecorder() {
        framework::SetURLOpener([this](const std::string& address) { urls_.push_back(address); });
    }
    ~ScopedURLRecorder() { framework::SetURLOpener({}); }
    ScopedURLRecorder(const ScopedURLRecorder&) = delete;
    ScopedURLRecorder& operator=(const ScopedURLRecorder&) = delete;

    const std::vector<std::string>& urls() const { return urls_; }

private:
    std::vector<std::string> urls_;
};

}  // namespace support
