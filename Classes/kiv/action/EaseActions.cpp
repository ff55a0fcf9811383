/*
 * Registers two easing elements and computes their progress. Both ease() methods hand a curve to
 * followCurve(), which scales the stretch from start to rate so that it runs from 0 to 1.
 */
#include "kiv/action/EaseActions.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "kiv/ui/FactoryRegister.h"

namespace dugout {

namespace {

// With start 1, rate 4 and f(u) = 1 / u, half way gives u = 2.5 and (0.4 - 1) / (0.25 - 1) = 0.8.
float followCurve(auto curve, float start, float end, float progress) {
    if (progress >= 1) return 1;
    float eased = (curve(std::lerp(start, end, progress)) - curve(start)) / (curve(end) - curve(start));
    // Equal ends, or a flat curve, make this 0 / 0, which is not finite.
    return std::isfinite(eased) ? eased : progress;
}

const FactoryRegister kFractionOut("actEaseFractionOut", [](const ActionArgs& args) -> Object* {
    auto* inner = args.firstChild<ActionInterval>();
    if (!inner) return nullptr;
    auto variation = static_cast<float>(Random::below(static_cast<int>(args.getFloat("variation"))));
    return ActEaseFractionOut::create(inner, std::max(args.getFloat("rate") + variation, 0.0f),
                                      args.getFloat("start", 1), args.getFloat("multiplier", 1), args.getFloat("add"));
});

const FactoryRegister kLogOut("actEaseLogOut", [](const ActionArgs& args) -> Object* {
    auto* inner = args.firstChild<ActionInterval>();
    return inner ? ActEaseLogOut::create(inner, args.getFloat("rate"), args.getFloat("start")) : nullptr;
});

}  // namespace

float ActEaseFractionOut::ease(float progress) const {
    return followCurve([this](float u) { return u == 0 ? 0 : multiplier_ / u + add_; }, start_, rate_, progress);
}

ActionInterval* ActEaseFractionOut::reverse() const {
    ActionInterval* inner = reversedInner();
    // For start 1 this mirrors the curve: rate 4 gives 0.8 half way, its reverse with 0.25 gives
    // 0.2.
    return inner ? create(inner, 1 / rate_, start_, multiplier_, add_) : nullptr;
}

float ActEaseLogOut::ease(float progress) const {
    if (rate_ <= 0 || start_ <= 0) return progress;
    return followCurve([](float u) { return std::log10(u); }, start_, rate_, progress);
}

ActionInterval* ActEaseLogOut::reverse() const {
    ActionInterval* inner = reversedInner();
    return inner ? create(inner, 1 / rate_, start_) : nullptr;
}

}  // namespace dugout
