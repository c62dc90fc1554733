#pragma once
#include <fstream>
#include <string>

namespace support {

// The peak resident memory of this process from its making on. Linux sets the peak back to the
// present size on request, so what earlier tests used does not count.
class PeakMemory {
  public:
    PeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

    // In megabytes; 0 when the system does not tell.
    double megabytes() const {
        std::ifstream status("/proc/self/status");
        for (std::string field; status >> field;) {
            double kilobytes = 0;
            if (field == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
        }
        return 0;
    }
};

}  // namespace support
