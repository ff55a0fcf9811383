/*
 * Shows lined-up teams and their results in four kinds of slot, each filling a layout from the
 * team or game it holds. The appear and result slots come in two stages: init applies a container
 * layout with a proceedCall, and when that is called, onProceed replaces the container's content
 * with the real slot. ClanMatchSlot draws at once, and again when its selection changes. In the
 * slots that take a version, 2 picks the layouts ending in _v2.
 */
#include "node/clan/ClanMatchSlots.h"

#include "kiv/ui/NodeContext.h"
#include "kiv/ui/UIManager.h"
#include "model/Player.h"
#include "model/Team.h"
#include "model/TeamRoster.h"
#include "model/clan/ClanPlayInfo.h"

namespace dugout {
namespace {

constexpr int kVersion2 = 2;

// What every form of a lined-up team shows.
void putTeam(NodeContext& ctx, const ClanPlayTeam& team, int roundNo) {
    // team.team and team.sp have to be set, as both are read unchecked.
    ctx.putStr("teamName", team.team->teamName);
    ctx.putStr("badgeCode", team.team->badgeCode);
    ctx.putIntAsStr("roundNo", roundNo);
    ctx.putIntAsStr("overall", team.overall);
    ctx.putStr("overallGrade", TeamRoster::getOverallGrade(team.overall));
    // Lent as a bare pointer; the slot's team_ keeps the player alive.
    ctx.putPtr<Player>("player", team.sp.get());
    ctx.putStr("spName", team.sp->name);
}

// A missing side gives an empty text, which ClanMatchResultSlotV2 relies on, since its init
// accepts null teams.
std::string teamName(const std::shared_ptr<ClanPlayTeam>& team) {
    return team ? team->team->teamName : std::string();
}

std::string badgeCode(const std::shared_ptr<ClanPlayTeam>& team) {
    return team ? team->team->badgeCode : std::string();
}

}  // namespace

bool ClanMatchAppearSlot::init(std::shared_ptr<ClanPlayTeam> team, int roundNo, int version) {
    if (!team) return false;
    team_ = std::move(team);
    roundNo_ = roundNo;
    version_ = version;
    NodeContext ctx;
    ctx.putInt("roundNo", roundNo_);
    ctx.putCallFunc("proceedCall", {this, &ClanMatchAppearSlot::onProceed});
    UIManager::sharedManager()->apply(this, named("clanMatchAppear_slotContainer"), &ctx);
    return true;
}

// Version 2 turns clanMatchAppear_slot into clanMatchAppear_slot_v2; other versions use the name
// as it is.
std::string ClanMatchAppearSlot::named(const std::string& layout) const {
    return version_ == kVersion2 ? layout + "_v2" : layout;
}

// Needs a successful init, because refresh reads team_. What it shows is replaced if proceedCall
// comes later.
void ClanMatchAppearSlot::showSp() {
    refresh(named("clanMatchAppear_slot_sp"));
}

void ClanMatchAppearSlot::onProceed() {
    refresh(named("clanMatchAppear_slot"));
}

void ClanMatchAppearSlot::refresh(const std::string& layout) {
    removeAllChildren();
    NodeContext ctx;
    putTeam(ctx, *team_, roundNo_);
    // If the layout gives no node, the slot stays empty, as the old children are already gone.
    if (Node* content = UIManager::sharedManager()->getNode(layout, &ctx, this)) addChild(content);
}

bool ClanMatchSlot::init(std::shared_ptr<ClanPlayTeam> team, int roundNo, bool showAni, bool finished, bool selected,
                         bool isHomeTeam, int version) {
    if (!team) return false;
    team_ = std::move(team);
    roundNo_ = roundNo;
    finished_ = finished;
    selected_ = selected;
    isHomeTeam_ = isHomeTeam;
    version_ = version;
    // The first drawing lets the layout decide the place; only later ones have a place to keep.
    refresh(showAni, false);
    return true;
}

void ClanMatchSlot::setSelected(bool value) {
    // The finished layout is not given the selection, and an unchanged value needs no rebuild.
    if (finished_ || selected_ == value) return;
    selected_ = value;
    refresh(false, true);
}

void ClanMatchSlot::refresh(bool showAni, bool keepPlace) {
    // Both are read before apply, which may place the root anew, or a slot could jump when it is
    // selected.
    const Vec2 position = getPosition();
    const Vec2 anchor = getAnchorPoint();
    removeAllChildren();
    NodeContext ctx;
    putTeam(ctx, *team_, roundNo_);
    std::string layout;
    if (finished_) {
        ctx.putInt("showAni", showAni ? 1 : 0);
        ctx.putIntAsStr("homeScore", team_->homeScore);
        ctx.putIntAsStr("awayScore", team_->awayScore);
        ctx.putStr("winStatus", team_->winStatus);
        // Version 2 also names the opponent, when there is one.
        if (version_ == kVersion2 && team_->otherTeam) {
            ctx.putStr("otherBadgeCode", team_->otherTeam->badgeCode);
            ctx.putStr("otherTeamName", team_->otherTeam->teamName);
        }
        layout = "clanMatchingSlot_finished";
    } else {
        ctx.putInt("isSelected", selected_ ? 1 : 0);
        ctx.putInt("isHomeTeam", isHomeTeam_ ? 1 : 0);
        layout = "clanMatchingSlot_ready";
    }
    UIManager::sharedManager()->apply(this, version_ == kVersion2 ? layout + "_v2" : layout, &ctx);
    if (!keepPlace) return;
    setAnchorPoint(anchor);
    setPosition(position);
}

bool ClanMatchResultSlot::init(std::shared_ptr<ClanPlayTeam> team, int roundNo) {
    if (!team) return false;
    team_ = std::move(team);
    roundNo_ = roundNo;
    NodeContext ctx;
    ctx.putInt("roundNo", roundNo_);
    ctx.putCallFunc("proceedCall", {this, &ClanMatchResultSlot::onProceed});
    UIManager::sharedManager()->apply(this, "clanMatchResult_slotContainer", &ctx);
    return true;
}

void ClanMatchResultSlot::onProceed() {
    removeAllChildren();
    NodeContext ctx;
    putTeam(ctx, *team_, roundNo_);
    ctx.putIntAsStr("homeScore", team_->homeScore);
    ctx.putIntAsStr("awayScore", team_->awayScore);
    ctx.putStr("winStatus", team_->winStatus);
    if (Node* content = UIManager::sharedManager()->getNode("clanMatchResult_slot", &ctx, this)) addChild(content);
}

bool ClanMatchResultSlotV2::init(std::shared_ptr<ClanGame> game, int roundNo, std::shared_ptr<ClanPlayTeam> homeTeam,
                                 std::shared_ptr<ClanPlayTeam> awayTeam, CallFunc finished) {
    if (!game) return false;
    game_ = std::move(game);
    roundNo_ = roundNo;
    homeTeam_ = std::move(homeTeam);
    awayTeam_ = std::move(awayTeam);
    finished_ = std::move(finished);
    NodeContext ctx;
    ctx.putInt("roundNo", roundNo_);
    ctx.putCallFunc("proceedCall", {this, &ClanMatchResultSlotV2::onProceed});
    UIManager::sharedManager()->apply(this, "clanMatchResult_slotContainer_v2", &ctx);
    return true;
}

// The first text is for the home team, the second for the away team: 3 to 5 gives LOSE and WIN, 4
// to 4 gives DRAW twice.
std::pair<std::string, std::string> ClanMatchResultSlotV2::getWinStatus(const ClanGame& game) {
    if (game.homeScore > game.awayScore) return {"WIN", "LOSE"};
    if (game.homeScore == game.awayScore) return {"DRAW", "DRAW"};
    return {"LOSE", "WIN"};
}

void ClanMatchResultSlotV2::onProceed() {
    removeAllChildren();
    NodeContext ctx;
    ctx.putIntAsStr("homeScore", game_->homeScore);
    ctx.putIntAsStr("awayScore", game_->awayScore);
    ctx.putStr("homeTeamName", teamName(homeTeam_));
    ctx.putStr("homeBadgeCode", badgeCode(homeTeam_));
    ctx.putStr("awayTeamName", teamName(awayTeam_));
    ctx.putStr("awayBadgeCode", badgeCode(awayTeam_));
    const auto [winStatus, awayWinStatus] = getWinStatus(*game_);
    ctx.putStr("winStatus", winStatus);
    ctx.putStr("awayWinStatus", awayWinStatus);
    // finished_ is not called here but handed to the layout, so the owner hears of the end only
    // when the layout calls it.
    ctx.putCallFunc("finishedCall", finished_);
    if (Node* content = UIManager::sharedManager()->getNode("clanMatchResult_slot_v2", &ctx, this)) addChild(content);
}

}  // namespace dugout
