/*
 * Plays the change in a league table from the previous ranks to the current ones. Rows start at
 * their prevRank heights; then animateSlots lifts one team at a time to its final place, pushing
 * the teams in between down by one, and onMoveFinished starts the next pass. The prevRank field of
 * the shared team objects serves as the working state and ends up equal to rank.
 */
#include "controller/league/LeagueStandingController.h"

#include "AppContext.h"
#include "kiv/ui/UIManager.h"
#include "node/league/LeagueStandingSlot.h"

namespace dugout {
namespace {

constexpr int kStandingListTag = 20129;

// Compares addresses, so a slot must hold the very object that is in the team list.
LeagueStandingSlot* findSlot(const Node& list, const LeagueTeam& team) {
    for (Node* child : list.getChildren()) {
        auto* slot = dynamic_cast<LeagueStandingSlot*>(child);
        if (slot && slot->getTeam().get() == &team) return slot;
    }
    return nullptr;
}

}  // namespace

bool LeagueStandingController::init(NodeContext* ctx) {
    league_ = ctx->getSmartPtr<League>("league");
    teamList_ = ctx->getSmartPtr<LeagueTeamList>("teamList");
    if (!league_ || !teamList_) return false;
    // Sliding relies on every place having exactly one team.
    teamList_->renumber(&LeagueTeam::rank);
    teamList_->renumber(&LeagueTeam::prevRank);
    ctx->putHandler("standingTouchHandler", {this, &LeagueStandingController::onStandingClick});
    ctx->putInt("standingListTag", kStandingListTag);
    return true;
}

void LeagueStandingController::initList() {
    Node* list = findNode(kStandingListTag);
    if (!list || teamList_->empty()) return;
    const float top = getTopWinScore();
    for (const auto& team : *teamList_) {
        team->gamesBehind = top - team->winScore;
        LeagueStandingSlot* slot = LeagueStandingSlot::create(team);
        slot->setAnchorPoint({0, 0});
        slot->setPosition({0, heightOfPlace(team->prevRank, *slot)});
        // The player's own row passes in front of the others.
        list->addChild(slot, team->ownTeam);
    }
    settlingRank_ = 1;
    animateSlots();
}

// If A, B, C held places 1, 2, 3 and C is now first, B moves to 3, A to 2 and then C to 1. Working
// upwards from the riser's old place keeps each lookup by prevRank unambiguous; downwards, A and B
// would both hold 2.
void LeagueStandingController::animateSlots() {
    LeagueTeam* riser = findTeamByRank(settlingRank_);
    while (riser && riser->prevRank == riser->rank) riser = findTeamByRank(++settlingRank_);
    // No team has this rank, so the last place has been passed and the table is settled.
    if (!riser) return;
    for (int place = riser->prevRank; place > settlingRank_; --place) moveSlot(*findTeamByPrevRank(place - 1), place);
    moveSlot(*riser, settlingRank_);
}

void LeagueStandingController::moveSlot(LeagueTeam& team, int place) {
    // Changed at once, not when the slide ends, because the next lookup in animateSlots depends on
    // it.
    team.prevRank = place;
    LeagueStandingSlot* slot = findSlot(*findNode(kStandingListTag), team);
    slot->refresh(true);
    ++runningMoves_;

    const float scale = AppContext::sharedContext()->getUIScale();
    NodeContext ctx;
    ctx.putFloat("dstX", slot->getPosition().x / scale);
    ctx.putFloat("dstY", heightOfPlace(place, *slot) / scale);
    ctx.putCallFunc("moveFinished", {this, &LeagueStandingController::onMoveFinished});
    UIManager::sharedManager()->applyActions(slot, "leagueStandingSlot_ani", &ctx);
}

void LeagueStandingController::onMoveFinished() {
    // The moves of one pass run side by side; the last to finish starts the next pass.
    if (--runningMoves_ == 0) animateSlots();
}

// Place 1 is the highest: with 10 teams and rows 40 high it lies at 360, and place 10 at 0.
float LeagueStandingController::heightOfPlace(int place, const Node& row) const {
    return static_cast<float>(std::ssize(*teamList_) - place) * row.getHeight();
}

}  // namespace dugout
