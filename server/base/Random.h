#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace server {

/// SplitMix64. The standard distributions differ between libraries; the card catalogue, which saved games refer to,
/// must come out the same everywhere. Not for secrets: see Secrets.h.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    /// From `low` to `high`, both included.
    int between(int low, int high);
    /// From 0 up to 1.
    double real();
    bool chance(double probability) { return real() < probability; }
    /// Bell-shaped, and never further than three deviations from the mean.
    double around(double mean, double deviation);

    template <class Range>
    auto& pick(Range& values) {
        if (std::empty(values)) throw std::logic_error("nothing to pick from");
        return *std::next(std::begin(values), between(0, static_cast<int>(std::size(values)) - 1));
    }

    /// `weightOf` is a function of a value, or a member: `random.pickWeighted(prizes, &Prize::weight)`.
    template <class Range, class Weight>
    auto& pickWeighted(Range& values, Weight weightOf) {
        double total = 0;
        for (auto& value : values) total += std::invoke(weightOf, value);
        const double target = real() * total;
        double passed = 0;
        for (auto& value : values) {
            passed += std::invoke(weightOf, value);
            if (target < passed) return value;
        }
        throw std::logic_error("nothing to pick from");
    }

    template <class Range>
    void shuffle(Range& values) {
        for (int i = static_cast<int>(std::size(values)) - 1; i > 0; --i) std::swap(values[i], values[between(0, i)]);
    }

private:
    std::uint64_t state_;
};

}  // namespace server
