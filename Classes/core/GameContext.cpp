/*
 * Holds the game's shared state behind one instance and keeps the parts that depend on each other
 * in step. update spends the current time on the team's refills and renews the card budgets that
 * getTicket draws on. Teams arrive directly, by message or held back until updateTeamDelay.
 */
#include "core/GameContext.h"

#include <ctime>
#include <utility>

#include "engine/base/Clock.h"
#include "model/MainInfo.h"
#include "model/Team.h"

namespace dugout {
namespace {

// The records read the server's clock through this.
const bool kTeamClock = (
    Team::serverTime = [] { return GameContext::getInstance()->getTime(); }, true);

}  // namespace

GameContext* GameContext::getInstance() {
    static auto* instance = new GameContext;
    return instance;
}

// The device's clock serves until setTime supplies another time.
GameContext::GameContext() : time_(Clock::nowMs()) {
    MsgManager::getInstance()->subscribe(MsgId::kTeamChanged, this, &GameContext::onTeamChanged);
}

void GameContext::update() {
    cardBudget_ = {};
    if (!team_) return;
    team_->energy.refill(time_);
    team_->ticket.refill(time_);
}

bool GameContext::getTicket(int budget, int max) {
    // at() throws for a budget other than 0 or 1. With a max of 2, two calls succeed and the third
    // fails until update clears the counts.
    int& used = cardBudget_.at(budget);
    if (used >= max) return false;
    ++used;
    return true;
}

int GameContext::getTimeZone() const {
    const std::time_t now = Clock::nowMs() / 1000;
    std::tm local{};
    localtime_r(&now, &local);
    // Hours 6 to 16 give 0, 17 to 19 give 1, and 20 to 5 give 2, so 16:59 is still day.
    if (local.tm_hour >= 6 && local.tm_hour < 17) return 0;
    return local.tm_hour >= 17 && local.tm_hour < 20 ? 1 : 2;
}

int GameContext::getTeamId() const {
    return team_ ? team_->teamId : 0;
}

void GameContext::updateTeam(std::shared_ptr<Team> team, bool delayed) {
    (delayed ? pendingTeam_ : team_) = std::move(team);
}

void GameContext::updateTeamDelay() {
    // The exchange empties the pending slot, so a second call changes nothing.
    if (pendingTeam_) team_ = std::exchange(pendingTeam_, nullptr);
}

void GameContext::onTeamChanged(const Msg& msg) {
    // The message must carry a pointer to a shared_ptr<Team>; it is dereferenced unchecked.
    updateTeam(*msg.pointer<const std::shared_ptr<Team>>());
}

void GameContext::setMainInfo(std::shared_ptr<MainInfo> info) {
    mainInfo_ = std::move(info);
    // Clearing the info leaves the badges and the league flag at their last values.
    if (!mainInfo_) return;
    setBadgeNumber("friend", mainInfo_->getFriendBadgeNum());
    setBadgeNumber("friendReq", mainInfo_->friendReqBadgeNum);
    setBadgeNumber("champ", mainInfo_->champBadgeNum);
    setBadgeNumber("gift", mainInfo_->giftBadgeNum);
    setBadgeNumber("feed", mainInfo_->feedBadgeNum);
    friendLeagueAvailable_ = mainInfo_->friendLeagueAvailable;
}

int GameContext::getBadgeNumber(const std::string& name) const {
    const auto found = badges_.find(name);
    return found == badges_.end() ? 0 : found->second;
}

void GameContext::setFriendLeagueAvailable(bool available) {
    friendLeagueAvailable_ = available;
    // Both copies change together, so a reader of the main info sees the same flag.
    if (mainInfo_) mainInfo_->friendLeagueAvailable = available;
}

}  // namespace dugout
