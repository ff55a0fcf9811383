/*
 * Shows numbers with grouped digits in two kinds of label and counts from the old number to a new
 * one. setNumber stores both ends and runs an action, update turns progress into a number, and
 * show writes it out and fits it to the maximum width. number_ follows what is on screen, not the
 * target.
 */
#include "kiv/node/NumberLabel.h"

#include <algorithm>
#include <cmath>

#include "kiv/action/ActSchedule.h"
#include "kiv/util/KivUtils.h"

namespace dugout {
namespace {

constexpr int kCountActionTag = 1;

}  // namespace

template <class Label>
void CountingLabel<Label>::initCounting(int number, const Counting& counting, int maxNumber) {
    counting_ = counting;
    maxNumber_ = maxNumber;
    show(capped(number));
}

template <class Label>
void CountingLabel<Label>::setNumber(int number) {
    const int target = capped(number);
    // The number on screen leaves a running count alone, which goes on to its own target.
    if (counting_.speed <= 0 || target == number_) return show(target);
    // Starts from the number on screen, so a count that is interrupted at 40 goes on from 40.
    from_ = number_;
    to_ = target;
    // Ends an earlier count, and with it any other action of the label.
    this->stopAllActions();
    ActionInterval* count = ActSchedule::create(counting_.speed);
    if (counting_.ease) count = Ease::create(count, *counting_.ease, counting_.easeRate);
    this->runAction(count)->setTag(kCountActionTag);
}

template <class Label>
void CountingLabel<Label>::update(float progress) {
    // A double, since the difference of two ints may not fit an int.
    const double distance = static_cast<double>(to_) - from_;
    // From 100 to 200, a progress of 0.25 shows 125; one outside 0 to 1 is held at the nearer end.
    show(static_cast<int>(std::lround(from_ + distance * std::clamp(progress, 0.0f, 1.0f))));
}

template <class Label>
void CountingLabel<Label>::setMaxWidth(float width) {
    maxWidth_ = width;
    show(number_);
}

template <class Label>
void CountingLabel<Label>::show(int number) {
    number_ = number;
    this->setString(KivUtils::addCommas(number));
    if (maxWidth_ > 0) {
        const float width = this->getContentSize().width;
        // A width of 200 with a maximum of 150 gives 0.75; a number that fits gets its full size
        // back.
        this->setScale(width > maxWidth_ ? maxWidth_ / width : 1);
    }
}

// The header declares these two extern, so their bodies are instantiated here; another kind of
// label needs a line in both places.
template class CountingLabel<LabelTTF>;
template class CountingLabel<LabelBMFont>;

bool NumberLabel::init(int number, const std::string& font, float fontSize, const Counting& counting) {
    if (!initWithString("", font, fontSize)) return false;
    initCounting(number, counting, 0);
    return true;
}

bool ExtNumberLabel::init(int number, const std::string& fontFile, const Counting& counting, int maxNumber) {
    if (!initWithString("", fontFile)) return false;
    initCounting(number, counting, maxNumber);
    return true;
}

}  // namespace dugout
