/*
 * Runs the screen on which two players of a roster are picked and exchanged. Taps reach
 * selectPlayer, which sets first_ and, once lockFirstSlot has fixed it, sets second_. getExchange
 * turns the pair into who leaves and who comes in; the fielder and pitcher subclasses ask the
 * roster whether that is allowed and carry it out. After a change onLineupChanged drops the choice
 * and redraws. The roster is shared and edited in place, so the cards, the choice and the buttons
 * have to be brought up to date after each edit.
 */
#include "controller/team/PlayerChangeController.h"

#include <algorithm>

#include <fmt/format.h>

#include "api/GameApi.h"
#include "controller/team/LineupEditing.h"
#include "controller/team/TeamRosterController.h"
#include "engine/input/MenuItem.h"
#include "kiv/layer/TouchPriority.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/storage/KivUserDefault.h"
#include "model/TeamRoster.h"
#include "model/player/PlayerComparators.h"
#include "model/player/PlayerFilter.h"
#include "model/player/SeasonRecords.h"
#include "node/SmallPlayerCard.h"
#include "popup/TutorialPopup.h"
#include "popup/player/PlayerFilterPopup.h"
#include "util/ListUtils.h"
#include "util/Places.h"
#include "util/PlayerUtils.h"
#include "util/RosterSlots.h"

namespace dugout {
namespace {

// findNode finds the nodes by these tags, and the view gets them through the context.
// kFirstPlayersTag is handed over in updateFirstPlayers instead of init, because it belongs to the
// view that is built inside the first team's container.
constexpr int kInfoBox1Tag = 20111;
constexpr int kInfoBox2Tag = 20112;
constexpr int kSelectBox1Tag = 20113;
constexpr int kSelectBox2Tag = 20114;
constexpr int kFirstPlayersTag = 20115;
constexpr int kFirstPlayersContainerTag = 20116;
constexpr int kSecondPlayersTag = 20117;
constexpr int kCursorTag = 20118;
constexpr int kLockMarkTag = 20119;
constexpr int kCompareBtnTag = 20120;
constexpr int kClearBtnTag = 20121;
constexpr int kPositionBtnTag = 20122;
constexpr int kChangeBtnTag = 20123;
constexpr int kNoCandidatesTag = 20124;
// Those after them are filled over the next frames.
constexpr int kCardsBuiltAtOnce = 6;

const ControllerRegister<FielderChangeController> kRegisterFielders("FielderChangeController");
const ControllerRegister<PitcherChangeController> kRegisterPitchers("PitcherChangeController");
// The roster is requested first and the screen is shown from the answer. A category other than
// FIELDER opens the pitchers' screen.
const PlaceRegister<PlayerChangePlace> kPlace([](const PlayerChangePlace& place) {
    const bool fielders = place.category == PlayerCategory::FIELDER;
    GameApi::getRoster(
        {place.from, fielders ? &FielderChangeController::changeView : &PitcherChangeController::changeView})
        .send();
});

const char* viewOf(PlayerCategory category) {
    return category == PlayerCategory::PITCHER ? "pitcherChangeLayer" : "fielderChangeLayer";
}

NodeContext changeContext(PlayerCategory category, const std::shared_ptr<TeamRoster>& roster,
                          const std::shared_ptr<PlayerFilter>& filter, const TeamPlayer* first = nullptr,
                          const TeamPlayer* second = nullptr) {
    // The chosen players travel as plain pointers that own nothing. For this screen init reads
    // just their ids and looks them up again in the roster.
    NodeContext ctx = rosterContext(roster, category);
    ctx.putSmartPtr("filter", filter);
    ctx.putPtr("player1", first);
    ctx.putPtr("player2", second);
    return ctx;
}

PlayerCard* findCard(Node* node, int playerId) {
    if (!node) return nullptr;
    // A card ends the search of its branch whether or not the id matches, so a card nested inside
    // another card is not found.
    if (auto* card = dynamic_cast<PlayerCard*>(node)) return card->getPlayer()->playerId == playerId ? card : nullptr;
    for (Node* child : node->getChildren()) {
        if (PlayerCard* card = findCard(child, playerId)) return card;
    }
    return nullptr;
}

void publishTutorialStep(const char* key) {
    MsgManager::getInstance()->publishDelayMsg(StrMsg(MsgId::kTutorialStep, key));
}

}  // namespace

void PlayerChangeController::show(PlayerCategory category, const std::shared_ptr<TeamRoster>& roster,
                                  const std::shared_ptr<PlayerFilter>& filter, const TeamPlayer* first,
                                  const TeamPlayer* second) {
    NodeContext ctx = changeContext(category, roster, filter, first, second);
    showView(viewOf(category), &ctx);
}

void PlayerChangeController::changeView(const JSONNode& data, PlayerCategory category) {
    // Coming from the server, the screen starts with a new filter and nobody chosen. The category
    // buttons call show instead, which keeps the roster and filter in use.
    showViewAsync(viewOf(category),
                  changeContext(category, std::make_shared<TeamRoster>(data), std::make_shared<PlayerFilter>()));
}

bool PlayerChangeController::init(NodeContext* ctx, PlayerCategory category) {
    category_ = category;
    roster_ = ctx->getSmartPtr<TeamRoster>("roster");
    filter_ = ctx->getSmartPtr<PlayerFilter>("filter");
    // The roster and the filter are both required; without either the screen refuses to start, and
    // later methods use them unchecked.
    if (!roster_ || !filter_) return false;
    // Looked up by id so that first_ and second_ are this roster's own objects: selectPlayer
    // compares pointers to tell whether a tapped player is already chosen. An id the roster does
    // not know leaves the slot empty.
    if (const auto* player = ctx->getPtr<const Player>("player1")) first_ = roster_->getPlayer(player->playerId);
    if (const auto* player = ctx->getPtr<const Player>("player2")) second_ = roster_->getPlayer(player->playerId);

    tutorialKey_ = ctx->getStr("tutorialCheckKey");
    // The tutorial runs only when the view names a key and that key is not yet set in the user
    // defaults. Otherwise tutorial_ stays empty and the comparisons with a step fail.
    if (!tutorialKey_.empty() && !KivUserDefault::sharedUserDefault()->getBoolForKey(tutorialKey_))
        tutorial_ = TutorialStep::START;
    ctx->putBool("existDetailTutorial", tutorial_.has_value());
    listenTo({MsgId::kTutorialStep});

    ctx->putInt("firstPlayersContainer", kFirstPlayersContainerTag);
    ctx->putInt("secondPlayersContainer", kSecondPlayersTag);
    ctx->putInt("noCandidatesTag", kNoCandidatesTag);
    // The names cross over here: "selectBox1" carries the tag of the box that updateInfoBox fills
    // with a player's details, while "selectBoxContainer1Tag" carries that of the frame
    // showSelection draws.
    ctx->putInt("selectBox1", kInfoBox1Tag);
    ctx->putInt("selectBox2", kInfoBox2Tag);
    ctx->putInt("selectBoxContainer1Tag", kSelectBox1Tag);
    ctx->putInt("selectBoxContainer2Tag", kSelectBox2Tag);
    ctx->putInt("playerCursor1", kCursorTag);
    ctx->putInt("playerCursor2", kLockMarkTag);
    ctx->putInt("compareBtnTag", kCompareBtnTag);
    ctx->putInt("clearBtnTag", kClearBtnTag);
    ctx->putInt("changeBtnTag", kChangeBtnTag);
    ctx->putInt("touchLayerPriority", touch_priority::kRow);

    ctx->putHandler("secondPlayersHandler", {this, [this](Node* card) { selectPlayer(card, false); }});
    ctx->putHandler("infoBoxHandler", {this, &PlayerChangeController::lockFirstSlot});
    ctx->putHandler("clearBtnHandler", {this, &PlayerChangeController::onClearBtnClick});
    ctx->putHandler("changeBtnHandler", {this, &PlayerChangeController::onChangeBtnClick});
    ctx->putHandler("compareBtnHandler", {this, &PlayerChangeController::onCompareBtnClick});
    // Both buttons hand on the roster and filter in use, so exchanges made so far and the filter
    // survive the switch, while the two chosen players do not.
    ctx->putHandler("fielderBtnHandler", {this, [this] { show(PlayerCategory::FIELDER, roster_, filter_); }});
    ctx->putHandler("pitcherBtnHandler", {this, [this] { show(PlayerCategory::PITCHER, roster_, filter_); }});
    ctx->putHandler("filterBtnHandler",
                    {this, [this] {
                         PlayerFilterPopup::create(filter_, {this, &PlayerChangeController::onFilterChanged});
                     }});
    // The file name is copied into the handler, which runs long after this context has been read.
    ctx->putHandler("helpBtnHandler", {this, [help = ctx->getStr("helpFilename")] {
                                           if (!help.empty()) TutorialPopup::create("", help, false);
                                       }});

    auto* guard = LineupGuard::attach(this, roster_, {this, &PlayerChangeController::onSaved});
    // roster_ is read when the handler runs, so the roster screen gets the one onSaved may have
    // put there in the meantime.
    putBtnHandler("mbBackBtn", guard->leaveBy([this] { TeamRosterController::returnTo(roster_, category_); }));
    return true;
}

void PlayerChangeController::onViewChanged() {
    // Found once and kept, because placeCursor takes both nodes out of the tree whenever there is
    // no card for them, and a search by tag would then miss them.
    cursor_ = findNode(kCursorTag);
    lockMark_ = findNode(kLockMarkTag);
    // The first team's cards have to exist before refresh, which puts the cursors on them. Passing
    // true locks a player handed over by show; with nobody chosen nothing is locked.
    updateFirstPlayers();
    refresh(true);
}

bool PlayerChangeController::isInFirstTeam(const TeamPlayer& player) const {
    return roster_->isFirstFielder(player.playerId) || roster_->isFirstPitcher(player.playerId);
}

bool PlayerChangeController::passesFilter(const TeamPlayer& player) const {
    return filter_->check(player, player.getOverall(StatType::CURRENT));
}

std::optional<PlayerChangeController::Exchange> PlayerChangeController::getExchange() const {
    if (!first_ || !second_) return std::nullopt;
    // The first team's player goes out whichever was tapped first: with reserve 7 in first_ and
    // first-team player 12 in second_ the result is out 12, in 7. If both are in the first team,
    // first_ counts as the one going out.
    if (isInFirstTeam(*first_)) return Exchange{first_->playerId, second_->playerId};
    if (isInFirstTeam(*second_)) return Exchange{second_->playerId, first_->playerId};
    return std::nullopt;
}

// Choosing

void PlayerChangeController::selectPlayer(Node* card, bool fromFirstTeam) {
    const auto* tapped = dynamic_cast<PlayerCard*>(card);
    const auto player = tapped ? roster_->getPlayer(tapped->getPlayer()->playerId) : nullptr;
    // Tapping the second player again does nothing, while tapping the first again locks it, as the
    // info box does.
    if (!player || player == second_) return;
    if (player == first_) return lockFirstSlot();

    // Once locked, a tap from either list replaces second_ and leaves first_ alone.
    if (locked_) {
        second_ = player;
        advanceTutorial(TutorialStep::FIRST_LOCKED, "change_tutorial4");
    } else if (fromFirstTeam) {
        first_ = player;
        // The reserves on show depend on who is to be replaced, so the list is filled again before
        // showSelection looks for cards in it.
        updateSecondPlayers();
        advanceTutorial(TutorialStep::START, "change_tutorial2");
    } else {
        first_ = player;
        // The tutorial wants a first-team player as the first choice, so choosing a reserve sends
        // it back to its start. The list stays as it is, and the tapped card keeps its place.
        if (tutorial_) tutorial_ = TutorialStep::START;
    }
    showSelection();
}

void PlayerChangeController::lockFirstSlot() {
    if (locked_ || !first_) return;
    locked_ = true;
    advanceTutorial(TutorialStep::FIRST_CHOSEN, "change_tutorial3");
    showSelection(true);
}

void PlayerChangeController::onClearBtnClick() {
    if (tutorial_) tutorial_ = TutorialStep::START;
    // Clearing first_ is enough: refresh drops second_ and the lock when there is no first player.
    first_.reset();
    refresh(false);
}

void PlayerChangeController::onFilterChanged() {
    for (auto* chosen : {&first_, &second_}) {
        // First-team players stay chosen whatever the filter says, since it applies only to the
        // list of reserves. If first_ goes, refresh drops second_ too; if only second_ goes, the
        // lock on first_ remains.
        if (*chosen && !isInFirstTeam(**chosen) && !passesFilter(**chosen)) chosen->reset();
    }
    refresh(locked_);
}

// Changing

void PlayerChangeController::onChangeBtnClick() {
    const auto exchange = getExchange();
    if (!exchange) return;
    // The limit is checked before substitute, which alters the roster. Both pointers are set here,
    // because getExchange gives a value only when two players are chosen.
    if (!checkSeasonPlayerLimit(*roster_, *first_, *second_)) {
        showSeasonPlayerLimit();
    } else if (!substitute(*exchange)) {
        UIAlertPopup::popup("duplicatePersonPopup");
    } else {
        onLineupChanged();
        // The tutorial counts as seen only when an exchange succeeds at its last step. The stored
        // flag keeps it from starting again on the next visit.
        if (tutorial_ == TutorialStep::SECOND_CHOSEN) {
            tutorial_.reset();
            KivUserDefault::sharedUserDefault()->setBoolForKey(tutorialKey_, true);
        }
    }
}

void PlayerChangeController::onCompareBtnClick() {
    if (!first_ || !second_) return;
    NodeContext ctx = changeContext(category_, roster_, filter_, first_.get(), second_.get());
    showView("comparePlayer", &ctx);
}

void PlayerChangeController::onLineupChanged() {
    first_.reset();
    updateFirstPlayers();
    refresh(false);
}

// The screen stays when the navigation behind the save fails.
void PlayerChangeController::onSaved(std::shared_ptr<TeamRoster> roster) {
    // The old players belong to the replaced roster, so onLineupChanged has to let go of the
    // choice and draw all cards from the new one.
    roster_ = std::move(roster);
    onLineupChanged();
}

// Drawing

void PlayerChangeController::refresh(bool lock) {
    if (!first_) second_.reset();
    // A second player implies a locked first one. With first_ set and second_ empty the argument
    // decides, and without first_ the result is false whatever was asked for.
    locked_ = first_ && (second_ || lock);
    updateSecondPlayers();
    showSelection();
}

void PlayerChangeController::updateFirstPlayers() {
    // A context of its own, made anew for each redraw, so the subclass can use names such as
    // "player1" without touching the chosen players in the context of init.
    NodeContext ctx;
    ctx.putHandler("firstPlayersHandler", {this, [this](Node* card) { selectPlayer(card, true); }});
    ctx.putInt("firstPlayersTag", kFirstPlayersTag);
    setContextForFirstPlayers(&ctx);
    fillContainer(findNode(kFirstPlayersContainerTag),
                  category_ == PlayerCategory::PITCHER ? "firstPitchers" : "firstFielders", &ctx);
}

void PlayerChangeController::updateSecondPlayers() {
    // 0 stands for nobody to replace and brings all reserves. It is also passed when the first
    // choice is itself a reserve.
    TeamPlayerList players = getSubstitutePlayers(first_ && isInFirstTeam(*first_) ? first_->playerId : 0);
    std::erase_if(players, [&](const auto& player) { return !passesFilter(*player); });
    // A stable sort keeps players who compare equal in the order the roster gave them, so they do
    // not change places between redraws.
    std::stable_sort(players.begin(), players.end(), OverallComparator{});
    fillList(findNode(kSecondPlayersTag), players, [](const auto& player, int index) {
        // The cards at index 0 to 5 are built at once; from index 6 on they are created to be
        // filled later.
        return SmallPlayerCard::create(player.get(), CardMode::kAll, nullptr, index >= kCardsBuiltAtOnce);
    });
    setNodeVisible(kNoCandidatesTag, players.empty());
}

void PlayerChangeController::showSelection(bool justLocked) {
    updateInfoBox(kInfoBox1Tag, first_.get());
    updateInfoBox(kInfoBox2Tag, second_.get());

    NodeContext ctx;
    ctx.putBool("isFirst", true);
    ctx.putBool("aniEnabled", justLocked);
    // The two frames go through four states: nobody chosen gives empty and empty, a first player
    // gives select and wait, locking gives fixed and empty, and a second player gives fixed and
    // select. The animation runs only for the tap that locks.
    fillContainer(findNode(kSelectBox1Tag),
                  locked_  ? "changeSelectBox_fixed"
                  : first_ ? "changeSelectBox_select"
                           : "changeSelectBox_empty",
                  &ctx);
    const char* unchosen = first_ && !locked_ ? "changeSelectBox_wait" : "changeSelectBox_empty";
    fillContainer(findNode(kSelectBox2Tag), second_ ? "changeSelectBox_select" : unchosen);

    placeCursor(lockMark_, locked_ ? first_.get() : nullptr);
    // Until the lock the cursor marks the first player. Then the lock mark takes that card and the
    // cursor moves on to the second, or disappears while there is none.
    placeCursor(cursor_, locked_ ? second_.get() : first_.get());
    updateButtons();
}

void PlayerChangeController::updateInfoBox(int tag, const TeamPlayer* player) {
    if (!player) {
        if (Node* box = findNode(tag)) box->removeAllChildren();
        return;
    }
    NodeContext ctx;
    PlayerUtils::setDetail(*player, &ctx, StatType::CURRENT);
    PlayerUtils::setSkill(*player, &ctx);
    // The category decides which record is shown, and the value is stored under that column's own
    // key, so fielders and pitchers fill different fields of the same view.
    const RecordColumn& headline = getHeadlineColumn(category_);
    ctx.putStr(headline.key, headline.format(getPlayerRecord(*roster_, getLocalRecordType(), player->playerId)));
    fillContainer(findNode(tag), "playerChangeInfoBox", &ctx);
}

// A cursor is a child of its card, so that it scrolls and is clipped with it.
void PlayerChangeController::placeCursor(Node* cursor, const TeamPlayer* player) {
    if (!cursor) return;
    cursor->removeFromParent();
    if (!player) return;
    // A chosen reserve may have no card, for example when the list now holds only substitutes for
    // someone else. The cursor then stays off the screen while the player remains chosen.
    PlayerCard* card =
        findCard(findNode(isInFirstTeam(*player) ? kFirstPlayersTag : kSecondPlayersTag), player->playerId);
    if (!card) return;
    // A card further down the list may still be waiting for its content, so it is filled now,
    // before the cursor is laid on it.
    if (auto* small = dynamic_cast<SmallPlayerCard*>(card); small && !small->isFilled()) small->lazyInit();
    cursor->setAnchorPoint({0.5f, 0.5f});
    cursor->setPosition({card->getWidth() / 2, card->getHeight() / 2});
    cursor->setVisible(true);
    card->addChild(cursor);
}

void PlayerChangeController::updateButtons() {
    const auto exchange = getExchange();
    setButtonEnabled(kCompareBtnTag, first_ && second_);
    setButtonEnabled(kClearBtnTag, first_ != nullptr);
    // Comparing needs just two players, while changing also needs one of them in the first team
    // and the subclass's consent.
    setButtonEnabled(kChangeBtnTag, exchange && isChangeable(*exchange));
}

// The tutorial

void PlayerChangeController::onMsg(const Msg& msg) {
    if (msg.id != MsgId::kTutorialStep) return ScreenController::onMsg(msg);
    const std::string& key = msg.as<StrMsg>().str;
    // The end of the general lesson leads into this one only while nobody has been chosen; later
    // the player is already past the first hint.
    if (tutorial_ == TutorialStep::START && (key == "fielder_tutorial_end" || key == "pitcher_tutorial_end")) {
        publishTutorialStep("change_tutorial1");
    }
}

void PlayerChangeController::advanceTutorial(TutorialStep from, const char* message) {
    if (tutorial_ != from) return;
    // The steps rely on the order of the enum: START is 0 and becomes 1, FIRST_CHOSEN. The last
    // step must not be passed in, as nothing follows it. Calls out of turn change nothing and
    // publish nothing.
    tutorial_ = static_cast<TutorialStep>(static_cast<int>(from) + 1);
    publishTutorialStep(message);
}

// Fielders

bool FielderChangeController::init(NodeContext* ctx) {
    // Only fielders have a button to swap positions, so its tag and handler are added here and not
    // in the shared init.
    ctx->putInt("positionBtnTag", kPositionBtnTag);
    ctx->putHandler("positionBtnHandler", {this, &FielderChangeController::onPositionBtnClick});
    return PlayerChangeController::init(ctx, PlayerCategory::FIELDER);
}

void FielderChangeController::setContextForFirstPlayers(NodeContext* ctx) const {
    int number = 0;
    for (const PosPlayerId& slot : roster().startings) {
        // Numbering starts at 1, so the first starting slot becomes "player1" with "pos1", the
        // second "player2" with "pos2", in the order of the starting list.
        ++number;
        ctx->putPtr<Player>(fmt::format("player{}", number), roster().getPlayer(slot.playerId).get());
        ctx->putStr(fmt::format("pos{}", number), slot.pos);
    }
}

TeamPlayerList FielderChangeController::getSubstitutePlayers(int playerId) const {
    return playerId == 0 ? roster().getSecondFielders() : roster().getSubstituteFielders(playerId);
}

bool FielderChangeController::isChangeable(Exchange exchange) const {
    // Two fielders of the first team can always trade places. Only a reserve coming in has to pass
    // the roster's check.
    return roster().isFirstFielder(exchange.inId) ||
           roster().isSubstitutableFielder(exchange.outId, exchange.inId, false);
}

bool FielderChangeController::substitute(Exchange exchange) {
    return roster().substituteFielder(exchange.outId, exchange.inId);
}

void FielderChangeController::updateButtons() {
    // showSelection reaches this override through the virtual call, so the shared buttons have to
    // be set here as well.
    PlayerChangeController::updateButtons();
    const auto exchange = getExchange();
    setButtonEnabled(kPositionBtnTag, exchange && roster().isSwapPositionAvailable(exchange->outId, exchange->inId));
}

void FielderChangeController::onPositionBtnClick() {
    const auto exchange = getExchange();
    // A refused swap shows no popup and keeps both players chosen; the screen is redrawn only when
    // the roster has changed.
    if (exchange && roster().swapFirstFielderPosition(exchange->outId, exchange->inId)) onLineupChanged();
}

// Pitchers

void PitcherChangeController::setContextForFirstPlayers(NodeContext* ctx) const {
    // The slot keys come from getPitcherSlots and not from a running number as for the fielders.
    for (const auto& [key, player] : getPitcherSlots(roster())) ctx->putPtr<const Player>(key, player);
}

TeamPlayerList PitcherChangeController::getSubstitutePlayers(int playerId) const {
    return playerId == 0 ? roster().getSecondPitchers() : roster().getSubstitutePitchers(playerId);
}

bool PitcherChangeController::isChangeable(Exchange exchange) const {
    // There is no shortcut for two first-team pitchers as there is for fielders; the roster judges
    // every pair.
    return roster().isSubstitutablePitcher(exchange.outId, exchange.inId, false);
}

bool PitcherChangeController::substitute(Exchange exchange) {
    return roster().substitutePitcher(exchange.outId, exchange.inId);
}

}  // namespace dugout
