#include "engine/base/Random.h"

#include <random>

namespace dugout {
namespace {

std::mt19937& generator() {
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}

}  // namespace

void Random::seed(uint32_t value) {
    generator().seed(value);
}

uint32_t Random::next() {
    return static_cast<uint32_t>(generator()());
}

int Random::below(int count) {
    return count < 1 ? 0 : static_cast<int>(next() % static_cast<uint32_t>(count));
}

float Random::unit() {
    // A float holds 24 bits; with more the quotient could round up to 1.
    return static_cast<float>(next() >> 8) / static_cast<float>(1 << 24);
}

}  // namespace dugout
