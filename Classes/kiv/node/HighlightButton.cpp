/*
 * Drives the looks of a button through two timed sequences. A press shows the selected look at
 * once, or after 0.2 seconds if there is a highlight look. A click is delivered at once, or after
 * a flash during which touch dispatch is off. That switch belongs to the shared director and
 * affects more than this button, so it has to be turned on again by the last step of the flash or
 * by onExit.
 */
#include "kiv/node/HighlightButton.h"

#include "engine/scene/Director.h"

namespace dugout {
namespace {

enum LookTag { kNormalTag = 1, kSelectedTag, kHighlightTag, kDisabledTag };

constexpr float kPressDelay = 0.2f;
constexpr float kFlashStep = 0.1f;
constexpr const char* kPressTimer = "press";
// A step of the flash is not scheduled under the key of the step that schedules it.
constexpr const char* kHighlightTimer = "highlight";
constexpr const char* kFlashTimer = "flash";

void allowTouches(bool allow) {
    Director::sharedDirector()->touches().setDispatchEvents(allow);
}

}  // namespace

HighlightButton* HighlightButton::button(const std::string& normal, const std::string& selected,
                                         const std::string& highlight, const std::string& disabled,
                                         MenuHandler handler) {
    return make<HighlightButton>(lookFromFile(normal), lookFromFile(selected), lookFromFile(highlight),
                                 lookFromFile(disabled), std::move(handler));
}

HighlightButton* HighlightButton::buttonWithSpriteFrameName(const std::string& normal, const std::string& selected,
                                                            const std::string& highlight, const std::string& disabled,
                                                            MenuHandler handler) {
    return make<HighlightButton>(lookFromFrame(normal), lookFromFrame(selected), lookFromFrame(highlight),
                                 lookFromFrame(disabled), std::move(handler));
}

bool HighlightButton::init(Node* normal, Node* selected, Node* highlight, Node* disabled, MenuHandler handler) {
    setHandler(std::move(handler));
    normalSprite_ = addSpriteLook(normal, kNormalTag);
    selectedSprite_ = addSpriteLook(selected, kSelectedTag);
    highlightSprite_ = addSpriteLook(highlight, kHighlightTag);
    disabledSprite_ = addSpriteLook(disabled, kDisabledTag);
    for (Node* look : {selected, highlight, disabled}) showLook(look, false);
    if (normal) setContentSize(normal->getContentSize());
    // The touch area is a copy of the bounds at this moment, so it is taken after the size is set
    // and does not follow later changes.
    touchRect_ = bounds();
    return true;
}

void HighlightButton::setEnabled(bool enabled) {
    if (enabled == isEnabled()) return;
    Button::setEnabled(enabled);
    showLook(normalSprite_, enabled);
    showLook(disabledSprite_, !enabled);
}

void HighlightButton::showPressed(bool pressed) {
    // Without a selected look the normal one stays up, so a press does not leave the button blank.
    showLook(normalSprite_, !(pressed && selectedSprite_));
    showLook(selectedSprite_, pressed);
}

void HighlightButton::selected() {
    Button::selected();
    if (highlightSprite_) {
        scheduleOnce(kPressTimer, kPressDelay, [this] { onPressTimer(); });
    } else {
        showPressed(true);
    }
}

void HighlightButton::unselected() {
    Button::unselected();
    // A release within the delay has to cancel the timer, or the pressed look would appear after
    // the touch had ended.
    unschedule(kPressTimer);
    showPressed(false);
}

void HighlightButton::activate() {
    playClickEffect();
    if (!highlightSprite_) return dispatchEvent();
    allowTouches(false);
    showLook(normalSprite_, false);
    showLook(highlightSprite_, true);
    flashState_ = 0;
    // The highlight shows for 0.1 seconds, then onTimer finds state 0 and shows the pressed look,
    // and 0.1 seconds later it finds state 1 and ends the flash.
    scheduleOnce(kHighlightTimer, kFlashStep, [this] { onTimer(); });
}

void HighlightButton::onPressTimer() {
    showPressed(true);
}

void HighlightButton::onTimer() {
    if (flashState_++ == 0) {
        showLook(highlightSprite_, false);
        showPressed(true);
        scheduleOnce(kFlashTimer, kFlashStep, [this] { onTimer(); });
        return;
    }
    showPressed(false);
    // Touches come back before the handler runs, and the click goes last, so no member is used
    // after the handler returns.
    allowTouches(true);
    dispatchEvent();
}

void HighlightButton::onExit() {
    // If the button leaves the scene in mid-flash, its last step may not run, and touches would
    // stay off for the whole game.
    allowTouches(true);
    Button::onExit();
}

}  // namespace dugout
