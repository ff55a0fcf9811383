/*
 * Steps through a list of achievements inside one popup, showing its parts in a single container.
 * Each part reports its end to onPartFinished, which picks the next part from index_ and
 * badgeShown_. When nothing is left, the popup hides and the end is announced.
 */
#include "popup/CompleteAchvPopup.h"

#include "kiv/msg/MsgManager.h"
#include "kiv/util/KivUtils.h"
#include "model/live/CompleteAchv.h"
#include "popup/PopupParts.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

constexpr int kContentTag = 20180;

void announceEnd(const CallFunc& onFinished) {
    // A callback takes the place of the message; the two are never both used.
    if (onFinished) return onFinished();
    MsgManager::getInstance()->publishDelayMsg(MsgId::kAchievementPopupClosed);
}

}  // namespace

CompleteAchvPopup* CompleteAchvPopup::create(Achievements achievements, CallFunc onFinished) {
    if (!achievements.empty()) return make<CompleteAchvPopup>(std::move(achievements), std::move(onFinished));
    announceEnd(onFinished);
    return nullptr;
}

bool CompleteAchvPopup::init(Achievements achievements, CallFunc onFinished) {
    if (!Popup::init(true)) return false;
    achievements_ = std::move(achievements);
    onFinished_ = std::move(onFinished);
    NodeContext ctx;
    ctx.putInt("contentTag", kContentTag);
    applyLayout("qor.completeAchvPopup", &ctx);
    // Reads the first achievement, so the list must not be empty; create sees to that.
    showAp();
    return true;
}

void CompleteAchvPopup::showAp() {
    const CompleteAchv& achievement = *achievements_[index_];
    badgeShown_ = false;
    NodeContext ctx;
    ctx.putStr("title", achievement.title);
    ctx.putIntAsStr("lv", achievement.lv);
    ctx.putIntAsStr("maxLv", achievement.maxLv);
    ctx.putStr("descr", achievement.descr);
    ctx.putStr("ap", KivUtils::addCommas(achievement.ap));
    showPart("qor.completeAchvPopup_ap", ctx);
}

void CompleteAchvPopup::showPart(const std::string& layout, NodeContext& ctx) {
    ctx.putInt("priority", getPriorityForMenu());
    putFinishedCall(ctx, {this, &CompleteAchvPopup::onPartFinished});
    fillContainer(findNode(kContentTag), layout, &ctx);
}

void CompleteAchvPopup::onPartFinished() {
    const CompleteAchv& achievement = *achievements_[index_];
    // The exchange returns the old flag and sets it, so the badge is shown once per achievement.
    // With a badge on the first of two, the order is AP 0, badge 0, AP 1, end.
    if (achievement.recvBadge && !std::exchange(badgeShown_, true)) {
        NodeContext ctx;
        ctx.putStr("badgeCode", achievement.badgeCode);
        showPart("qor.completeAchvPopup_badge", ctx);
    } else if (index_ + 1 < achievements_.size()) {
        ++index_;
        showAp();
    } else {
        hide();
        announceEnd(onFinished_);
    }
}

}  // namespace dugout
