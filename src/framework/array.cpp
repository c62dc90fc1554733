/*
 * Keeps the random generator behind Shuffle, built on first call.
 */
#include "framework/array.h"

namespace framework {

std::mt19937& RandomGenerator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace framework
