#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/desktop_seams.h"

namespace support {

// While it lives, addresses handed to ShowURL are recorded instead of opened.
class ScopedURLRecorder {
public:
    ScopedURLRecorder() {
        framework::SetURLOpener([this](const std::string& address) {
            urls_.push_back(address);
            if (whileHanded_) whileHanded_();
        });
    }
    ~ScopedURLRecorder() { framework::SetURLOpener({}); }
    ScopedURLRecorder(const ScopedURLRecorder&) = delete;
    ScopedURLRecorder& operator=(const ScopedURLRecorder&) = delete;

    const std::vector<std::string>& urls() const { return urls_; }
    void clear() { urls_.clear(); }
    // Runs as each address is handed over: a look at what the system left open at that moment.
    void whileHanded(std::function<void()> look) { whileHanded_ = std::move(look); }

private:
    std::vector<std::string> urls_;
    std::function<void()> whileHanded_;
};

}  // namespace support
