#include "model/Refillable.h"

#include <algorithm>

namespace dugout {
namespace {

constexpr int64_t kMsPerSecond = 1000;

// Credits the whole periods up to `until`, without passing `cap`.
void credit(Refillable& counter, int64_t until, int cap) {
    if (counter.period <= 0 || until < counter.refillTime) return;
    const int64_t periodMs = counter.period * kMsPerSecond;
    const int64_t periods = (until - counter.refillTime) / periodMs;
    if (counter.value < cap) counter.value = static_cast<int>(std::min<int64_t>(counter.value + periods, cap));
    counter.refillTime += periods * periodMs;
}

}  // namespace

int64_t Refillable::getFullRefillTime() const {
    if (period <= 0) return refillTime;
    const int64_t periodMs = period * kMsPerSecond;
    int64_t steps = std::max<int64_t>(int64_t{max} - value, 0);
    if (extendTime > 0 && refillTime <= extendTime) {
        // Only a step that begins while the raise lasts can go beyond the normal cap.
        const int64_t raisedSteps = (extendTime - refillTime) / periodMs + 1;
        steps = std::max(steps, std::min(raisedSteps, int64_t{getCap()} - value));
    }
    return refillTime + steps * periodMs;
}

void Refillable::refill(int64_t now) {
    if (extendTime > 0 && now > extendTime) {
        if (refillTime != 0) credit(*this, extendTime, getCap());
        extendTime = 0;
    }
    if (refillTime == 0) return;
    credit(*this, now, getCap());
    if (value >= getCap()) refillTime = 0;
}

}  // namespace dugout
