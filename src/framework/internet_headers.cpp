/*
 * Scans the lines in order; a missing name and an empty value look alike to the caller.
 */
#include "framework/internet_headers.h"

#include "framework/text.h"

namespace framework {

std::string InternetHeaders::Value(const std::string& name) const {
    for (const auto& [lineName, value] : lines_) {
        if (StringEquals(lineName, name)) return value;
    }
    return {};
}

}  // namespace framework
