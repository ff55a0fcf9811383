/*
 * Gives the time from a replaceable source, or from the system's clock while that source is empty.
 */
#include "engine/base/Clock.h"

#include <chrono>

namespace dugout {
namespace {

std::function<int64_t()>& currentSource() {
    static auto* source = new std::function<int64_t()>;
    return *source;
}

}  // namespace

int64_t Clock::nowMs() {
    if (currentSource()) return currentSource()();
    // Dividing by one millisecond yields a plain count, without the fraction.
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

void Clock::setSource(std::function<int64_t()> source) {
    currentSource() = std::move(source);
}

}  // namespace dugout
