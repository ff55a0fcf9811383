/*
 * Counts down to an end time and writes what is left into the parent label. init reads the clock
 * once, onEnter shows that value and starts the updates, and update reads the clock again on each
 * call, so the count follows the time provider and not the frame times. The text is rewritten when
 * the whole second changes.
 */
#include "kiv/node/LabelTimer.h"

#include <algorithm>

#include "engine/scene/Protocols.h"
#include "kiv/util/Format.h"

namespace dugout {

LabelTimer* LabelTimer::create(int64_t endTime, const std::string& format1, const std::string& format2,
                               TimeProvider* timeProvider, CallFunc onFinished, const std::string& mode) {
    return make<LabelTimer>(endTime, format1, format2, timeProvider, std::move(onFinished), mode);
}

bool LabelTimer::init(int64_t endTime, const std::string& format1, const std::string& format2,
                      TimeProvider* timeProvider, CallFunc onFinished, const std::string& mode) {
    endTime_ = endTime;
    format1_ = format1;
    format2_ = format2;
    timeProvider_ = timeProvider;
    onFinished_ = std::move(onFinished);
    mode_ = mode;
    remaining_ = timeLeft();
    return true;
}

int64_t LabelTimer::timeLeft() const {
    return timeProvider_ ? endTime_ - timeProvider_->getTime() : 0;
}

std::string LabelTimer::getRemainTimeStr(int64_t remainingMs) const {
    const int64_t total = std::max<int64_t>(remainingMs, 0) / 1000;
    const bool inDays = mode_.starts_with('D');
    const int64_t days = inDays ? total / 86400 : 0;
    // In a D mode the full days are taken out: 90000 seconds give 1 day and 1 hour, in another
    // mode 25 hours.
    const int64_t hours = total / 3600 - days * 24;
    const int64_t minutes = total % 3600 / 60;

    const bool isLong = (inDays ? days : hours) > 0;
    const size_t dash = mode_.find('-');
    // With "HM-MS", 3661 seconds choose HM with 1 and 1, while 3570 seconds choose MS with 59 and
    // 30.
    const std::string units = dash == std::string::npos ? mode_
                              : isLong                  ? mode_.substr(0, dash)
                                                        : mode_.substr(dash + 1);
    const std::string& pattern = isLong ? format1_ : format2_;
    if (units == "DHM") return KivUtils::format(pattern, days, hours, minutes);
    if (units == "HM") return KivUtils::format(pattern, hours, minutes);
    if (units == "MS") return KivUtils::format(pattern, minutes, total % 60);
    return {};
}

void LabelTimer::refresh() {
    if (auto* label = dynamic_cast<LabelProtocol*>(getParent())) label->setString(getRemainTimeStr(remaining_));
}

void LabelTimer::onEnter() {
    Node::onEnter();
    refresh();
    // A time that had run out by init is shown but not counted, so onFinished_ is not called for
    // it.
    if (remaining_ > 0) scheduleUpdate();
}

void LabelTimer::update(float) {
    const int64_t previous = std::exchange(remaining_, timeLeft());
    if (remaining_ <= 0) {
        // Stopped first, so that no later update calls onFinished_ again.
        unscheduleAll();
        onFinished_();
    } else if (remaining_ / 1000 < previous / 1000) {
        refresh();
    }
}

}  // namespace dugout
