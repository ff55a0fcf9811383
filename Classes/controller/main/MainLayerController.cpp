/*
 * Fills the main screen with a summary kept in the game context, binds its buttons to requests
 * whose replies open the next screen, and steps through what greets a login. init() copies the
 * summary into the layout's values and starts up to two countdowns, which later refill their own
 * part of the layout. onEnter() begins a chain in which the close callback of one step calls the
 * next. The flag castorelShown_ pairs the busy messages and decides whether a closing window may
 * go on with that chain.
 */
#include "controller/main/MainLayerController.h"

#include <fmt/format.h>

#include "api/GameApi.h"
#include "controller/clan/ClanController.h"
#include "controller/feed/ClubHouseController.h"
#include "controller/friend/FriendListController.h"
#include "controller/ladder/LadderController.h"
#include "controller/market/ScoutingReportController.h"
#include "controller/market/ShopController.h"
#include "controller/team/AchievementController.h"
#include "controller/team/TeamInfoController.h"
#include "controller/tournament/TournamentController.h"
#include "core/GameContext.h"
#include "kiv/node/Button.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/storage/KivUserDefault.h"
#include "kiv/util/KivUtils.h"
#include "kiv/util/Zvt.h"
#include "model/MainInfo.h"
#include "model/Team.h"
#include "model/TeamRoster.h"
#include "model/Tournament.h"
#include "model/main/AttendanceResult.h"
#include "node/Countdown.h"
#include "node/MenuBar.h"
#include "popup/CommonRecvRewardPopup.h"
#include "popup/QuitConfirm.h"
#include "popup/main/AttendanceRewardPopup.h"
#include "popup/main/GiftBoxPopup.h"
#include "popup/main/HelpPopup.h"
#include "popup/main/SettingPopup.h"
#include "util/GameUtils.h"

namespace dugout {
namespace {

const ControllerRegister<MainLayerController> kRegister("MainLayerController");

constexpr int kSrRemainTimeContainerTag = 20002;
constexpr int kSrRemainTimeLabelTag = 20003;
constexpr int kModelContainerTag = 20005;
// The team's card takes the batter's place when he is put away.
constexpr int kTeamCardTag = 20006;
// The line of the tournament's tile, filled again whenever a phase of its timetable ends.
constexpr int kTournamentNewsTag = 20007;

// Minutes and seconds within the hour.
std::string countdownText(int64_t remainingMs) {
    // Whole hours are dropped by the remainder, so a longer wait shows just its last part:
    // 3,725,000 ms is 3725 seconds, leaves 125 and reads "02 : 05".
    const int64_t seconds = remainingMs / 1000 % 3600;
    return fmt::format("{:02} : {:02}", seconds / 60, seconds % 60);
}

void putLeague(NodeContext& ctx, const MainLeagueInfo& league) {
    ctx.putInt("existLeagueInfo", 1);
    ctx.putIntAsStr("grade", league.grade);
    ctx.putStr("gradeName", league.gradeName);
    ctx.putIntAsStr("roundNo", league.roundNo);
    ctx.putIntAsStr("maxRoundNo", league.maxRoundNo);
    ctx.putIntAsStr("rank", league.rank);
    GameUtils::putRecordCounts(ctx, league);
}

void putLadder(NodeContext& ctx, const MainLadderInfo& ladder) {
    ctx.putInt("existLadderInfo", 1);
    ctx.putStr("ladderRank", KivUtils::addCommas(ladder.rank));
    ctx.putStr("ladderPoint", KivUtils::addCommas(ladder.point));
    ctx.putInt("existLadderNoti", ladder.existNoti);
    // The name is cut at its spaces. A name of three words gives its first two here and the third
    // shows only in groupName; a name of one word leaves groupName2 unset.
    const std::vector<std::string> words = KivUtils::split(ladder.groupName, ' ');
    if (!words.empty()) ctx.putStr("groupName1", words[0]);
    if (words.size() > 1) ctx.putStr("groupName2", words[1]);
    // Shown whole, on one line.
    ctx.putStr("groupName", ladder.groupName);
}

// What the timetable does now: taking entries until a time, the time the next entries open, the round being played,
// the round that the pause after a round has decided, or the results, named as the bracket's banner names them. Only
// a tournament still waiting for its entries tells its day.
void putTournament(NodeContext& ctx, const Tournament& tournament, int64_t now) {
    using enum Tournament::Status;
    ctx.putInt("existTournament", 1);
    ctx.putStr("tmTypeCode", tournament.tmTypeCode);
    const Tournament::Status status = tournament.getStatus(now);
    ctx.putStr("tmStatus", Tournament::getStatusName(status));
    if (tournament.today) {
        ctx.putInt("isTodayTournament", 1);
        ctx.putIntAsStr("tmStartHour", tournament.startHour);
    } else {
        ctx.putStr("tmDateStr", tournament.dateStr);
    }
    // An end of zero or less means there is no phase end to tell, so tmTime stays unset.
    if (const int64_t end = tournament.getPhaseEnd(now); end > 0) ctx.putStr("tmTime", KivUtils::getClockStr(end));
    if (status == PLAYING || status == ROUND_END) {
        // The last round is called "final"; an earlier one goes by the number getMaxSlotNo() gives
        // for it. With maxRoundNo 4, round 4 gives "final" and round 3 its number as text.
        const int round = tournament.getRoundNo(now);
        ctx.putStr("tmRound",
                   round == tournament.maxRoundNo ? "final" : std::to_string(tournament.getMaxSlotNo(round)));
    }
    // The pause after a round is named by what the round decided, not as the round being played.
    if (status == ROUND_END) ctx.putStr("tmDecided", tournament.getRoundName(now));
}

void putSummary(NodeContext& ctx, const MainInfo& info) {
    const GameContext* game = GameContext::getInstance();
    if (info.leagueInfo) putLeague(ctx, *info.leagueInfo);
    if (info.ladderInfo) putLadder(ctx, *info.ladderInfo);
    if (info.tm) putTournament(ctx, *info.tm, game->getTime());

    const int overall = game->getRoster()->getPureOverall();
    ctx.putIntAsStr("overall", overall);
    ctx.putStr("overallGrade", TeamRoster::getOverallGrade(overall));
    ctx.putInt("isScoutOptionSale", info.scoutOptionSale);
    ctx.putInt("postingEnabled", info.postingEnabled);
    ctx.putInt("existChamp", info.champBadgeNum > 0);
    ctx.putInt("existNotice", !info.notice.empty());
    ctx.putStr("notice", info.notice);
    ctx.putInt("existCafe", !info.cafeUrl.empty());
    ctx.putInt("isEzoneAvailable", info.ezoneAvailable);
    ctx.putInt("isTrainingComplete", info.instructFinished);
    ctx.putInt("isFriendLeagueAvailable", info.friendLeagueAvailable);
}

void showGiftBox(const JSONNode& data) {
    GiftBoxPopup::create(TeamGift::getList(data));
}

void openCafe() {
    // The summary is looked up at the click, not when the button is bound, so the address is the
    // one held at that moment.
    const auto info = GameContext::getInstance()->getMainInfo();
    if (info && !info->cafeUrl.empty()) KivUtils::openURL(info->cafeUrl);
}

void startTour() {
    MsgManager::getInstance()->publishDelayMsg(StrMsg(MsgId::kTutorialStep, "main_tutorial1"));
}

void setMenuBarVisible(bool visible) {
    if (MenuBar* bar = MenuBar::sharedMenuBar()) bar->setVisible(visible);
}

}  // namespace

void MainLayerController::goToMain() {
    publishButtonClick("mbMainBtn");
}

// Fills the context before the layout reads it. The team and the summary may both be missing;
// their values are then left out, but the buttons are still bound.
bool MainLayerController::init(NodeContext* ctx) {
    const GameContext* game = GameContext::getInstance();
    if (game->getAuthType() == AuthType::GUEST) {
        ctx->putInt("isGuest", 1);
        ctx->putIntAsStr("veskAuthCash", game->getVeskAuthCash());
    }
    ctx->putInt("timeZone", game->getTimeZone());
    ctx->putStr("clientVer", game->getClientVer());
    ctx->putInt("modelContainerTag", kModelContainerTag);
    ctx->putInt("teamCardTag", kTeamCardTag);
    ctx->putInt("tmNewsTag", kTournamentNewsTag);
    if (const auto team = game->getTeam()) {
        ctx->putStr("teamName", team->teamName);
        ctx->putStr("badgeCode", team->badgeCode);
    }
    ctx->putInt("isEventHidden", !game->isEventVisible());
    ctx->putHandler("noticeBtnHandler", {this, &MainLayerController::onNoticeBtnClick});
    if (const auto info = game->getMainInfo()) {
        putSummary(*ctx, *info);
        if (info->nextSrRefreshTime > game->getTime()) putScoutingCountdown(*ctx, info->nextSrRefreshTime);
        if (info->tm) followTournament(info->tm);
    }
    bindButtons();
    listenTo({MsgId::kBackKey, MsgId::kSettingChanged});
    return true;
}

// The league's tile is bound by a controller of its own in the layout.
void MainLayerController::bindButtons() {
    // Ladder
    bindRequest("matchBtn", &GameApi::getCurrentLadder, &LadderController::changeView);

    // Tournament
    bindRequest("tournamentBtn", &GameApi::getTournament, &TournamentController::changeView);

    // Clan
    bindRequest("clanBtn", &GameApi::getClan, &ClanController::enter);

    // Team
    bindRequest("teamBtn", &GameApi::getTeamInfo, &TeamInfoController::changeView);

    // Scouting
    bindRequest("srBtn", &GameApi::getScoutingReport, &ScoutingReportController::changeView);

    // Shop
    bindRequest("shopBtn", &GameApi::getShop, &ShopController::changeView);

    // Club house
    bindRequest("clubHouseBtn", &GameApi::getFeeds, &ClubHouseController::changeView);

    // Friends
    bindRequest("friendBtn", &GameApi::getFriends,
                static_cast<void (*)(const JSONNode&)>(&FriendListController::changeView));

    // Achievements
    bindRequest("achievementBtn", &GameApi::getAchievements, &AchievementController::changeView);

    // Popups
    bindRequest("giftBoxBtn", &GameApi::getGifts, &showGiftBox);
    putBtnHandler("settingBtn", {this, [] { SettingPopup::create(); }});
    putBtnHandler("helpBtn", {this, [] { HelpPopup::create(); }});
    putBtnHandler("cafeBtn", {this, &openCafe});
}

void MainLayerController::bindRequest(const std::string& btnId, Request request, Entry entry) {
    // The lambda copies the request and the entry, as both parameters are gone by the time of the
    // click. An error reply goes to processError(), whichever button sent the request.
    putBtnHandler(btnId, {this, [=, this] { request({this, entry, &MainLayerController::processError}).send(); }});
}

// True means the error has been dealt with here; other codes return false. The alert's button
// closes the alert first and then asks for the main screen again.
bool MainLayerController::processError(const std::string& resultCode, const JSONNode& /*errorParams*/) {
    if (resultCode != "NOT_EXIST_TOURNAMENT") return false;
    UIAlertPopup::create("notExistTournamentPopup", MenuHandler([](Node*) {
                             Popup::hideTopMost();
                             goToMain();
                         }));
    return true;
}

void MainLayerController::putScoutingCountdown(NodeContext& ctx, int64_t refreshTime) {
    // The countdown is made first because the first text is taken from it below, so the label has
    // a time before showScoutingTime() is called.
    scoutingCountdown_ = Countdown::attach(this, refreshTime, {this, &MainLayerController::showScoutingTime});
    ctx.putInt("existSrRemainTime", 1);
    ctx.putInt("srRemainTimeContainerTag", kSrRemainTimeContainerTag);
    ctx.putInt("srRemainTimeLabelTag", kSrRemainTimeLabelTag);
    ctx.putStr("srRemainTime", countdownText(scoutingCountdown_->remainingMs()));
}

void MainLayerController::showScoutingTime(int64_t remainingMs) {
    // While time is left only the label's text changes. At zero the countdown is stopped and the
    // container around the label is filled from another layout.
    if (remainingMs > 0) return setText(kSrRemainTimeLabelTag, countdownText(remainingMs));
    scoutingCountdown_->stop();
    fillContainer(findNode(kSrRemainTimeContainerTag), "main_srRefreshTime");
}

void MainLayerController::followTournament(const std::shared_ptr<Tournament>& tournament) {
    // Held as a shared pointer, so the tournament stays alive for the tile even if the context's
    // summary is replaced meanwhile.
    tournament_ = tournament;
    const int64_t end = tournament->getPhaseEnd(GameContext::getInstance()->getTime());
    if (end > 0) tournamentCountdown_ = Countdown::attach(this, end, {this, &MainLayerController::showTournamentPhase});
}

void MainLayerController::showTournamentPhase(int64_t remainingMs) {
    // Ticks with time left need no work, since the tile shows the clock time at which the phase
    // ends, not the time remaining.
    if (remainingMs > 0 || !tournament_) return;
    NodeContext ctx;
    putTournament(ctx, *tournament_, GameContext::getInstance()->getTime());
    fillContainer(findNode(kTournamentNewsTag), "main_tournamentNews", &ctx);
    // The end is asked for again now that the phase has changed. If one phase ends at 12:00 and
    // the next at 12:10, the same countdown is set to 12:10; with no further end it stops.
    const int64_t end = tournament_->getPhaseEnd(GameContext::getInstance()->getTime());
    if (end > 0) return tournamentCountdown_->setEnd(end);
    tournamentCountdown_->stop();
}

// A login is greeted by the notice window, the reward for returning, the attendance reward and the tour, each of which
// may be left out and leads to the next.
void MainLayerController::onEnter() {
    ScreenController::onEnter();
    setMenuBarVisible(false);
    GameContext* game = GameContext::getInstance();
    if (!game->isEventVisible() || !game->isCastorelOpen()) return showReturnRewardPopup();
    // Cleared before the window goes up, so coming back to this screen doesn't show it again
    // unless the flag is set anew.
    game->setCastorelOpen(false);
    // This must come before the window is shown: onCastorelClosed() goes on with the chain only if
    // it finds the flag set.
    beginCastorel();
    zvt::showCastorelForNotice({this, &MainLayerController::onCastorelClosed}, false);
}

void MainLayerController::onExit() {
    setMenuBarVisible(true);
    // Leaving while the window is up still sends the closing busy message. It also clears the
    // flag, so a close callback that arrives later doesn't open the reward popup over another
    // screen.
    endCastorel();
    ScreenController::onExit();
}

void MainLayerController::onMsg(const Msg& msg) {
    ScreenController::onMsg(msg);
    if (msg.id == MsgId::kBackKey) QuitConfirm::popup();
    if (msg.id == MsgId::kSettingChanged) showModel(msg.arg == 1);
}

void MainLayerController::onViewChanged() {
    // The setting is stored as its opposite, hence the negation. It is applied here because
    // showModel() acts on nodes of the layout, which init() only prepares.
    showModel(!KivUserDefault::sharedUserDefault()->getBoolForKey("modelInvisible"));
}

void MainLayerController::showModel(bool shown) {
    setNodeVisible(kModelContainerTag, shown);
    setNodeVisible(kTeamCardTag, !shown);
}

// Closing this window also ends in onCastorelClosed(), so the reward and attendance steps follow
// it as they do at a login.
void MainLayerController::onNoticeBtnClick() {
    if (!GameContext::getInstance()->isEventVisible()) return;
    beginCastorel();
    zvt::showCastorelForEvent({this, &MainLayerController::onCastorelClosed}, true);
}

void MainLayerController::beginCastorel() {
    // The exchange sets the flag and yields its old value, so two calls in a row send kBusyBegin
    // once.
    if (!std::exchange(castorelShown_, true)) MsgManager::getInstance()->publish(MsgId::kBusyBegin);
}

bool MainLayerController::endCastorel() {
    // The matching exchange: kBusyEnd goes out once for each kBusyBegin, whether the close
    // callback or onExit() gets here first.
    if (!std::exchange(castorelShown_, false)) return false;
    MsgManager::getInstance()->publish(MsgId::kBusyEnd);
    return true;
}

void MainLayerController::onCastorelClosed() {
    if (endCastorel()) showReturnRewardPopup();
}

void MainLayerController::showReturnRewardPopup() {
    GameContext* game = GameContext::getInstance();
    const auto reward = game->getReturnReward();
    // Removed as soon as it is read, so a second pass through this step doesn't offer the same
    // reward.
    game->removeReturnReward();
    CommonRecvRewardPopup::create("RETURN", nullptr, nullptr, reward,
                                  {this, &MainLayerController::showAttendanceRewardPopup});
}

void MainLayerController::showAttendanceRewardPopup() {
    // With no attendance to receive, the request is skipped and the chain ends in the tour.
    if (!GameContext::getInstance()->isAttendanceAvailable()) return startTour();
    GameApi::receiveAttendanceReward({this, &MainLayerController::processAttendance}).send();
}

void MainLayerController::processAttendance(const JSONNode& data) {
    // Cleared before the result is looked at, so the next entry doesn't send a second request
    // unless the flag is set again.
    GameContext::getInstance()->setAttendanceAvailable(false);
    const auto result = data.getShared<AttendanceResult>("result");
    if (!result) return;
    // The tour is handed over as the popup's callback, and the team and roster are built from the
    // same reply as the result.
    AttendanceRewardPopup::create(*result, std::make_shared<Team>(data["team"]),
                                  std::make_shared<TeamRoster>(data["roster"]), &startTour);
}

}  // namespace dugout
