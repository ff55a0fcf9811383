/*
 * Builds the tournament's popups: the rewards, the rules and the wait for an application. The
 * first two just fill a layout from the text they are given. The wait is a loop between a Poller
 * and the server: the poller calls `request` after a delay, and `processApply` either sets the
 * next delay or stops the poller, closes the popup and hands on the outcome. A refusal ends the
 * loop through `processError`.
 */
#include "controller/tournament/TournamentPopups.h"

#include "api/GameApi.h"
#include "controller/tournament/TournamentController.h"
#include "core/GameContext.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/KivUtils.h"
#include "model/Team.h"
#include "model/Tournament.h"
#include "node/Poller.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

constexpr int kRewardListTag = 20328;

// Hides the popup it was made for, not whichever lies on top at the time of the click.
MenuHandler closer(Popup* popup) {
    return {popup, [popup] { popup->hide(); }};
}

void showApplyFinished() {
    UIAlertPopup::create("tournamentApplyFinishedPopup", MenuHandler([](Node*) { Popup::hideTopMost(); }));
}

}  // namespace

TournamentRewardInfoPopup* TournamentRewardInfoPopup::create(const std::shared_ptr<Tournament>& tournament,
                                                             const std::string& rewardDescr) {
    return make<TournamentRewardInfoPopup>(tournament, rewardDescr);
}

std::vector<std::pair<std::string, std::string>> TournamentRewardInfoPopup::getRewardLines(
    const std::string& rewardDescr) {
    const std::vector<std::string> lines = KivUtils::getLines(rewardDescr);
    std::vector<std::pair<std::string, std::string>> pairs;
    // Five lines give two pairs, 0 with 1 and 2 with 3, and the fifth is left out. The test adds
    // to `i` and does not subtract from the size, which is unsigned and would wrap round for an
    // empty list.
    for (size_t i = 0; i + 1 < lines.size(); i += 2) pairs.emplace_back(lines[i], lines[i + 1]);
    return pairs;
}

bool TournamentRewardInfoPopup::init(const std::shared_ptr<Tournament>& tournament, const std::string& rewardDescr) {
    if (!Popup::init(true, 0, kCloseOnBack)) return false;
    tournament_ = tournament;
    rewardDescr_ = rewardDescr;
    NodeContext ctx;
    ctx.putInt("scrollPriority", getPriorityForMenu() - 1);
    // The layout gives the list this tag, by which it is found again below.
    ctx.putInt("listTag", kRewardListTag);
    // A null tournament is allowed and leaves the name empty.
    ctx.putStr("name", tournament_ ? tournament_->typeName : std::string());
    ctx.putHandler("okBtnHandler", closer(this));
    applyLayout("tournamentRewardInfoPopup", &ctx);
    // Only after `applyLayout` is there a list node to find. Each pair becomes one row.
    fillList(findNode(kRewardListTag), getRewardLines(rewardDescr_), [this](const auto& line) {
        NodeContext row;
        row.putInt("priority", getPriorityForMenu());
        row.putStr("rank", line.first);
        row.putStr("reward", line.second);
        return UIManager::sharedManager()->getNode("tournamentRewardInfoSlot", &row);
    });
    return true;
}

TournamentRuleInfoPopup* TournamentRuleInfoPopup::create(const std::string& ruleDescr) {
    return make<TournamentRuleInfoPopup>(ruleDescr);
}

bool TournamentRuleInfoPopup::init(const std::string& ruleDescr) {
    if (!Popup::init(true, 0, kCloseOnBack)) return false;
    NodeContext ctx;
    ctx.putHandler("okBtnHandler", closer(this));
    ctx.putStr("descr", ruleDescr);
    applyLayout("tournamentRuleInfoPopup", &ctx);
    return true;
}

TournamentApplyPopup* TournamentApplyPopup::create(int delay) {
    return make<TournamentApplyPopup>(delay);
}

bool TournamentApplyPopup::init(int delay) {
    if (!Popup::init(true)) return false;
    delay_ = delay;
    applyLayout("tournamentApplyPopup");
    // An error whose popup offers no retry would leave this wait open for good: it closes instead.
    poller_ = Poller::attach(this, {this, &TournamentApplyPopup::request}, {this, [this] { hide(); }});
    // The screen that opens this popup has already asked once, so the first repeat also waits for
    // the delay the server gave.
    poller_->pollAfter(static_cast<float>(delay_));
    return true;
}

void TournamentApplyPopup::request() {
    GameApi::applyTournament({this, &TournamentApplyPopup::processApply, &TournamentApplyPopup::processError}).send();
}

void TournamentApplyPopup::processApply(const JSONNode& reply) {
    const std::string status = reply["applyStatus"].asString();
    if (status == "WAIT") {
        // Each reply sets the delay anew: after 3 and then 5, the next request goes out 5 later.
        delay_ = reply["checkDelay"].asInt();
        poller_->pollAfter(static_cast<float>(delay_));
    } else if (status == "SUCCESS") {
        // The poller is stopped before the popup goes, so that no further request follows a
        // settled application.
        poller_->stop();
        hide();
        // The team is stored before the view changes, as when the application succeeds without a
        // wait.
        GameContext::getInstance()->updateTeam(std::make_shared<Team>(reply["team"]), false);
        TournamentController::changeView(reply);
    } else if (status == "FAILED") {
        poller_->stop();
        hide();
        showApplyFinished();
    }
}

// A wait that outlasts the application phase ends as a full one does; asking again would only hear the same. So does
// any other refusal, whose popup the server client shows: a retry would ask for the same refusal until the game quits.
bool TournamentApplyPopup::processError(const std::string& resultCode, const JSONNode&) {
    // Stopping and hiding come before the code is looked at, because both outcomes below end the
    // wait.
    poller_->stop();
    hide();
    if (resultCode != "EXCEED_TOURNAMENT_TEAM_LIMIT" && resultCode != "NOT_TOURNAMENT_APPLY_TIME") return false;
    showApplyFinished();
    return true;
}

}  // namespace dugout
