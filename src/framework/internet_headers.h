#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace framework {

// Response header lines in the order received.
class InternetHeaders {
  public:
    void Append(std::string name, std::string value) {
        lines_.emplace_back(std::move(name), std::move(value));
    }
    // The first value of that name (letter case ignored), or empty.
    std::string Value(const std::string& name) const;
    size_t Count() const { return lines_.size(); }

  private:
    std::vector<std::pair<std::string, std::string>> lines_;
};

}  // namespace framework
