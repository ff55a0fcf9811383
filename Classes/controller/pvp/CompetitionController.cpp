/*
 * Runs the competition's main screen, from the server's reply to the start of a game. changeView
 * stores the team and opens the view, init works out the event's state from the server data and
 * the clock, and onViewChanged fills the lists and opens the entry popups. While the event has not
 * ended, update drives tick, which moves eventState_ from BEFORE to RUNNING to ENDED and then
 * fetches fresh data. Starting a game goes through play, whose reply leads either to a waiting
 * popup or straight to loading. eventState_, remaining_ and popupStep_ tie the clock, the buttons
 * and the popups together.
 */
#include "controller/pvp/CompetitionController.h"

#include "api/GameApi.h"
#include "controller/pvp/PvpPopups.h"
#include "controller/pvp/PvpViews.h"
#include "core/GameContext.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "kiv/util/KivUtils.h"
#include "model/Reward.h"
#include "model/Team.h"
#include "model/TeamRoster.h"
#include "model/pvp/PvpInfo.h"

namespace dugout {
namespace {

constexpr int kRankContainerTag = 20197;
constexpr int kRecentGameListTag = 20198;
constexpr int kRemainTimeTag = 20199;
constexpr int kScrollNodeTag = 20200;
constexpr float kTickSeconds = 0.1f;

const ControllerRegister<CompetitionController> kRegister("CompetitionController");

int64_t now() {
    return GameContext::getInstance()->getTime();
}

}  // namespace

// The common way in for a fresh reply: processInfo uses it after the event's end, and the roster
// screen's Back uses it too.
void CompetitionController::changeView(const JSONNode& reply) {
    GameContext::getInstance()->updateTeam(std::make_shared<Team>(reply["team"]), false);
    NodeContext ctx;
    ctx.putSmartPtr("gameInfo", std::make_shared<CompetitionGameInfo>(reply["gameInfo"]));
    showViewAsync("competitionMain", ctx);
}

bool CompetitionController::init(NodeContext* ctx) {
    gameInfo_ = ctx->getSmartPtr<CompetitionGameInfo>("gameInfo");
    if (!gameInfo_) return false;
    const Competition& event = gameInfo_->competition;
    const int64_t t = now();
    // Both limits belong to the running event. With startDate 1000 and endDate 5000, t = 1000
    // gives RUNNING with 4000 ms left, and t = 5000 is still RUNNING with 0 ms left, which the
    // first tick then turns into ENDED.
    if (t < event.startDate) {
        eventState_ = EventState::BEFORE;
        remaining_ = event.startDate - t;
    } else if (t > event.endDate) {
        eventState_ = EventState::ENDED;
        remaining_ = 0;
    } else {
        eventState_ = EventState::RUNNING;
        remaining_ = event.endDate - t;
    }
    const CompetitionRecord& own = *gameInfo_->record;
    ctx->putInt("remainTimeTag", kRemainTimeTag);
    ctx->putStr("remainTime", eventState_ == EventState::ENDED ? "종료" : remainText(remaining_));
    ctx->putStr("dateStr", event.dateStr);
    ctx->putInt("isDropped", gameInfo_->dropped ? 1 : 0);
    ctx->putIntAsStr("dropLoseCnt", gameInfo_->dropLoseCnt);
    ctx->putInt("rankContainerTag", kRankContainerTag);
    ctx->putInt("scrollNodeTag", kScrollNodeTag);
    ctx->putStr("teamName", own.teamName);
    ctx->putStr("badgeCode", own.badgeCode);
    ctx->putIntAsStr("rank", own.rank);
    // Rank 0 stands for a team without a place yet: isParticipated is not set and the counts show
    // dashes instead of numbers.
    if (own.rank != 0) {
        ctx->putInt("isParticipated", 1);
        putRecordCounts(*ctx, own);
    } else {
        for (const char* key : {"winCnt", "drawCnt", "loseCnt"}) ctx->putStr(key, "-");
    }
    putPitcherAndRecent(*ctx, gameInfo_->pitcher, *gameInfo_->pitcherRecord, gameInfo_->recentGames);
    ctx->putInt("recentGameListTag", kRecentGameListTag);
    putBtnHandler("mbCompetitionRosterBtn", &CompetitionController::onRosterBtnClick);
    putBtnHandler("mbGameStartBtn", {this, [this] { play(false); }});
    useMainBack();
    useCenterButtons("competitionMenu");
    // canPlay reads eventState_, so this has to come after the state is worked out above. Before
    // the start the button is left out, and tick adds it when the event opens.
    if (canPlay()) useRightButton("gameStartBtn");
    if (eventState_ != EventState::ENDED) scheduleUpdate();
    return true;
}

void CompetitionController::onViewChanged() {
    fillRanks(findNode(kRankContainerTag), gameInfo_->ranks, "competitionRankSlot");
    // The scroll view tags its content as its own, so the list is reached through the view.
    fillRecentGames(findNode(kScrollNodeTag), gameInfo_->recentGames);
    // autoLoaded is cleared as it is passed on, so the notice is not repeated if the view changes
    // again. The step callback keeps popupStep_ current, which update checks before it ticks.
    showEntryPopups(this, "competitionRewardPopup_record", gameInfo_->rewardRecord, gameInfo_->reward,
                    std::exchange(gameInfo_->autoLoaded, false), {this, [this](int step) { popupStep_ = step; }});
}

void CompetitionController::update(float dt) {
    // Frame times add up until a tenth of a second is reached: with frames of 0.03 s the fourth
    // one ticks, at about 0.12. The surplus is dropped without harm, because tick reads the time
    // from the clock and not from this sum.
    if ((sinceTick_ += dt) < kTickSeconds) return;
    sinceTick_ = 0;
    // The clock stands still while the record or reward popup is open, since the end of the event
    // calls Popup::hideAll and would take that popup away. The first tick afterwards catches up.
    if (popupStep_ == 0) tick();
}

void CompetitionController::tick() {
    const Competition& event = gameInfo_->competition;
    const int64_t before = remaining_;
    if (eventState_ == EventState::BEFORE) {
        remaining_ = event.startDate - now();
        if (remaining_ <= 0) {
            eventState_ = EventState::RUNNING;
            // From here the countdown runs to the end instead of the start. If the clock has
            // already passed endDate, this is negative; the text is clamped to 0 below and the
            // next tick ends the event.
            remaining_ = event.endDate - now();
            if (!gameInfo_->dropped) useRightButton("gameStartBtn");
        }
    } else if (eventState_ == EventState::RUNNING) {
        remaining_ = event.endDate - now();
        if (remaining_ <= 0) {
            eventState_ = EventState::ENDED;
            remaining_ = 0;
            Popup::hideAll();
            // Stops the ticking before the request goes out, so the new data is asked for once.
            unscheduleUpdate();
            GameApi::getCompetitionInfo({this, &CompetitionController::processInfo}).send();
        }
    }
    // The text changes only when the whole second does: from 5000 to 4900 the seconds go from 5 to
    // 4 and it is redrawn, from 4900 to 4800 they stay at 4 and it is not.
    if (remaining_ / 1000 != before / 1000) setText(kRemainTimeTag, remainText(std::max<int64_t>(remaining_, 0)));
}

void CompetitionController::processInfo(const JSONNode& reply) {
    changeView(reply);
}

bool CompetitionController::canPlay() const {
    return !gameInfo_->dropped && eventState_ == EventState::RUNNING;
}

void CompetitionController::play(bool force) {
    // Checked again at the time of the call, because the event may have ended since the button or
    // the confirmation appeared.
    if (!canPlay()) return;
    // The second argument is the cancel flag, which PvpWaitPopup sends as true after Cancel; a new
    // game starts with false.
    GameApi::playCompetition(force, false,
                             {this, &CompetitionController::processPlay, &CompetitionController::processError})
        .send();
}

void CompetitionController::processPlay(const JSONNode& reply) {
    const std::string state = reply["state"].asString();
    if (state == "WAIT") {
        // The popup takes over the polling from here, using the start time and period that the
        // server gave.
        PvpWaitPopup::create(PvpMode::COMPETITION, reply["startTime"].asLong(), reply["refreshPeriod"].asInt());
    } else if (state == "PLAYING") {
        ChallengeLoadingController::changeView(reply);
    }
}

bool CompetitionController::processError(const std::string& resultCode, const JSONNode&) {
    if (resultCode == "INVALID_STARTING_PITCHER") {
        UIAlertPopup::popup("invalidSpPopup");
    } else if (resultCode == "COMPETITION_ROSTER_UNLOCK") {
        // The server wants the roster locked first. Agreeing repeats the same request with force
        // set, which is the one place where force is true.
        UIConfirmPopup::popup("competitionRosterLockConfirm", {this, [this] {
                                                                   Popup::hideAll();
                                                                   play(true);
                                                               }});
    } else {
        // Other codes are reported as not handled here.
        return false;
    }
    return true;
}

void CompetitionController::onRosterBtnClick() {
    GameApi::getCompetitionRoster({this, &CompetitionController::processRoster}).send();
}

void CompetitionController::processRoster(const JSONNode& reply) {
    NodeContext ctx;
    ctx.putSmartPtr("roster", std::shared_ptr<TeamRoster>(std::make_shared<CompetitionRoster>(reply)));
    showViewAsync("competitionRoster", ctx);
}

}  // namespace dugout
