/*
 * Holds the display code that the head-to-head screens share. One group of functions turns
 * records, the starting pitcher and recent games into layout values, and another fills the ranking
 * and recent game lists row by row. showEntryPopups chains the popups seen on entering a screen:
 * last record, reward, then a notice about an automatically loaded roster. It reports its position
 * through onStep, so that the owning screen can hold back other work meanwhile.
 */
#include "controller/pvp/PvpViews.h"

#include <algorithm>

#include "core/GameContext.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/KivUtils.h"
#include "model/Player.h"
#include "model/PlayerRecord.h"
#include "model/Reward.h"
#include "model/pvp/PvpInfo.h"
#include "util/GameUtils.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

// The least number of rows in a ranking; fillRanks makes up the difference with empty ones.
constexpr size_t kRankSlots = 10;

}  // namespace

std::string remainText(int64_t remainingMs) {
    return KivUtils::getRemainTimeStr(remainingMs, "%02d:%02d:%02d") + " 남음";
}

int64_t remainingUntil(int64_t time) {
    // A time already past gives 0 and not a negative number.
    return std::max<int64_t>(time - GameContext::getInstance()->getTime(), 0);
}

void putRecordCounts(NodeContext& ctx, const PvpRecord& record) {
    GameUtils::putRecordCounts(ctx, record);
}

void putPitcherAndRecent(NodeContext& ctx, const std::shared_ptr<SimplePlayer>& pitcher, const PlayerRecord& record,
                         const std::vector<std::shared_ptr<PvpRecentGame>>& recentGames) {
    // The context gets a plain pointer, so the caller's shared pointer must keep the pitcher alive
    // while the layout uses it.
    ctx.putPtr("pitcher", static_cast<Player*>(pitcher.get()));
    // The same name serves as the key in the record and in the layout, so the two must stay equal.
    for (const char* name : {"pitW", "pitL", "pitK", "pitBb"}) ctx.putIntAsStr(name, record.getInt(name));
    ctx.putFormatStr("pitEra", "%.2f", record.getFloat("pitEra"));
    const RecentCounts counts = countResults(recentGames);
    ctx.putIntAsStr("recentWinCnt", counts.win);
    ctx.putIntAsStr("recentDrawCnt", counts.draw);
    ctx.putIntAsStr("recentLoseCnt", counts.lose);
}

void fillRanks(Node* list, std::vector<std::shared_ptr<PvpRecord>> ranks, const std::string& rowDefinition) {
    // Works on a copy, since the list was passed by value, and leaves the caller's ranks as they
    // are. Three records grow to ten entries, seven of them null; a list of ten or more is not
    // cut.
    if (ranks.size() < kRankSlots) ranks.resize(kRankSlots);
    fillList(list, ranks, [&](const std::shared_ptr<PvpRecord>& record) {
        NodeContext ctx;
        // Null entries, such as those added by the padding above, become empty rows.
        if (!record) return UIManager::sharedManager()->getNode("challengeRankSlot_empty", &ctx);
        ctx.putStr("teamName", record->teamName);
        ctx.putStr("badgeCode", record->badgeCode);
        ctx.putIntAsStr("rank", record->rank);
        putRecordCounts(ctx, *record);
        ctx.putIntAsStr("pvpPoint", record->pvpPoint);
        ctx.putInt("isMe", record->me ? 1 : 0);
        return UIManager::sharedManager()->getNode(rowDefinition, &ctx);
    });
}

void fillRecentGames(Node* list, const std::vector<std::shared_ptr<PvpRecentGame>>& games) {
    fillList(list, games, [](const std::shared_ptr<PvpRecentGame>& game) {
        NodeContext ctx;
        ctx.putStr("date", game->date);
        ctx.putStr("otherTeamName", game->otherTeamName);
        ctx.putStr("otherBadgeCode", game->otherBadgeCode);
        ctx.putIntAsStr("homeScore", game->homeScore);
        ctx.putIntAsStr("awayScore", game->awayScore);
        // Whatever is neither WIN nor DRAW is shown as a loss.
        ctx.putStr("winStatus", game->winStatus == PvpRecentGame::Result::WIN    ? "승"
                                : game->winStatus == PvpRecentGame::Result::DRAW ? "무"
                                                                                 : "패");
        return UIManager::sharedManager()->getNode("challengeRecentGameSlot", &ctx);
    });
}

void showEntryPopups(Node* owner, const std::string& recordPopup, const std::shared_ptr<PvpRecord>& record,
                     const std::shared_ptr<Reward>& reward, bool autoLoaded, const Callback<void(int step)>& onStep) {
    // The last link of the chain, reached with or without a reward. The lambdas capture by value
    // because the popups call them after this function has returned.
    const auto notice = [onStep, autoLoaded] {
        // Back to 0 before the notice opens, so the notice itself does not count as an entry popup
        // and the owner's clock runs on.
        onStep(0);
        if (autoLoaded)
            UIAlertPopup::create("challengeRosterAutoLoadedPopup", MenuHandler([](Node*) { Popup::hideTopMost(); }));
    };
    // The record and the reward are shown together or not at all; if either is missing, the chain
    // jumps to its end.
    if (!reward || !record) return notice();
    const auto showReward = [owner, onStep, reward, notice] {
        // Closes the record popup, whose button led here, before the reward takes its place.
        Popup::hideAll();
        onStep(2);
        NodeContext ctx;
        ctx.putStr("ap", KivUtils::addCommas(reward->ap));
        ctx.putStr("cash", KivUtils::addCommas(reward->cash));
        UIAlertPopup::create("challengeRewardPopup_reward",
                             {owner,
                              [notice] {
                                  // Must come before notice, or it would close the alert that
                                  // notice may open.
                                  Popup::hideAll();
                                  notice();
                              }},
                             &ctx);
    };
    // Reported before the popup is created, so the owner already knows when it appears. With a
    // reward the steps run 1, 2, 0; without one just 0.
    onStep(1);
    NodeContext ctx;
    ctx.putStr("rank", KivUtils::addCommas(record->rank));
    putRecordCounts(ctx, *record);
    UIAlertPopup::create(recordPopup, {owner, showReward}, &ctx);
}

}  // namespace dugout
