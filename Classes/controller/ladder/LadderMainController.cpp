/*
 * Builds the main screen of a ladder season from its LadderMainInfo record. init puts the standing
 * and the graph's labels into the context and picks the buttons by mode: play with a countdown in
 * READY, the reward otherwise. onViewChanged then fills the parts that need finished nodes, the
 * list and the graph. Clicks on play, reward or a row send requests whose callbacks open the next
 * popup or view. After a reward or the end of the countdown, reload fetches the season and
 * changeView opens it anew. LadderGraphScale works out the graph's range from the daily points.
 */
#include "controller/ladder/LadderMainController.h"

#include <algorithm>

#include <fmt/format.h>

#include "api/GameApi.h"
#include "controller/feed/ClubHouseController.h"
#include "controller/ladder/LadderBoardController.h"
#include "controller/ladder/LadderController.h"
#include "controller/team/OtherTeamRosterController.h"
#include "controller/team/TeamRosterController.h"
#include "core/GameContext.h"
#include "kiv/layer/TouchPriority.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/KivUtils.h"
#include "model/Reward.h"
#include "model/Team.h"
#include "model/TeamRoster.h"
#include "model/YearSelectOption.h"
#include "model/ladder/LadderBoards.h"
#include "model/live/CompleteAchv.h"
#include "node/Countdown.h"
#include "node/PointGraph.h"
#include "node/ladder/LadderGroupSlot.h"
#include "popup/CommonRecvRewardPopup.h"
#include "popup/CompleteAchvPopup.h"
#include "popup/TutorialPopup.h"
#include "popup/YearSelectPopup.h"
#include "popup/ladder/LadderMatchingPopup.h"
#include "popup/ladder/LadderRewardInfoPopup.h"
#include "util/GameUtils.h"
#include "util/ListUtils.h"
#include "util/ViewUtils.h"

namespace dugout {
namespace {

constexpr int kRemainTimeLabelTag = 20298;
constexpr int kContentTag = 20299;
constexpr int kListTag = 20300;
constexpr int kGraphTag = 20301;
constexpr int kGraphDays = 7;
constexpr int kPointStep = 250;
// Five steps of kPointStep, which is why the scale has six labels, counting both ends. A change to
// one of these numbers must keep the three in line.
constexpr int kWindow = 1250;
constexpr int kLowestBottom = 250;

enum ListType { kTopTeams = 0, kAttacks = 1, kDefences = 2 };

const char* winStatusOf(const LadderGameLog& game) {
    if (game.myScore > game.otherScore) return "W";
    return game.myScore < game.otherScore ? "L" : "D";
}

const char* signOf(int point) {
    if (point > 0) return "P";
    return point < 0 ? "M" : "Z";
}

// The season of a joined team: its standing, the graph of its days, one of three lists, and the way to a game.
class LadderMainController : public LadderController, public YearSelectPopupDelegate {
public:
    bool init(NodeContext* ctx) override {
        // The base init must come first, because everything below reads the record it stores.
        if (!LadderController::init(ctx)) return false;
        const LadderMainInfo& info = *getInfo();
        // The context may name the list and the scroll position to return to; without a list, the
        // top teams are shown.
        listType_ = ctx->getInt("listType", kTopTeams);
        savedScroll_ = ScrollPosition(*ctx);

        ctx->putInt("remainTimeLabelTag", kRemainTimeLabelTag);
        // A season already past its end shows as 0 time left, not as a negative one.
        const int64_t remaining = std::max<int64_t>(info.endDate - GameContext::getInstance()->getTime(), 0);
        ctx->putStr("remainTime", ladderRemainingText(remaining));
        putGroupName(*ctx, info.group->name);
        ctx->putStr("point", KivUtils::addCommas(info.team->point));
        ctx->putStr("rank", KivUtils::addCommas(info.team->rank));
        GameUtils::putRecordCounts(*ctx, *info.team);
        ctx->putBool("top10BtnSelected", listType_ == kTopTeams);
        ctx->putBool("atkBtnSelected", listType_ == kAttacks);
        ctx->putBool("defBtnSelected", listType_ == kDefences);
        ctx->putHandler("helpBtnHandler", &TutorialPopup::onHelpBtnClick);
        ctx->putHandler("rewardBtnHandler", {this, [this] { LadderRewardInfoPopup::create(*getInfo()->group); }});
        ctx->putHandler("top10BtnHandler", {this, [this] { showList(kTopTeams); }});
        ctx->putHandler("atkBtnHandler", {this, [this] { showList(kAttacks); }});
        ctx->putHandler("defBtnHandler", {this, [this] { showList(kDefences); }});
        ctx->putInt("contentTag", kContentTag);
        putGraphLabels(*ctx);
        ctx->putInt("graphTag", kGraphTag);

        // Only a READY season offers play and counts down. In the other modes that get here the
        // same place holds the reward button, and no countdown is attached that could reload the
        // view.
        if (info.mode == LadderMainInfo::Mode::READY) {
            ctx->putInt("isRemainTimeShow", 1);
            putBtnHandler("mbGameStartBtn", &LadderMainController::onPlayBtnClick);
            useRightButton("gameStartBtn");
            Countdown::attach(this, info.endDate, {this, &LadderMainController::showRemaining},
                              {this, &LadderMainController::reload});
        } else {
            putBtnHandler("mbLadderRewardBtn", &LadderMainController::onRewardBtnClick);
            useRightButton("ladderRewardBtn");
        }
        putBtnHandler("mbLadderRosterBtn", &LadderMainController::onRosterBtnClick);
        putBtnHandler("mbLadderRankBtn", &LadderMainController::onRankBtnClick);
        putBtnHandler("mbClubHouseBtn", &LadderMainController::onClubHouseBtnClick);
        useCenterButtons("ladderMenu");
        return true;
    }

    void onViewChanged() override {
        showList(listType_);
        if (auto* graph = findNode<PointGraph>(kGraphTag)) {
            graph->setMinY(graphBottom_);
            graph->setMaxY(graphTop_);
            std::vector<int> points;
            for (const auto& [day, point] : getInfo()->logs) {
                // The line ends at the first day without a point, so days after such a gap are not
                // drawn: 1,200, 1,300, no point, 1,400 gives a line of two points. It also ends
                // after seven.
                if (point == LadderMainInfo::kNoPoint || points.size() == kGraphDays) break;
                points.push_back(point);
            }
            graph->setPoints(points);
        }
    }

private:
    void putGraphLabels(NodeContext& ctx) {
        int day = 0;
        // Labels are numbered from 1 and put for every logged day, including those for which the
        // graph draws no point.
        for (const auto& log : getInfo()->logs) ctx.putStr(fmt::format("day{}", ++day), log.first);
        const LadderGraphScale scale(getInfo()->logs);
        // The range is kept in members because the graph node can take it only later, in
        // onViewChanged, while the labels must be in the context before the view is built.
        graphBottom_ = scale.bottom;
        graphTop_ = scale.top;
        int no = 0;
        for (const std::string& label : scale.labels()) ctx.putStr(fmt::format("ptLabel{}", ++no), label);
    }

    void showRemaining(int64_t remainingMs) { setText(kRemainTimeLabelTag, ladderRemainingText(remainingMs)); }

    // Used when the countdown ends and after the reward popups. The reply decides the next view,
    // so a new season may lead to the join screen.
    void reload() { GameApi::getCurrentLadder({this, &LadderMainController::processLadder}).send(); }

    void processLadder(const JSONNode& reply) { changeView(reply); }

    // Lists

    void showList(int listType) {
        // Stored before any row is made: makeGameSlot reads it to choose the sides, and
        // processTeamInfo to remember the list.
        listType_ = listType;
        const LadderMainInfo& info = *getInfo();
        // While the team is protected, the shield takes the place of the defence list. There are
        // no rows then, so the scroll position is not touched either.
        if (listType == kDefences && info.isProtected) {
            resetContentNode("ladderMain_shield", nullptr);
            return;
        }
        NodeContext ctx;
        ctx.putInt("listTag", kListTag);
        ctx.putHandler("touchHandler", {this, &LadderMainController::onRowClick});
        ctx.putInt("touchPriority", touch_priority::kRow);
        if (listType == kTopTeams) {
            ctx.putInt("isEmpty", info.rankTeams.empty());
            // The content is replaced before the rows are made, since the node found by kListTag
            // belongs to the new content.
            resetContentNode("ladderMain_top10", &ctx);
            fillList(findNode(kListTag), info.rankTeams, [this](const auto& team) { return makeTopSlot(*team); });
        } else {
            const auto& games = listType == kAttacks ? info.atkGames : info.defGames;
            ctx.putInt("isEmpty", games.empty());
            ctx.putInt("isDefence", listType == kDefences);
            resetContentNode("ladderMain_game", &ctx);
            fillList(findNode(kListTag), games, [this](const auto& game) { return makeGameSlot(*game); });
        }
        // Restored last, when the rows that give the list its length are in place.
        if (savedScroll_) savedScroll_.restore(findNode(kListTag));
    }

    void resetContentNode(const std::string& name, NodeContext* ctx) {
        fillContainer(findNode(kContentTag), name, ctx);
    }

    // The own team's row opens nothing.
    Node* makeTopSlot(const LadderTeam& team) const {
        NodeContext ctx;
        ctx.putIntAsStr("rank", team.rank);
        ctx.putStr("teamName", team.teamName);
        ctx.putStr("badgeCode", team.badgeCode);
        ctx.putStr("ladderPoint", KivUtils::addCommas(team.point));
        const bool own = team.teamId == getInfo()->team->teamId;
        ctx.putInt("isMine", own);
        Node* slot = UIManager::sharedManager()->getNode("ladderMainTop10Slot", &ctx);
        // The row's tag carries the team id to onRowClick. The own row goes without one, and
        // onRowClick ignores tags below 1.
        if (slot && !own) slot->setTag(team.teamId);
        return slot;
    }

    // A defence is shown from the challenger's side, who was at home; whether it was won stays the player's.
    Node* makeGameSlot(const LadderGameLog& game) const {
        const bool defence = listType_ == kDefences;
        // For a defence lost 3 to 5, myScore is 3 and otherScore 5: the slot shows 5 at home and 3
        // away with the home side winning, while winStatusOf still gives "L" for the player.
        const int homeScore = defence ? game.otherScore : game.myScore;
        const int awayScore = defence ? game.myScore : game.otherScore;
        NodeContext ctx;
        ctx.putStr("date", game.dateStr);
        ctx.putStr("teamName", game.otherTeamName);
        ctx.putStr("badgeCode", game.otherBadgeCode);
        ctx.putIntAsStr("homeScore", homeScore);
        ctx.putIntAsStr("awayScore", awayScore);
        ctx.putBool("bHomeWin", homeScore > awayScore);
        ctx.putBool("bAwayWin", awayScore > homeScore);
        ctx.putStr("winStatus", winStatusOf(game));
        ctx.putStr("sign", signOf(game.point));
        // The number keeps its own minus sign; "sign" is passed beside it as a separate value.
        ctx.putIntAsStr("point", game.point);
        Node* slot = UIManager::sharedManager()->getNode("ladderGameLogSlot", &ctx);
        if (slot) slot->setTag(game.otherTeamId);
        return slot;
    }

    void onRowClick(Node* sender) {
        // Besides the own team's row, this drops rows whose game log holds no valid team id.
        if (!sender || sender->getTag() < 1) return;
        GameApi::getTeamInfo(sender->getTag(), {this, &LadderMainController::processTeamInfo}).send();
    }

    void processTeamInfo(const JSONNode& reply) {
        NodeContext ctx = readTeamVisit(reply);
        auto viewData = std::make_shared<LadderViewData>();
        viewData->type = LadderViewData::Type::MAIN;
        // The record, the list and the scroll position travel with the visit, so that the season
        // can be shown again as it was left. They are taken when the reply arrives, so a list
        // changed in the meantime is the one remembered.
        viewData->mainInfo = getInfo();
        viewData->listType = listType_;
        // Must be read while this view still stands, before the next one is asked for.
        viewData->scrollPos = ScrollPosition(findNode(kListTag));
        ctx.putSmartPtr("viewData", viewData);
        showViewAsync("ladderTeamInfo", std::move(ctx));
    }

    // Games

    // The countdown is never stopped for a request: it waits by itself while one is under way or a popup is open, so
    // a request that fails cannot leave it stopped.
    void onPlayBtnClick() { play(false); }

    void onInjuryPlayerConfirm() {
        Popup::hideAll();
        play(true);
    }

    // The first try goes without force. If the server answers EXIST_INJURY_PLAYER, processError
    // asks the player, and a yes comes back here with playForce set to send the same request
    // again.
    void play(bool playForce) {
        GameApi::playLadder(playForce, {this, &LadderMainController::processPlay, &LadderMainController::processError})
            .send();
    }

    void processPlay(const JSONNode& reply) {
        // The team is stored first, so that whatever reads it from the GameContext during the
        // matching sees the state after the request.
        GameContext::getInstance()->updateTeam(std::make_shared<Team>(reply["team"]), false);
        LadderMatchingPopup::create(reply["point"].asInt(), reply["checkDelay"].asInt());
    }

    bool processError(const std::string& resultCode, const JSONNode&) override {
        if (resultCode != "EXIST_INJURY_PLAYER") return false;
        UIConfirmPopup::popup("injuryPlayerConfirm", {this, &LadderMainController::onInjuryPlayerConfirm});
        return true;
    }

    // The season's reward

    ApiCallback rewardCallback() {
        // Both reward requests, with and without a chosen year, share these handlers. An option
        // the server finds invalid therefore opens the year selection again.
        return {this, &LadderMainController::processRecvReward, &LadderMainController::processRecvRewardError};
    }

    void onRewardBtnClick() { GameApi::receiveLadderReward(rewardCallback()).send(); }

    // Called by the year popup, which got this controller as its delegate. The reward is requested
    // once more, now with the chosen option.
    void onSendSelectedYearInfo(std::shared_ptr<YearSelectOption> option) override {
        GameApi::receiveLadderReward(*option, rewardCallback()).send();
    }

    bool processRecvRewardError(const std::string& resultCode, const JSONNode&) {
        if (resultCode != "INVALID_PLAYER_YEAR_OPTION") return false;
        YearSelectPopup::create(this);
        return true;
    }

    void processRecvReward(const JSONNode& reply) {
        const auto team = std::make_shared<Team>(reply["team"]);
        const auto roster = std::make_shared<TeamRoster>(reply["roster"]);
        const auto reward = std::make_shared<Reward>(reply["reward"]);
        // The achievements wait in a member until the reward popup is closed, as onRecvRewardClose
        // shows them only then.
        if (const auto achieved = reply.findFilled("completeAchvs")) CompleteAchv::getList(*achieved, completeAchvs_);
        CommonRecvRewardPopup::create("LADDER", team, roster, reward, {this, &LadderMainController::onRecvRewardClose});
    }

    void onRecvRewardClose() {
        if (completeAchvs_.empty()) return reload();
        // The exchange empties the member as it hands the list over, so the same achievements
        // cannot be shown a second time. The reload waits until this popup is done as well.
        CompleteAchvPopup::create(std::exchange(completeAchvs_, {}), {this, &LadderMainController::reload});
    }

    // Other screens

    void onRosterBtnClick() {
        GameApi::getRoster(
            {this, [](const JSONNode& reply) { TeamRosterController::changeView(reply, PlayerCategory::FIELDER); }})
            .send();
    }

    void onRankBtnClick() { GameApi::getLadderLeaderboard(1, {this, &LadderLeaderboardController::changeView}).send(); }

    void onClubHouseBtnClick() { GameApi::getFeeds({this, &ClubHouseController::changeView}).send(); }

    int listType_ = kTopTeams;
    ScrollPosition savedScroll_;
    int graphBottom_ = 1000, graphTop_ = 2250;
    std::vector<std::shared_ptr<CompleteAchv>> completeAchvs_;
};

const ControllerRegister<LadderMainController> kRegister("LadderMainController");

}  // namespace

std::string ladderRemainingText(int64_t remainingMs) {
    return "(" + daysOrTimeLeft(remainingMs) + ")";
}

// The window stays 1,250 points high and moves as the days are read in order. From the default
// 1,000 to 2,250, a day at 1,300 changes nothing; 2,400 has the base 2,250 and moves it to 1,250
// to 2,500; 900 after that has the base 750 and moves it to 500 to 1,750. A later day thus has the
// last word over an earlier one.
LadderGraphScale::LadderGraphScale(const std::vector<std::pair<std::string, int>>& logs) {
    for (const auto& [day, point] : logs) {
        // Days at zero or below leave the window where it is.
        if (point <= 0) continue;
        // A point beyond any season's reach, from a damaged reply, is drawn at the top of the reachable.
        constexpr int kHighestPoint = 1'000'000'000;
        // Rounds down to a step, so 1,620 becomes 1,500. The cap also keeps the additions below
        // within the range of an int.
        const int base = std::min(point, kHighestPoint) / kPointStep * kPointStep;
        // A point on the top edge moves the window too: 2,250 gives a top of 2,500, so there is
        // room above the line.
        if (top < base + kPointStep) {
            top = base + kPointStep;
            bottom = base - 1000;
        } else if (base - kPointStep < bottom) {
            // One step is left free below the point, but the bottom never drops under 250: a day
            // at 100 gives 250 to 1,500.
            bottom = std::max(base - kPointStep, kLowestBottom);
            top = bottom + kWindow;
        }
    }
}

std::vector<std::string> LadderGraphScale::labels() const {
    std::vector<std::string> labels;
    // For the default range this gives 2,250 down to 1,000; the last label always equals the
    // bottom, five steps below the top.
    for (int i = 0; i < kLabels; ++i) labels.push_back(KivUtils::addCommas(top - i * kPointStep));
    return labels;
}

}  // namespace dugout
