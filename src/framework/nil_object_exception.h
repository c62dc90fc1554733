#pragma once
#include <stdexcept>

namespace framework {

// Raised on the use of a missing object: a control, window, menu item or context that is not there.
class NilObjectException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace framework
