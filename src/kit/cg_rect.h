/*
 * A plain rectangle and a helper to fill it; negative sizes are kept as given.
 */
#pragma once

namespace kit {

struct CGRectMBS {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

inline CGRectMBS CGMakeRectMBS(double left, double top, double width, double height) {
    return CGRectMBS{left, top, width, height};
}

}  // namespace kit
