/*
 * Shows one team's roster as a page of fielders or pitchers, with a graph of the players' average
 * stats. `init` fills the context of the first page and `showPage` that of each later one, both
 * through `setContextForPage`, so the two cannot drift apart. The graph takes its numbers directly
 * and not from the context, so `showAverages` runs once the nodes exist: in `onEnter` and after
 * each rebuild. `playerCategory_` and `cardMode_` together pick the players, the overall and the
 * kind of stat, and must be set before a context is filled.
 */
#include "controller/RosterController.h"

#include "AppContext.h"
#include "core/DeckScriptEngine.h"
#include "core/GameContext.h"
#include "kiv/ui/UIManager.h"
#include "model/Clamped.h"
#include "model/Team.h"
#include "model/TeamRoster.h"
#include "node/CardMode.h"
#include "node/StatGraph.h"
#include "util/RosterSlots.h"

namespace dugout {
namespace {

constexpr int kContentTag = 20000;
constexpr int kDeckHelpTag = 20001;
constexpr int kGraphTag = 19999;
// Put as "nextSpNo" in place of a real number when the next starter is not to be given away.
constexpr int kNoNextStarter = -1;

const char* pageLayout(PlayerCategory category) {
    return category == PlayerCategory::PITCHER ? "pitcherRosterLayer" : "fielderRosterLayer";
}

}  // namespace

bool RosterController::init(NodeContext* ctx, std::string cardMode) {
    roster_ = ctx->getSmartPtr<TeamRoster>("roster");
    if (!roster_) return false;
    cardMode_ = std::move(cardMode);
    // Whatever is not the pitchers' value ends up as the fielders' page.
    const bool pitchers = ctx->getInt("playerCategory") == static_cast<int>(PlayerCategory::PITCHER);
    playerCategory_ = pitchers ? PlayerCategory::PITCHER : PlayerCategory::FIELDER;

    ctx->putStr("teamName", roster_->teamName);
    ctx->putIntAsStr("grade", roster_->grade);
    ctx->putHandler("fielderBtnHandler", {this, [this] { showPage(PlayerCategory::FIELDER); }});
    ctx->putHandler("pitcherBtnHandler", {this, [this] { showPage(PlayerCategory::PITCHER); }});
    ctx->putHandler("deckHelpBtnHandler", {this, &RosterController::onDeckHelpClick});
    // The tags go into the context so that `showPlayers` and `onDeckHelpClick` can find these
    // nodes again later.
    ctx->putInt("contentTag", kContentTag);
    ctx->putInt("deckHelpTag", kDeckHelpTag);
    ctx->putStr("contentTarget", pageLayout(playerCategory_));
    // Just one of the two keys is put; the other tab's key stays absent rather than false.
    ctx->putBool(pitchers ? "pitcherBtnSelected" : "fielderBtnSelected", true);
    setContextForDeck(ctx);
    setContextForPage(ctx);
    return true;
}

void RosterController::onEnter() {
    ScreenController::onEnter();
    showAverages();
}

void RosterController::setContextForDeck(NodeContext* ctx) {
    Deck& deck = roster_->deck;
    // An empty grade stands for a roster without a deck: "existDeck" is then 0 and none of the
    // deck's other keys is put.
    ctx->putInt("existDeck", !deck.grade.empty());
    if (deck.grade.empty()) return;
    // The engine gets the deck before its name and stat are read. Keep this order, so that
    // anything it fills in reaches the view.
    DeckScriptEngine::sharedEngine()->setDeckInfo(deck);
    ctx->putStr("deckGrade", deck.grade);
    ctx->putStr("deckName", deck.name);
    ctx->putIntAsStr("deckStat", deck.stat);
}

// Whatever a page layout needs belongs here and not in `init`, because `showPage` starts from an
// empty context.
void RosterController::setContextForPage(NodeContext* ctx) {
    ctx->putStr("playerCardMode", cardMode_);
    ctx->putInt("graphTag", kGraphTag);
    ctx->putHandler("cardHandler", {this, &RosterController::onCardClick});
    if (playerCategory_ == PlayerCategory::PITCHER) {
        setContextForPitchers(ctx);
    } else {
        setContextForFielders(ctx);
    }
}

void RosterController::setContextForFielders(NodeContext* ctx) {
    for (const auto& [key, player] : getFielderSlots(*roster_)) ctx->putPtr<Player>(key, player);
    ctx->putIntAsStr("overall",
                     cardMode_ == CardMode::kDeck ? roster_->getFielderDeckOverall() : roster_->getFielderOverall());
}

void RosterController::setContextForPitchers(NodeContext* ctx) {
    for (const auto& [key, player] : getPitcherSlots(*roster_)) ctx->putPtr<Player>(key, player);
    ctx->putInt("nextSpNo", getNextSpNo());
    ctx->putIntAsStr("overall",
                     cardMode_ == CardMode::kDeck ? roster_->getPitcherDeckOverall() : roster_->getPitcherOverall());
}

// Only leagues and tournaments go by the rotation, and a tournament keeps that of an opponent secret.
int RosterController::getNextSpNo() const {
    const std::string& location = AppContext::sharedContext()->getLocation();
    const auto team = GameContext::getInstance()->getTeam();
    const bool isMine = team && team->teamId == roster_->teamId;
    // For example, in "TOURNAMENT" a roster of team 7 seen by the player of team 5 gives -1, while
    // in "LEAGUE" the same roster gives its `nextSpNo`.
    return location == "LEAGUE" || (location == "TOURNAMENT" && isMine) ? roster_->nextSpNo : kNoNextStarter;
}

void RosterController::showPage(PlayerCategory category) {
    // Set first, since both `setContextForPage` and `showAverages` choose by it.
    playerCategory_ = category;
    NodeContext ctx;
    setContextForPage(&ctx);
    showPlayers(pageLayout(category), &ctx);
    showAverages();
}

void RosterController::showAverages() {
    // Looked up anew each time and not kept, because `showPlayers` throws away the page the graph
    // belongs to.
    auto* graph = findNode<StatGraph>(kGraphTag);
    const TeamPlayerList players =
        playerCategory_ == PlayerCategory::PITCHER ? roster_->getFirstPitchers() : roster_->getStartingFielders();
    // Leaving on an empty list also keeps the division by the number of players below from
    // dividing by zero.
    if (!graph || players.empty()) return;
    const StatType type = cardMode_ == CardMode::kDeck ? StatType::DECK : StatType::CURRENT;
    std::array<int, StatGraph::kStatCount> averages{};
    for (size_t i = 0; i < averages.size(); ++i) {
        int64_t sum = 0;
        for (const auto& player : players) sum += player->getStat(player->getCategoryStats()[i].member, type);
        // Integer division drops the fraction: stats of 70, 75 and 81 add up to 226, and 226 / 3
        // gives 75. `std::ssize` keeps the divisor signed like the sum.
        averages[i] = static_cast<int>(sum / std::ssize(players));
    }
    graph->setStats(averages);
}

void RosterController::showPlayers(const std::string& layoutName, NodeContext* ctx) {
    Node* content = findNode(kContentTag);
    if (!content) return;
    // The content node itself stays and only its children are replaced, so its place is noted
    // before the layout is applied to it.
    const Vec2 position = content->getPosition();
    const Vec2 anchor = content->getAnchorPoint();
    content->removeAllChildren();
    UIManager::sharedManager()->apply(content, layoutName, ctx, content->getParent());
    content->setPosition(position);
    content->setAnchorPoint(anchor);
    // Put back with the position and anchor in case the layout set its own. Without this tag the
    // next page change would not find the node and would do nothing.
    content->setTag(kContentTag);
}

void RosterController::onDeckHelpClick() {
    Node* help = findNode(kDeckHelpTag);
    // A tap while the help is still moving is ignored, so that two runs of the animation do not
    // overlap.
    if (help && help->numberOfRunningActions() == 0) UIManager::sharedManager()->applyActions(help, "deckHelpAction");
}

}  // namespace dugout
