#pragma once
#include <fstream>
#include <string>

namespace support {

// How far this process's resident memory rises above its size at the making of this object, at
// its peak. Linux sets the peak back to the present size on request, so what earlier tests used
// does not hide it.
class PeakMemoryGrowth {
  public:
    PeakMemoryGrowth() : start_(statusMegabytes("VmRSS:")) {
        std::ofstream("/proc/self/clear_refs") << "5";
    }

    double megabytes() const { return statusMegabytes("VmHWM:") - start_; }

  private:
    static double statusMegabytes(const std::string& name) {
        std::ifstream status("/proc/self/status");
        for (std::string field; status >> field;) {
            double kilobytes = 0;
            if (field == name && status >> kilobytes) return kilobytes / 1024;
        }
        return 0;
    }

    double start_;
};

}  // namespace support
