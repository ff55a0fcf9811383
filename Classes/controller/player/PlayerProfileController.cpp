/*
 * Shows one player of a roster and carries the server calls that change him. init() fills the
 * context for the layout, and onViewChanged() then works on the finished nodes. A button handler
 * sends a GameApi request, often after a confirm popup; the reply becomes a new TeamPlayer, which
 * updatePlayer() puts into roster_, player_ and GameContext. kProfilePlayerChanged then leads to
 * rebuild(), which opens the screen again with its state packed into a context, and
 * kProfilePlayerGone leads back to the previous screen. The lock is changed locally and sent only
 * on leaving, so lockAtLoad_ and lockChanged_ carry the difference through replies and rebuilds.
 */
#include "controller/player/PlayerProfileController.h"

#include <fmt/format.h>

#include "AppContext.h"
#include "api/GameApi.h"
#include "controller/player/PlayerListController.h"
#include "controller/team/TeamRosterController.h"
#include "core/GameContext.h"
#include "kiv/node/ToggleButton.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "kiv/popup/UIPopup.h"
#include "kiv/util/KivUtils.h"
#include "model/Item.h"
#include "model/PlayerRecord.h"
#include "model/Team.h"
#include "model/TeamRoster.h"
#include "model/player/PlayerListOption.h"
#include "model/training/GrowthPrices.h"
#include "node/BigPlayerCard.h"
#include "node/ExitGuard.h"
#include "node/StatGraph.h"
#include "node/StatusBar.h"
#include "node/team/StrategyPanels.h"
#include "node/training/TrainingPanel.h"
#include "popup/training/UpgradeByInstructorPopup.h"
#include "util/ListUtils.h"
#include "util/PlayerUtils.h"

namespace dugout {
namespace {

// These tags go to the layout through the context and serve later to find the same nodes, so they
// must differ from each other within the view.
constexpr int kPlayerCardTag = 20144;
constexpr int kStatGraphTag = 20145;
constexpr int kRecoveryBtnTag = 20146;
constexpr int kTrainBtnTag = 20148;
constexpr int kReleaseBtnTag = 20149;
constexpr int kRightPanelTag = 20151;
constexpr int kPanelContainerTag = 20152;
constexpr int kRemainBonusStatTag = 20155;
constexpr int kRecordContainerTag = 20156;
constexpr int kSeasonBufEffectContainerTag = 20157;
// A skill is there to activate from these levels on.
constexpr int kSkill1Level = 10;
constexpr int kSkill2Level = 20;

const ControllerRegister<PlayerProfileController> kRegister("PlayerProfileController");

// Writes the text that init() reads back from profileRecordType. There any non-empty text other
// than LADDER means LEAGUE, so the two places must stay in step.
const char* recordTypeName(RecordType type) {
    return type == RecordType::LADDER ? "LADDER" : "LEAGUE";
}

// "`09 한도윤".
std::string quotedName(const Player& player) {
    // Two digits of the year with a leading zero: 2009 gives 09 and 1998 gives 98.
    return fmt::format("`{:02d} {}", player.year % 100, player.name);
}

}  // namespace

// Fails when the base class refuses, when there is no roster, or when the roster has no player
// with the given playerId. The other methods use player_ and roster_ without a null test and rely
// on this.
bool PlayerProfileController::init(NodeContext* ctx) {
    if (!KivController::init(ctx)) return false;
    view_ = ctx->getStr("view");
    roster_ = ctx->getSmartPtr<TeamRoster>("roster");
    playerCategory_ = ctx->getInt("playerCategory");
    // Stays null for the other views, and both the record type below and goToBackJob() test for
    // that.
    if (view_ == "PLAYER_LIST") listOption_ = ctx->getSmartPtr<PlayerListOption>("listOption");
    showTrPanel_ = ctx->getBool("showTrPanel");
    skillChanged_ = false;

    // rebuild() passes the type chosen on screen, so the ladder toggle survives a rebuild. Without
    // it the type comes from the player list's option, or else from the local setting.
    const std::string recordType = ctx->getStr("profileRecordType");
    if (!recordType.empty()) {
        profileRecordType_ = recordType == "LADDER" ? RecordType::LADDER : RecordType::LEAGUE;
    } else {
        profileRecordType_ = listOption_ ? listOption_->recordType : getLocalRecordType();
    }

    player_ = roster_ ? roster_->getPlayer(ctx->getInt("playerId")) : nullptr;
    if (!player_) return false;
    // The saved value must be read before the flip below. If the server has the lock off and the
    // user turned it on, rebuild() hands over a player with lock false and lockChanged true:
    // lockAtLoad_ becomes false, the lock becomes true, and updateJob() still sees a difference to
    // send.
    lockAtLoad_ = player_->lock;
    lockChanged_ = false;
    if (ctx->getBool("lockChanged")) player_->lock = !player_->lock;
    // Below 0 means that no price has been fetched, so a price of 0 still counts as known in
    // onRecoveryBtnClick().
    recoverPrice_ = -1;

    const TeamPlayer& player = *player_;
    PlayerUtils::setDetail(player, ctx, StatType::CURRENT);
    ctx->putStr("fullName", PlayerUtils::getFullName(player));
    // Goes in as a raw pointer to the base type Player; the object itself is held by player_ and
    // not by the context.
    ctx->putPtr<Player>("player", player_.get());
    ctx->putInt("playerCardTag", kPlayerCardTag);
    PlayerUtils::setLv(player, ctx);
    setContextForSkill(ctx);
    setContextForStatus(ctx);
    if (player.seasonBufStat > 0) {
        ctx->putInt("seasonBufEffectContainerTag", kSeasonBufEffectContainerTag);
        ctx->putInt("existSeasonBuf", 1);
        ctx->putIntAsStr("seasonBufStat", player.seasonBufStat);
    }
    ctx->putInt("isFielder", player.isFielder());
    ctx->putBool("bFielder", player.isFielder());
    ctx->putIntAsStr("remainBonusStat", player.getRemainBonusStat());
    ctx->putInt("remainBonusStatTag", kRemainBonusStatTag);
    setContextForRealRecord(ctx);

    ctx->putHandler("lockBtnHandler", {this, &PlayerProfileController::onLockBtnClick});
    // Read after the lockChanged flip above, so the button shows the unsaved choice and not the
    // server's value.
    ctx->putBool("lockBtnSelected", player.lock);
    ctx->putHandler("strategyBtnHandler", {this, &PlayerProfileController::onStrategyBtnClick});
    ctx->putInt("trainBtnTag", kTrainBtnTag);
    ctx->putHandler("trainBtnHandler", {this, &PlayerProfileController::onTrainBtnClick});
    ctx->putInt("releaseBtnTag", kReleaseBtnTag);
    ctx->putHandler("releaseBtnHandler", {this, &PlayerProfileController::onReleaseBtnClick});
    ctx->putHandler("resetBtnHandler", {this, &PlayerProfileController::onResetBtnClick});
    ctx->putInt("statGraphTag", kStatGraphTag);
    ctx->putInt("rightPanelTag", kRightPanelTag);
    ctx->putInt("trPanelContainerTag", kPanelContainerTag);
    ctx->putHandler("ladderBtnHandler", {this, &PlayerProfileController::onLadderBtnClick});
    ctx->putBool("ladderBtnSelected", profileRecordType_ == RecordType::LADDER);
    ctx->putInt("recordContainerTag", kRecordContainerTag);

    // updateJob() tells the guard whether the exit can go on at once. When it sends the lock
    // instead, processLock() resumes the exit through guard_->proceed().
    guard_ = ExitGuard::attach(this, {this, &PlayerProfileController::updateJob});
    putBtnHandler("mbBackBtn", guard_->leaveBy([this] { goToBackJob(); }));
    skillNo_ = ctx->getInt("skillNo");
    listenTo({MsgId::kProfilePlayerGone, MsgId::kProfilePlayerChanged, MsgId::kTrainingPointSpent,
              MsgId::kCardFlipStarted, MsgId::kCardFlipFinished, MsgId::kTutorialStep, MsgId::kActionText});
    return true;
}

void PlayerProfileController::onViewChanged() {
    setButtonEnabled(kReleaseBtnTag, isReleasable());
    // Recovery covers both injury and tiredness, so either one being non-zero is enough to offer
    // it.
    setButtonEnabled(kRecoveryBtnTag, player_->injuryState != 0 || player_->tiredness != 0);
    updateStatGraph();
    updatePlayerRecord();
    // Opens the training panel again after a rebuild that happened while it was up, for instance
    // after a reset.
    if (showTrPanel_) onTrainBtnClick();
    // A number arrives here from rebuild() after a skill change, and the popup then shows the new
    // skill. Any number other than 1 or 2 opens nothing.
    if (skillNo_ == 1 || skillNo_ == 2) showSkillInfo(skillNo_);
}

void PlayerProfileController::onMsg(const Msg& msg) {
    ScreenController::onMsg(msg);
    switch (msg.id) {
        case MsgId::kProfilePlayerGone:
            Popup::hideAll();
            // With the two locks equal, updateJob() finds nothing to send for a player who is no
            // longer there.
            lockAtLoad_ = player_->lock;
            goToBackJob();
            break;
        case MsgId::kProfilePlayerChanged:
            Popup::hideAll();
            rebuild();
            break;
        // Spending points changes player_ in place before anything is sent, so just this number is
        // redrawn. The full rebuild follows the server's reply in processTrained().
        case MsgId::kTrainingPointSpent:
            setText(kRemainBonusStatTag, std::to_string(player_->getRemainBonusStat()));
            break;
        case MsgId::kCardFlipStarted:
        case MsgId::kCardFlipFinished:
            // The buff effect is hidden when the card starts to turn and shown when it has
            // finished: the comparison is false for the first message and true for the second.
            if (player_->seasonBufStat != 0)
                setNodeVisible(kSeasonBufEffectContainerTag, msg.id == MsgId::kCardFlipFinished);
            break;
        case MsgId::kTutorialStep:
            // The end of the first tutorial part starts the second only if isLvUp() holds. The new
            // message has the same id but another text, so it does not match this test again.
            if (msg.as<StrMsg>().str == "profile_tutorial1_end" && player_->isLvUp()) {
                MsgManager::getInstance()->publishDelayMsg(StrMsg(MsgId::kTutorialStep, "profile_tutorial2_start"));
            }
            break;
        case MsgId::kActionText:
            if (msg.as<StrMsg>().str == "flip_card") {
                if (auto* card = findNode<BigPlayerCard>(kPlayerCardTag)) card->flip();
            }
            break;
        default: break;
    }
}

// What the view shows

void PlayerProfileController::setContextForSkill(NodeContext* ctx) {
    const TeamPlayer& player = *player_;
    // A NORMAL player gets none of the skill keys, a MONSTER gets both slots and the other types
    // get slot 1 alone. A filled slot puts its skill and a handler, an empty one whether the level
    // is reached. A MONSTER at level 15 without skills gets activateSkill1Enabled true and
    // activateSkill2Enabled false.
    if (player.playerType == PlayerType::NORMAL) return;
    ctx->putHandler("skillActivateBtnHandler", {this, &PlayerProfileController::onSkillActivateBtnClick});
    ctx->putInt("availableSkill1", 1);
    if (player.skill1) {
        ctx->putPtr("skill1", player.skill1.get());
        ctx->putStr("skill1Title", player.skill1->title);
        ctx->putInt("existSkill1", 1);
        ctx->putHandler("skill1Handler", {this, [this] { showSkillInfo(1); }});
    } else {
        ctx->putBool("activateSkill1Enabled", player.lv >= kSkill1Level);
    }
    if (player.playerType != PlayerType::MONSTER) return;
    ctx->putInt("availableSkill2", 1);
    if (player.skill2) {
        ctx->putPtr("skill2", player.skill2.get());
        ctx->putStr("skill2Title", player.skill2->title);
        ctx->putInt("existSkill2", 1);
        ctx->putHandler("skill2Handler", {this, [this] { showSkillInfo(2); }});
    } else {
        ctx->putBool("activateSkill2Enabled", player.lv >= kSkill2Level);
    }
}

void PlayerProfileController::setContextForStatus(NodeContext* ctx) {
    const TeamPlayer& player = *player_;
    ctx->putStr("feeling", player.feeling);
    // The cast comes before the division, so a tiredness of 45 gives 0.45, where whole-number
    // division would give 0.
    ctx->putFloat("tirednessRatio", static_cast<float>(player.tiredness) / 100);
    ctx->putInt("recoveryBtnTag", kRecoveryBtnTag);
    ctx->putHandler("recoveryBtnHandler", {this, &PlayerProfileController::onRecoveryBtnClick});
    ctx->putInt("state", static_cast<int>(player.getState()));
    ctx->putIntAsStr("spState", player.spState);
    ctx->putIntAsStr("injuryState", player.injuryState);
}

// Puts realRecord1 to realRecord7 whether or not a record exists, so the layout finds the same
// keys for fielders, pitchers and players without one. A column's place in the list decides its
// key, so reordering the values moves them on screen.
void PlayerProfileController::setContextForRealRecord(NodeContext* ctx) const {
    const TeamPlayer& player = *player_;
    ctx->putIntAsStr("year", player.year);
    const auto found = roster_->realRecords.find(player.playerId);
    const PlayerRealRecord* real = found == roster_->realRecords.end() ? nullptr : found->second.get();
    std::vector<std::string> values;
    if (!real) {
        // The count must match the seven values of the two lists below, or some keys would be
        // missing for a player without a record.
        values.assign(7, "-");
    } else if (player.isFielder()) {
        values = {std::to_string(real->batG),   fmt::format("{:.3f}", real->batAvg), std::to_string(real->batAb),
                  std::to_string(real->batHit), std::to_string(real->batHr),         std::to_string(real->batRbi),
                  std::to_string(real->batSb)};
    } else {
        values = {std::to_string(real->pitG), fmt::format("{:.2f}", real->pitEra), formatInnings(real->pitIp),
                  std::to_string(real->pitW), std::to_string(real->pitL),          std::to_string(real->pitH),
                  std::to_string(real->pitS)};
    }
    for (size_t i = 0; i < values.size(); ++i) ctx->putStr(fmt::format("realRecord{}", i + 1), values[i]);
}

// Uses a context of its own, so the panel can be filled again when the ladder toggle changes
// without rebuilding the whole screen.
void PlayerProfileController::updatePlayerRecord() {
    const PlayerRecord* record = getPlayerRecord(*roster_, profileRecordType_, player_->playerId);
    NodeContext ctx;
    ctx.putBool("bFielder", player_->isFielder());
    int index = 1;
    // The columns depend on the player's category, and their order gives the keys record1, record2
    // and so on.
    for (const RecordColumn& column : getRecordColumns(player_->playerCategory)) {
        ctx.putStr(fmt::format("record{}", index++), column.format(record));
    }
    fillContainer(findNode(kRecordContainerTag), "playerProfile_recordPanel", &ctx);
}

void PlayerProfileController::updateStatGraph() {
    if (auto* graph = findNode<StatGraph>(kStatGraphTag)) graph->setStats(*player_, StatType::CURRENT);
}

// Refuses a player who is locked, who is instructing, who belongs to a PVP or COMPETITION roster,
// or who is in the first team of his own kind, fielders or pitchers. The lock tested is the one on
// screen, so an unsaved toggle already counts.
bool PlayerProfileController::isReleasable() const {
    const TeamPlayer& player = *player_;
    const std::string kind = roster_->getRosterId();
    const std::set<int> firstTeam = player.isFielder() ? roster_->getFirstFielderIds() : roster_->getFirstPitcherIds();
    return !player.lock && !player.instructing && kind != "PVP" && kind != "COMPETITION" &&
           !firstTeam.contains(player.playerId);
}

// Skills

void PlayerProfileController::showSkillInfo(int skillNo) {
    // Kept before the null test because the change button in this popup sends skillNo_ as the slot
    // to change.
    skillNo_ = skillNo;
    const Skill* skill = skillNo == 1 ? player_->getSkill1() : player_->getSkill2();
    if (!skill) return;
    NodeContext ctx;
    ctx.putPtr("skill", skill);
    ctx.putStr("title", skill->title);
    // The skill of a SEASON player can be looked at, but its change button is disabled.
    ctx.putBool("changeBtnEnabled", player_->playerType != PlayerType::SEASON);
    ctx.putHandler("changeBtnHandler", {this, &PlayerProfileController::onSkillChangeBtnClick});
    int line = 1;
    for (const std::string& text : KivUtils::getLines(skill->descr)) ctx.putStr(fmt::format("descr{}", line++), text);
    UIAlertPopup::popup("skillInfoPopup", &ctx);
}

void PlayerProfileController::onSkillActivateBtnClick(Node* sender) {
    if (!sender) return;
    // The tag of the clicked button is the slot number, which lets one handler serve both slots.
    // It must be stored before the confirmation, because onSkillChangeConfirm() reads skillNo_.
    skillNo_ = sender->getTag();
    // Activating an empty slot uses the same request as changing a skill, with ticket number 0 and
    // without the ticket choice of SkillChangePopup.
    UIConfirmPopup::popup("skillActivateConfirm", {this, [this] { onSkillChangeConfirm(0); }});
}

void PlayerProfileController::onSkillChangeBtnClick() {
    if (skillPrice_) {
        // The popup gets this controller as its delegate, and the choice comes back through
        // onSkillChangeConfirm().
        SkillChangePopup::create(skillPrice_, this);
        return;
    }
    const auto fetched = [this](const JSONNode& data) {
        skillPrice_ = std::make_shared<SkillPrice>(data);
        SkillChangePopup::create(skillPrice_, this);
    };
    GameApi::getSkillChangeInfo(player_->playerId, skillNo_, {this, fetched, &PlayerProfileController::processError})
        .send();
}

void PlayerProfileController::onSkillChangeConfirm(int ticketNo) {
    GameApi::changeSkill(player_->playerId, skillNo_, ticketNo,
                         {this, &PlayerProfileController::processSkillChanged, &PlayerProfileController::processError})
        .send();
}

void PlayerProfileController::processSkillChanged(const JSONNode& data) {
    auto player = std::make_shared<TeamPlayer>(data["player"]);
    takeTeam(data);
    Popup::hideAll();
    updatePlayer(player, true);
    // Read after updatePlayer(), when player_ is already the new player, so this is the skill just
    // received and not the one it replaced.
    const Skill* skill = skillNo_ == 2 ? player_->getSkill2() : player_->getSkill1();
    NodeContext ctx;
    ctx.putPtr("skill", skill);
    ctx.putStr("title", skill ? skill->title : "");
    // The rebuild waits for this call, since kProfilePlayerChanged hides all popups and would
    // close the result at once. Setting skillChanged_ first makes rebuild() pass skillNo_ on, and
    // the new screen opens that skill's popup.
    ctx.putCallFunc("finishedCall", {this, [this] {
                                         skillChanged_ = true;
                                         MsgManager::getInstance()->publish(Msg(MsgId::kProfilePlayerChanged));
                                     }});
    UIPopup::create("skillChangeResult", &ctx, true);
}

// Recovery, reset and release

void PlayerProfileController::onRecoveryBtnClick() {
    // A later click goes straight to the confirmation with the price already fetched; the first
    // one gets there through the reply.
    if (recoverPrice_ >= 0) return showRecoverConfirm();
    const auto fetched = [this](const JSONNode& data) {
        recoverPrice_ = data.getInt("price");
        showRecoverConfirm();
    };
    GameApi::getRecoverInfo(player_->playerId, {this, fetched, &PlayerProfileController::processError}).send();
}

void PlayerProfileController::showRecoverConfirm() {
    NodeContext ctx;
    ctx.putInt("isInjuryState", player_->injuryState > 0);
    ctx.putStr("price", KivUtils::addCommas(recoverPrice_));
    const auto recover = [this] {
        GameApi::recoverPlayer(player_->playerId, {this, &PlayerProfileController::processRecovered,
                                                   &PlayerProfileController::processError})
            .send();
    };
    UIConfirmPopup::popup("playerRecoverConfirm", {this, recover}, &ctx);
}

void PlayerProfileController::processRecovered(const JSONNode& data) {
    auto player = std::make_shared<TeamPlayer>(data["player"]);
    takeTeam(data);
    Popup::hideAll();
    // Must be read before updatePlayer(), which replaces player_ with the recovered player.
    // Afterwards the popup could no longer tell an injury from mere tiredness.
    const bool wasInjured = player_->injuryState > 0;
    updatePlayer(player, true);
    NodeContext ctx;
    ctx.putInt("isInjuryState", wasInjured);
    // The message is handed to the popup and not published here, so the result can be read before
    // onMsg() hides the popups and rebuilds.
    UIAlertPopup::create("playerRecoverResultPopup", MsgId::kProfilePlayerChanged, &ctx);
}

void PlayerProfileController::onResetBtnClick() {
    // Reached from the profile's own reset button and from the training panel, which both share
    // the item fetched first.
    if (resetItem_) return showResetConfirm();
    const auto fetched = [this](const JSONNode& data) {
        resetItem_ = std::make_shared<Item>(data);
        showResetConfirm();
    };
    GameApi::getResetInfo(player_->playerId, {this, fetched}).send();
}

void PlayerProfileController::showResetConfirm() {
    NodeContext ctx;
    ctx.putIntAsStr("cash", resetItem_->cash);
    const auto reset = [this] {
        GameApi::resetPlayer(player_->playerId,
                             {this, &PlayerProfileController::processReset, &PlayerProfileController::processError})
            .send();
    };
    UIConfirmPopup::popup("resetTrainingConfirm", {this, reset}, &ctx);
}

void PlayerProfileController::processReset(const JSONNode& data) {
    auto player = std::make_shared<TeamPlayer>(data["player"]);
    const std::string result = data.getString("result");
    takeTeam(data);
    Popup::hideAll();
    updatePlayer(player, true);
    NodeContext ctx;
    ctx.putStr("msg", result);
    UIAlertPopup::create("itemResultMsgPopup", MsgId::kProfilePlayerChanged, &ctx);
}

void PlayerProfileController::onReleaseBtnClick() {
    // Tested again because the button's state is refreshed only when the view changes and when the
    // lock is clicked.
    if (!isReleasable()) return;
    NodeContext ctx;
    ctx.putStr("playerName", quotedName(*player_));
    ctx.putStr("ap", KivUtils::addCommas(player_->releaseAp));
    const auto release = [this] {
        GameApi::releasePlayer(player_->playerId, {this, &PlayerProfileController::processReleased,
                                                   &PlayerProfileController::processError})
            .send();
    };
    UIConfirmPopup::popup("playerRemoveConfirm", {this, release}, &ctx);
}

void PlayerProfileController::processReleased(const JSONNode& data) {
    const TeamPlayer released(data["player"]);
    // Passes false because the player is leaving, so there is no pending lock to carry over.
    takeTeam(data, false);
    Popup::hideTopMost();
    // player_ shares ownership of its object, so it can still be read after the roster has dropped
    // the player.
    roster_->removePlayer(released.playerId);
    GameContext::getInstance()->setRoster(roster_);
    // Nothing is left to lock.
    lockAtLoad_ = player_->lock;
    NodeContext ctx;
    ctx.putStr("playerName", quotedName(released));
    UIAlertPopup::create("playerRemoveResult", MsgId::kProfilePlayerGone, &ctx);
}

// The lock, the records and the strategy

void PlayerProfileController::onLockBtnClick(Node* sender) {
    const auto* toggle = dynamic_cast<ToggleButton*>(sender);
    // Changes the local player alone; the server hears of it in updateJob() on the way out. A
    // sender that is not a ToggleButton simply flips the value.
    player_->lock = toggle ? toggle->isOn() : !player_->lock;
    // The lock is one of the conditions for a release, so the button has to follow each click.
    setButtonEnabled(kReleaseBtnTag, isReleasable());
}

void PlayerProfileController::onLadderBtnClick(Node* sender) {
    const auto* toggle = dynamic_cast<ToggleButton*>(sender);
    profileRecordType_ = toggle && toggle->isOn() ? RecordType::LADDER : RecordType::LEAGUE;
    updatePlayerRecord();
}

void PlayerProfileController::onStrategyBtnClick() {
    Node* container = findNode(kPanelContainerTag);
    if (!container) return;
    setNodeVisible(kRightPanelTag, false);
    // The strategy and training panels share this container. It is emptied first so that it holds
    // one panel at a time, which trainingPanel() relies on when it looks at the first child.
    container->removeAllChildren();
    container->addChild(PlayerStrategyPanel::create(player_, container,
                                                    {this, &PlayerProfileController::onStrategyChanged},
                                                    {this, &PlayerProfileController::hideStrategyPanel}));
}

void PlayerProfileController::hideStrategyPanel() {
    setNodeVisible(kRightPanelTag, true);
    if (Node* container = findNode(kPanelContainerTag)) container->removeAllChildren();
}

void PlayerProfileController::onStrategyChanged() {
    // The reply goes to processTrained() like that of training. With the strategy panel in the
    // container, trainingPanel() returns null there and the commit is skipped.
    GameApi::changePlayerStrategy(
        player_->playerId, player_->strategy.toString(),
        {this, &PlayerProfileController::processTrained, &PlayerProfileController::processError})
        .send();
}

// Points of level, and the upgrade

void PlayerProfileController::onTrainBtnClick() {
    Node* container = findNode(kPanelContainerTag);
    if (!container) return;
    // Remembered so that a rebuild caused from within the panel opens it again. Cancelling and
    // finished training clear it.
    showTrPanel_ = true;
    setNodeVisible(kRightPanelTag, false);
    container->removeAllChildren();
    const TrainingPanel::Handlers handlers{.reset = {this, &PlayerProfileController::onResetBtnClick},
                                           .upgrade = {this, &PlayerProfileController::onUpgradeBtnClick},
                                           .ok = {this, &PlayerProfileController::onTrOkBtnClick},
                                           .cancel = {this, &PlayerProfileController::onTrCancelBtnClick}};
    container->addChild(TrainingPanel::create(player_, container, handlers));
}

TrainingPanel* PlayerProfileController::trainingPanel() {
    Node* container = findNode(kPanelContainerTag);
    if (!container || container->getChildrenCount() == 0) return nullptr;
    // The cast gives null when the first child is another kind of panel, so callers can use the
    // result as the test for an open training panel.
    return dynamic_cast<TrainingPanel*>(container->getChildren().front().get());
}

void PlayerProfileController::onTrOkBtnClick() {
    if (TrainingPanel* panel = trainingPanel()) {
        panel->trainRequest({this, &PlayerProfileController::processTrained, &PlayerProfileController::processError})
            .send();
    }
}

void PlayerProfileController::onTrCancelBtnClick() {
    showTrPanel_ = false;
    setNodeVisible(kRightPanelTag, true);
    // The panel has put the ratings back.
    if (Node* container = findNode(kPanelContainerTag)) container->removeAllChildren();
}

void PlayerProfileController::onUpgradeBtnClick() {
    const auto offer = [this] {
        UpgradeByInstructorPopup::create(player_->playerId, instructorPrice_, this,
                                         &PlayerProfileController::processUpgrade,
                                         &PlayerProfileController::processError);
    };
    if (instructorPrice_) return offer();
    // The offer is copied into this handler because the reply arrives after the function has
    // returned and its locals are gone.
    const auto fetched = [this, offer](const JSONNode& data) {
        instructorPrice_ = std::make_shared<InstructorPrice>(data);
        offer();
    };
    GameApi::getPlayerUpgradeInfo(player_->playerId, {this, fetched, &PlayerProfileController::processError}).send();
}

void PlayerProfileController::processUpgrade(const JSONNode& data) {
    const JSONNode result = data["upgradeResult"];
    const bool success = result["success"].asBool();
    // Both players come from the reply, so the result popup can compare them although player_ is
    // replaced before it opens. The new player is stored whether or not the upgrade succeeded;
    // success goes to the popup alone.
    auto oldPlayer = std::make_shared<TeamPlayer>(result["oldPlayer"]);
    auto newPlayer = std::make_shared<TeamPlayer>(result["newPlayer"]);
    takeTeam(data);
    Popup::hideAll();
    updatePlayer(newPlayer, false);
    UpgradeByInstructorResultPopup::create(success, oldPlayer, newPlayer);
}

// Replies

void PlayerProfileController::takeTeam(const JSONNode& data, bool keepLock) {
    // A reply without a team leaves the one in GameContext as it is.
    if (auto team = data.getShared<Team>("team")) GameContext::getInstance()->updateTeam(team, false);
    // Must run before updatePlayer(), while player_ still has the lock shown on screen. If the
    // lock was loaded as false and toggled to true, lockChanged_ becomes true and updatePlayer()
    // puts true back on the new player. Called afterwards, it would compare the server's value and
    // lose the toggle.
    if (keepLock) lockChanged_ = player_->lock != lockAtLoad_;
}

void PlayerProfileController::processTrained(const JSONNode& data) {
    // Here the reply itself is the player, with the team beside his fields, whereas the skill,
    // recovery and reset replies keep him under a player key.
    auto player = std::make_shared<TeamPlayer>(data);
    takeTeam(data);
    // Comes before the rebuild, while the panel is still in the container and can be reached.
    if (TrainingPanel* panel = trainingPanel()) panel->commit();
    updatePlayer(player, true);
    showTrPanel_ = false;
    MsgManager::getInstance()->publish(Msg(MsgId::kProfilePlayerChanged));
}

// The reply is the player alone.
void PlayerProfileController::processLock(const JSONNode& data) {
    updatePlayer(std::make_shared<TeamPlayer>(data), true);
    // Once the lock is saved the two values are equal, so another run of updateJob() lets the exit
    // go on instead of sending again.
    lockAtLoad_ = player_->lock;
    guard_->proceed();
}

void PlayerProfileController::updatePlayer(std::shared_ptr<TeamPlayer> player, bool refreshBar) {
    // Taken from the old player before he is replaced, since the new one brings the server's lock.
    const bool lock = player_->lock;
    player_ = std::move(player);
    roster_->updatePlayer(player_);
    // Reads the player back from the roster, so that player_ is the object the roster holds and
    // later edits, such as the lock toggle, reach it. The roster must therefore contain this id.
    player_ = roster_->getPlayer(player_->playerId);
    // The lock on screen stands until it is saved.
    if (lockChanged_) player_->lock = lock;
    GameContext::getInstance()->setRoster(roster_);
    if (refreshBar) StatusBar::refreshShared();
}

bool PlayerProfileController::processError(const std::string& code, const JSONNode&) {
    // Handles only the case where the server no longer has the player. False for any other code
    // tells the caller that it was not dealt with here.
    if (code != "NOT_EXIST_TEAM_PLAYER") return false;
    GameContext::getInstance()->cancelAllJobs();
    roster_->removePlayer(player_->playerId);
    GameContext::getInstance()->setRoster(roster_);
    lockAtLoad_ = player_->lock;
    NodeContext ctx;
    ctx.putStr("type", "PROFILE");
    UIAlertPopup::create("notExistTeamPlayerPopup", MsgId::kProfilePlayerGone, &ctx);
    return true;
}

// Leaving and rebuilding

void PlayerProfileController::rebuild() {
    // Each key put here is one that init() reads. A new field that has to survive a rebuild needs
    // a key here and a matching read there.
    NodeContext ctx;
    ctx.putInt("playerId", player_->playerId);
    ctx.putStr("view", view_);
    ctx.putSmartPtr("roster", roster_);
    ctx.putInt("playerCategory", playerCategory_);
    if (listOption_) ctx.putSmartPtr("listOption", listOption_);
    // Has to be worked out before the lock is set back below, or the difference would be gone.
    ctx.putBool("lockChanged", player_->lock != lockAtLoad_);
    ctx.putStr("profileRecordType", recordTypeName(profileRecordType_));
    if (showTrPanel_) ctx.putBool("showTrPanel", true);
    // Passed only after a skill change, so a skill that was merely looked at does not open its
    // popup again after a rebuild.
    if (skillChanged_) ctx.putInt("skillNo", skillNo_);
    // The new view takes the local lock from the roster's player as the server sent it.
    player_->lock = lockAtLoad_;
    showView("playerProfile", &ctx);
}

bool PlayerProfileController::updateJob() {
    // Compares values and does not count clicks, so toggling the lock on and off again sends
    // nothing. The false returned after a request keeps the exit waiting for processLock().
    if (player_->lock == lockAtLoad_) return true;
    GameApi::lockPlayer(player_->playerId, player_->lock,
                        {this, &PlayerProfileController::processLock, &PlayerProfileController::processError})
        .send();
    return false;
}

void PlayerProfileController::goToBackJob() {
    // Points that were not sent are taken back before the next screen reads the roster.
    if (TrainingPanel* panel = trainingPanel()) panel->undo();
    const auto category = static_cast<PlayerCategory>(playerCategory_);
    if (view_ == "PLAYER_LIST" && listOption_) {
        NodeContext ctx;
        ctx.putSmartPtr("roster", roster_);
        ctx.putInt("playerCategory", playerCategory_);
        // Hands the list its own option back, under the key option and not listOption as on this
        // screen.
        ctx.putSmartPtr("option", listOption_);
        showViewAsync("playerList", std::move(ctx));
    } else if (view_ == "ROSTER") {
        TeamRosterController::changeView(roster_, category, "");
    }
}

}  // namespace dugout
