/*
 * Shows the month's attendance calendar with today's reward, then opens the receipt for it. init
 * prepares the receipt as a stored callback and fills the calendar with one slot per day. The OK
 * button and the back key share onBackBtnClick, so both ways out hide the calendar and lead to the
 * receipt, which is given the caller's onFinished.
 */
#include "popup/main/AttendanceRewardPopup.h"

#include <algorithm>

#include "kiv/ui/UIManager.h"
#include "model/main/AttendanceResult.h"
#include "popup/CommonRecvRewardPopup.h"
#include "popup/PopupParts.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

constexpr int kListTag = 20318;
constexpr int kLongestMonth = 31;

NodeList makeCalendar(const AttendanceResult& result) {
    NodeList slots;
    // Days count from 1 and stop at 31 even if maxDay is larger. With today at 12, days 1 to 11
    // are marked as previous, 12 as today, and later days as neither.
    for (int day = 1; day <= std::min(result.maxDay, kLongestMonth); ++day) {
        NodeContext ctx;
        ctx.putIntAsStr("day", day);
        ctx.putInt("isToday", day == result.day);
        ctx.putInt("isPrev", day < result.day);
        const auto image = result.rewardImgPaths.find(day);
        // A day without an entry in the map gets a slot with no image values set.
        if (image != result.rewardImgPaths.end()) putImagePath(ctx, "existImg", "imgPath", image->second);
        slots.push_back(UIManager::sharedManager()->getNode("dailyBonusPopup_slot", &ctx));
    }
    return slots;
}

}  // namespace

bool AttendanceRewardPopup::init(const AttendanceResult& result, std::shared_ptr<Team> team,
                                 std::shared_ptr<TeamRoster> roster, CallFunc onFinished) {
    if (!Popup::init(true)) return false;
    // The callback owns copies of all it needs, so result itself need not outlive init.
    showReceipt_ = {this, [team = std::move(team), roster = std::move(roster), reward = result.reward,
                           onFinished = std::move(onFinished)] {
                        CommonRecvRewardPopup::create("ATTENDANCE", team, roster, reward, onFinished);
                    }};

    NodeContext ctx;
    ctx.putInt("listTag", kListTag);
    ctx.putIntAsStr("month", result.month);
    ctx.putIntAsStr("day", result.day);
    ctx.putStr("todayRewardName", result.todayRewardName);
    putImagePath(ctx, "existTodayRewardImg", "todayRewardImgPath", result.todayRewardImgPath);
    ctx.putHandler("okBtnHandler", {this, &AttendanceRewardPopup::onBackBtnClick});
    applyLayout("dailyBonusPopup", &ctx);
    setRows(findNode(kListTag), makeCalendar(result));
    return true;
}

void AttendanceRewardPopup::onBackBtnClick(Node* /*sender*/) {
    hide();
    showReceipt_();
}

}  // namespace dugout
