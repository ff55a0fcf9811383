/*
 * Builds three actions that compute a value from progress and push it into the target through a
 * protocol. The number and width actions take their starting value from the target in
 * startWithTarget(), so that has to run before the first update(); the label action gets its range
 * from its attributes.
 */
#include "kiv/action/ValueActions.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/scene/Protocols.h"
#include "kiv/node/NumberProtocol.h"
#include "kiv/node/WidthRatioProtocol.h"
#include "kiv/ui/FactoryRegister.h"

namespace dugout {

namespace {

const FactoryRegister kChangeString("actChangeString", [](const ActionArgs& args) -> Object* {
    float duration = args.getDuration();
    // With unit() between 0 and 1, a duration of 2 and a variation of 0.5 give 1.5 to 2.5.
    if (float variation = args.getDuration("variation"); variation > 0)
        duration += (2 * Random::unit() - 1) * variation;
    auto mode = args.getString("mode") == "floor" ? ActChangeString::Mode::Floor : ActChangeString::Mode::Round;
    return ActChangeString::create(duration, args.getInt("start"), args.getInt("end"), args.getInt("times"),
                                   args.getInt("number"), args.getString("format"), mode);
});

const FactoryRegister kNumberTo("actNumberTo", [](const ActionArgs& args) -> Object* {
    return ActNumberTo::create(args.getDuration(), args.getInt("number"));
});

const FactoryRegister kWidthRatioTo("actWidthRatioTo", [](const ActionArgs& args) -> Object* {
    return WidthRatioTo::create(args.getDuration(), args.getFloat("widthRatio"));
});

}  // namespace

ActChangeString::ActChangeString(float duration, int start, int end, int times, int number, std::string format,
                                 Mode mode)
    : ActionOf(duration),
      start_(start),
      end_(end),
      times_(times),
      number_(number),
      format_(std::move(format)),
      mode_(mode) {}

void ActChangeString::update(float progress) {
    auto* label = dynamic_cast<LabelProtocol*>(getTarget());
    double count = static_cast<double>(end_) - start_ + 1;
    // An end below start leaves nothing to roll through, and a count of 0 would make fmod() yield
    // NaN.
    if (!label || count < 1) return;
    // With 0 to 9, times 2 and number 7 there are 27 steps in all. Half way is 13.5: Floor takes
    // 13 and shows 3, Round takes 14 and shows 4. The end is step 27, which shows 7.
    double exactSteps = (times_ * count + number_ - start_) * progress;
    double steps = mode_ == Mode::Floor ? std::floor(exactSteps) : std::round(exactSteps);
    label->setString(KivUtils::format(format_, start_ + static_cast<int64_t>(std::fmod(steps, count))));
}

void ActNumberTo::startWithTarget(Node* target) {
    ActionOf::startWithTarget(target);
    if (auto* number = dynamic_cast<NumberProtocol*>(target)) from_ = number->getNumber();
}

void ActNumberTo::update(float progress) {
    // In double, as a float cannot hold a large sum of money exactly.
    double value = std::lerp(static_cast<double>(from_), static_cast<double>(to_), static_cast<double>(progress));
    // The cast drops the fraction, so 2.5 shows as 2; at progress 1 lerp() returns to_ exactly.
    if (auto* number = dynamic_cast<NumberProtocol*>(getTarget())) number->setNumber(static_cast<int>(value));
}

void WidthRatioTo::startWithTarget(Node* target) {
    ActionOf::startWithTarget(target);
    if (auto* gauge = dynamic_cast<WidthRatioProtocol*>(target)) from_ = gauge->getWidthRatio();
}

void WidthRatioTo::update(float progress) {
    if (auto* gauge = dynamic_cast<WidthRatioProtocol*>(getTarget()))
        gauge->setWidthRatio(std::lerp(from_, to_, progress));
}

}  // namespace dugout
