#pragma once
#include <algorithm>
#include <random>
#include <vector>

namespace framework {

// One generator for the whole run, seeded once from the system's random source.
std::mt19937& RandomGenerator();

template <class T>
void Shuffle(std::vector<T>& elements) {
    std::shuffle(elements.begin(), elements.end(), RandomGenerator());
}

}  // namespace framework
