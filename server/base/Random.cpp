/*
 * Draws repeatable numbers from a seed; the other methods all build on `next`, so an added or
 * dropped draw changes what later ones return.
 */
#include "server/base/Random.h"

namespace server {

std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::between(int low, int high) {
    // Uses up no draw.
    if (high <= low) return low;
    // Widened first, because the span from INT_MIN to INT_MAX does not fit an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
}

double Random::real() {
    // Keeps 53 bits, as many as a double holds exactly, so the result stays below 1.
    return static_cast<double>(next() >> 11) * 0x1p-53;
}

double Random::around(double mean, double deviation) {
    // The sum of three uniform numbers has mean 1.5 and deviation 0.5.
    double sum = 0;
    for (int i = 0; i < 3; ++i) sum += real();
    return mean + (sum - 1.5) * 2 * deviation;
}

}  // namespace server
