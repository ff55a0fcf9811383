/*
 * Holds what the roster screens share, above all the guard that saves an edited line-up before its
 * screen is left. The exit guard calls updateJob, which either lets the exit go on or sends a save
 * and holds it back. The reply reaches process, which swaps the rosters, tells the owner and then
 * releases the exit. The roster's id picks both the request and the class that reads the reply, so
 * readRoster and saveRequestOf must know the same kinds.
 */
#include "controller/team/LineupEditing.h"

#include <fmt/format.h>

#include "api/GameApi.h"
#include "core/GameContext.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/util/KivUtils.h"
#include "model/GameConstant.h"
#include "model/TeamRoster.h"
#include "node/ExitGuard.h"
#include "node/StatusBar.h"

namespace dugout {
namespace {

std::shared_ptr<TeamRoster> readRoster(const std::string& kind, const JSONNode& data) {
    if (kind == "PVP") return std::make_shared<PvpRoster>(data);
    if (kind == "COMPETITION") return std::make_shared<CompetitionRoster>(data);
    return std::make_shared<TeamRoster>(data);
}

// The deduced return type requires all three requests to have the same signature.
auto* saveRequestOf(const std::string& kind) {
    if (kind == "PVP") return &GameApi::modifyPvpRoster;
    if (kind == "COMPETITION") return &GameApi::modifyCompetitionRoster;
    return &GameApi::modifyRoster;
}

}  // namespace

bool isMainRoster(const TeamRoster& roster) {
    // The cast also matches classes derived from PvpRoster.
    return !dynamic_cast<const PvpRoster*>(&roster);
}

void adoptRoster(const std::shared_ptr<TeamRoster>& roster) {
    if (isMainRoster(*roster)) StatusBar::storeRoster(roster);
}

NodeContext rosterContext(const std::shared_ptr<TeamRoster>& roster, PlayerCategory category) {
    NodeContext ctx;
    ctx.putSmartPtr("roster", roster);
    ctx.putInt("playerCategory", static_cast<int>(category));
    return ctx;
}

bool checkSeasonPlayerLimit(const TeamRoster& roster, const Player& first, const Player& second) {
    const std::set<int> firstTeam = roster.getFirstPlayerIds();
    const bool firstLeaves = firstTeam.contains(first.playerId);
    // Both in the first team or both outside it: the swap leaves its members unchanged, so the
    // limit cannot be passed.
    if (firstLeaves == firstTeam.contains(second.playerId)) return true;
    const Player& out = firstLeaves ? first : second;
    const Player& in = firstLeaves ? second : first;
    // The count grows only when a season card replaces one of another type, and then there must be
    // room. With a limit of 5 and 5 in use, that swap is refused, while season for season is still
    // allowed.
    return in.playerType != PlayerType::SEASON || out.playerType == PlayerType::SEASON ||
           roster.getSeasonPlayerCount() < GameConstant::maxRosterSeasonPlayer;
}

void showSeasonPlayerLimit() {
    NodeContext ctx;
    ctx.putIntAsStr("maxCnt", GameConstant::maxRosterSeasonPlayer);
    UIAlertPopup::popup("fullSeasonPlayerPopup", &ctx);
}

LineupGuard* LineupGuard::attach(Node* owner, std::shared_ptr<TeamRoster> roster, Saved onSaved) {
    auto* guard = construct<LineupGuard>(std::move(roster), std::move(onSaved));
    owner->addChild(guard);
    return guard;
}

LineupGuard::LineupGuard(std::shared_ptr<TeamRoster> roster, Saved onSaved)
    : roster_(std::move(roster)),
      onSaved_(std::move(onSaved)),
      guard_(ExitGuard::attach(this, {this, &LineupGuard::updateJob})) {}

MenuHandler LineupGuard::leaveBy(std::function<void()> go) {
    return guard_->leaveBy(std::move(go));
}

// True lets the exit go on at once. False holds it until process calls proceed.
bool LineupGuard::updateJob() {
    if (!roster_->isModified()) return true;
    std::string startings;
    // Each slot adds a pair and a comma, the last one too: pos 3 with player 101 adds "3:101,".
    for (const PosPlayerId& slot : roster_->startings) startings += fmt::format("{}:{},", slot.pos, slot.playerId);
    const auto join = [](const std::vector<int>& ids) { return KivUtils::joinList(ids, ','); };
    saveRequestOf(roster_->getRosterId())(startings, join(roster_->backupIds), join(roster_->spIds),
                                          join(roster_->rpIds), join(roster_->cpIds), {this, &LineupGuard::process})
        .send();
    return false;
}

void LineupGuard::process(const JSONNode& data) {
    // The new roster is read before the exchange, so its kind still comes from the edited one.
    // That one moves to previous_, which lets go of the roster from any earlier save.
    previous_ = std::exchange(roster_, readRoster(roster_->getRosterId(), data));
    adoptRoster(roster_);
    // The owner must get the new roster before proceed, which may take it off the screen.
    onSaved_(roster_);
    guard_->proceed();
}

}  // namespace dugout
