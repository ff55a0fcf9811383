/*
 * Shows a scouting report as a column of slots with an info box beside the choice, and handles
 * refreshing, extending and contracting. Replies are turned into model objects, the team goes to
 * GameContext, and the report travels to a newly built screen through a NodeContext. Inside the
 * screen, onViewChanged either lays out all slots at once or starts a chain of effect popups,
 * whose messages come back through onMsg and add the slots one by one. Requests sent from the
 * screen answer to process or processError, which replace the whole screen instead of patching it,
 * so report_ stays the same for the controller's life.
 */
#include "controller/market/ScoutingReportController.h"

#include <algorithm>

#include "api/GameApi.h"
#include "controller/market/PostingController.h"
#include "controller/market/TradeController.h"
#include "core/GameContext.h"
#include "kiv/layer/TouchPriority.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "kiv/storage/KivUserDefault.h"
#include "kiv/util/KivUtils.h"
#include "model/Reward.h"
#include "model/Team.h"
#include "model/TeamRoster.h"
#include "model/market/ScoutingReport.h"
#include "node/Countdown.h"
#include "node/StatusBar.h"
#include "node/market/ScoutingReportSlot.h"
#include "popup/PlayerGetPopup.h"
#include "popup/TutorialPopup.h"
#include "popup/market/ScoutReportPopups.h"
#include "util/ListUtils.h"
#include "util/LocalPushManager.h"
#include "util/Places.h"

namespace dugout {
namespace {

constexpr int kSlotContainerTag = 20124;
constexpr int kInfoBoxContainerTag = 20125;
constexpr int kRemainTimeTag = 20126;
constexpr int kPlayerCntLabelTag = 20127;
// Least number of cells in the grid, with the extend card counted as one of them; fillEmptySlots
// makes up the difference with empty slots.
constexpr int kMinSlots = 4;
constexpr auto kRevealedSetting = "srNextRefreshTime";
constexpr auto kRefreshConfirmSetting = "srRefreshConfirm";
constexpr auto kTutorialKey = "scoutreport";

// The hour is left out: a report never stands for longer.
std::string getRemainTimeStr(int64_t ms) {
    // Whole seconds within the hour: 754000 ms gives 754 seconds, shown as "12 : 34".
    const int64_t seconds = ms / 1000 % 3600;
    return KivUtils::format("%02d : %02d", seconds / 60, seconds % 60);
}

int64_t remainingOf(const ScoutingReport& report) {
    // Clamped at zero, so a report whose time has passed reads "00 : 00" and not a negative time.
    return std::max<int64_t>(0, report.nextRefreshTime - GameContext::getInstance()->getTime());
}

void publishTutorial() {
    MsgManager::getInstance()->publishDelayMsg(StrMsg(MsgId::kTutorialStep, kTutorialKey));
}

// The screens of the scouting report's menu bar, whose own controllers leave its back button to this one.
class ScoutSubMenuController : public ScreenController {
public:
    bool init(NodeContext* ctx) override {
        // Back asks the server for the report again, so the screen is rebuilt from a fresh reply
        // and not from what was shown before.
        putBtnHandler(
            "mbBackBtn",
            {this, [] { GameApi::getScoutingReport(&ScoutingReportController::processScoutingReport).send(); }});
        return ScreenController::init(ctx);
    }
};

const ControllerRegister<ScoutingReportController> kRegister("ScoutingReportController");
const ControllerRegister<ScoutSubMenuController> kSubMenuRegister("ScoutSubMenuController");
const PlaceRegister<ScoutingPlace> kPlace([](const ScoutingPlace& place) {
    GameApi::getScoutingReport({place.from, [](const JSONNode& data) { ScoutingReportController::changeView(data); }})
        .send();
});
// Here the report is already at hand, so no request is sent and the screen is built directly.
const PlaceRegister<ScoutingReportPlace> kReportPlace([](const ScoutingReportPlace& place) {
    ScoutingReportController::showReport(place.report);
});

}  // namespace

void ScoutingReportController::changeView(const JSONNode& data) {
    auto team = std::make_shared<Team>(data["team"]);
    auto report = std::make_shared<ScoutingReport>(data["report"]);
    // GameContext gets the new team before the view is asked for, so the screen is built against
    // current team data.
    GameContext::getInstance()->updateTeam(std::move(team), false);
    NodeContext ctx;
    ctx.putSmartPtr("report", report);
    showViewAsync("scoutReport", std::move(ctx));
}

void ScoutingReportController::showReport(const std::shared_ptr<ScoutingReport>& report) {
    // The popups belong to the screen that is going.
    Popup::hideAll();
    NodeContext ctx;
    ctx.putSmartPtr("report", report);
    showView("scoutReport", &ctx);
}

bool ScoutingReportController::init(NodeContext* ctx) {
    report_ = ctx->getSmartPtr<ScoutingReport>("report");
    // Everything below reads report_, so a context without a report stops the screen here.
    if (!report_) return false;
    ctx->putStr("remainTime", getRemainTimeStr(remainingOf(*report_)));
    ctx->putInt("remainTimeTag", kRemainTimeTag);
    const bool hasTickets = report_->refreshTicketCnt > 0 || report_->specialRefreshTicketCnt > 0;
    // The button shows a cash price or tickets by the same condition that costsCash tests on a
    // press; change both together. With a paid option, 3 ordinary tickets and 1 special one, the
    // price appears along with both counts. Without the paid option, the same tickets show only
    // the special count of 1, and with no special ticket the ordinary count of 3.
    if (report_->option->hasPaidOption() || !hasTickets) {
        ctx->putIntAsStr("refreshCash", report_->getRefreshCash());
        if (report_->refreshTicketCnt > 0) {
            ctx->putInt("showRefreshTicketCnt", 1);
            ctx->putIntAsStr("refreshTicketCnt", report_->refreshTicketCnt);
            ctx->putIntAsStr("specialRefreshTicketCnt", report_->specialRefreshTicketCnt);
        }
    } else {
        ctx->putInt("existRefreshTicket", 1);
        if (report_->specialRefreshTicketCnt < 1) {
            ctx->putIntAsStr("refreshTicketCnt", report_->refreshTicketCnt);
        } else {
            ctx->putInt("existSpecialRefreshTicket", 1);
            ctx->putIntAsStr("specialRefreshTicketCnt", report_->specialRefreshTicketCnt);
        }
    }
    ctx->putInt("isSale", report_->sale);
    ctx->putIntAsStr("playerCnt", report_->playerCnt);
    ctx->putIntAsStr("maxPlayerCnt", report_->maxPlayerCnt);
    ctx->putInt("playerCntLabelTag", kPlayerCntLabelTag);
    ctx->putInt("slotContainerTag", kSlotContainerTag);
    ctx->putInt("scrollNodePriority", touch_priority::kRow);
    ctx->putInt("infoBoxContainerTag", kInfoBoxContainerTag);
    ctx->putHandler("slotHandler", {this, &ScoutingReportController::onSlotClick});
    ctx->putHandler("refreshBtnHandler", {this, &ScoutingReportController::onRefreshBtnClick});
    ctx->putHandler("optionBtnHandler", {this, &ScoutingReportController::onOptionBtnClick});
    ctx->putHandler("helpBtnHandler", {this, [](Node* sender) { TutorialPopup::create(sender, false); }});
    putBtnHandler("mbTradeBtn", {this, [] { GameApi::getTradeInfo(&TradeController::changeView).send(); }});
    putBtnHandler("mbPostingBtn", {this, [this] {
                                       GameApi::getPosting({this,
                                                            [](const JSONNode& data) {
                                                                PostingController::changeView(data, {-1, -1});
                                                            }})
                                           .send();
                                   }});
    useMainBack();
    useCenterButtons("scoutReportMenu");
    // These three messages drive the reveal and the extend request; onMsg hands whatever else
    // arrives to the base class.
    listenTo({MsgId::kScoutSlotExtend, MsgId::kScoutEffectProceed, MsgId::kScoutEffectFinished});

    // The countdown waits for open popups and running requests, and starts again after a reload that failed.
    countdown_ = Countdown::attach(this, report_->nextRefreshTime, {this, &ScoutingReportController::showRemaining},
                                   {this, &ScoutingReportController::reload});
    LocalPushManager::sharedManager()->registerScoutReportPush(*report_);
    return ScreenController::init(ctx);
}

void ScoutingReportController::onMsg(const Msg& msg) {
    switch (msg.id) {
        case MsgId::kScoutEffectProceed: onRevealed(); break;
        case MsgId::kScoutEffectFinished: onEffectFinished(); break;
        case MsgId::kScoutSlotExtend: onExtendRequested(); break;
        default: ScreenController::onMsg(msg);
    }
}

// Decides between a plain layout and the reveal. The slots of an earlier build are dropped first,
// because the fill methods below append to slots_ and count what is already there.
void ScoutingReportController::onViewChanged() {
    slots_.clear();
    if (report_->players.empty()) {
        fillEmptySlots();
        updateInfoBox(nullptr);
        return;
    }
    // The refresh time serves as the report's identity. The setting keeps the time of the last
    // report whose reveal was begun, so a screen rebuilt for the same time shows its slots at
    // once.
    const std::string refreshTime = std::to_string(report_->nextRefreshTime);
    KivUserDefault* settings = KivUserDefault::sharedUserDefault();
    if (settings->getStringForKey(kRevealedSetting) == refreshTime) {
        showAllSlots();
        publishTutorial();
        return;
    }
    // Stored before the first popup opens, so a reveal that is left halfway is not played again
    // when the screen comes back.
    settings->setStringForKey(kRevealedSetting, refreshTime);
    revealIndex_ = 0;
    // Counts the popup created just below; onRevealed adds one for each that follows.
    openEffects_ = 1;
    // The report has players but none is chosen yet, so the box shows its "empty" layout until the
    // reveal ends.
    updateInfoBox(nullptr);
    ScoutReportSlotEffectPopup::create(0, report_->players[0].get());
}

// Needs at least one player, since it ends with the first one in the info box; onViewChanged has
// turned away an empty report by then.
void ScoutingReportController::showAllSlots() {
    bool first = true;
    for (const auto& srPlayer : report_->players) {
        addSlot(ScoutingReportSlot::create(ScoutingReportSlot::PLAYER, srPlayer.get(), first));
        first = false;
    }
    fillEmptySlots();
    updateInfoBox(report_->players.front().get());
}

// A slot that nobody fills stands empty among the others, and the card that buys one more comes after them all.
void ScoutingReportController::fillEmptySlots() {
    // Any count other than zero, a negative one included, keeps the extend card in the list.
    const bool extendable = report_->remainExtendCnt != 0;
    // The extend card takes up one of the kMinSlots cells. With maxPlayerCnt 2 and an extension
    // left, cells is max(2, 3) = 3 and the card makes 4; without an extension it is max(2, 4) = 4.
    // With maxPlayerCnt 6 and an extension left there are 6 cells and the card as the seventh. A
    // negative maxPlayerCnt counts as 0, which keeps the conversion to size_t from producing a
    // huge number.
    const size_t cells = std::max<size_t>(std::max(report_->maxPlayerCnt, 0), kMinSlots - (extendable ? 1 : 0));
    while (slots_.size() < cells) addSlot(ScoutingReportSlot::create(ScoutingReportSlot::EMPTY));
    if (extendable) addSlot(ScoutingReportSlot::create(ScoutingReportSlot::EXTEND));
    // Lays the rows out once more even if nothing was added above.
    resetList();
}

void ScoutingReportController::addSlot(ScoutingReportSlot* slot) {
    // The slot is stored before the list is rebuilt, as resetList lays out exactly what slots_
    // holds. Rebuilding on each call is what lets a revealed player appear straight away.
    slots_.emplace_back(slot);
    resetList();
}

void ScoutingReportController::resetList() {
    setRows(findNode(kSlotContainerTag), NodeList(slots_.begin(), slots_.end()));
}

void ScoutingReportController::makeSlot(int index) {
    // A proceed message that comes after the last player adds no slot.
    if (index >= static_cast<int>(report_->players.size())) return;
    addSlot(ScoutingReportSlot::create(ScoutingReportSlot::PLAYER, report_->players[index].get(), false));
}

// Adds the slot of the player just revealed, then opens the popup of the next. With 3 players the
// messages add slots 0, 1 and 2; the first two also open popups 1 and 2, and the third finds
// revealIndex_ at 3 and opens nothing.
void ScoutingReportController::onRevealed() {
    makeSlot(revealIndex_);
    ++revealIndex_;
    if (revealIndex_ < static_cast<int>(report_->players.size())) {
        // The next popup opens on the proceed message, while the present one may still have its
        // finish message to come, so the open ones have to be counted.
        ++openEffects_;
        ScoutReportSlotEffectPopup::create(revealIndex_, report_->players[revealIndex_].get());
    }
}

void ScoutingReportController::onEffectFinished() {
    // The end of the reveal waits for as many finish messages as popups were opened: with 3
    // players, the first two may leave the count above zero and the last brings it to 0.
    if (--openEffects_ > 0) return;
    Popup::hideAll();
    // Only now are the empty slots and the extend card added, so they stand after all the revealed
    // players.
    fillEmptySlots();
    if (!report_->players.empty()) {
        updateInfoBox(report_->players.front().get());
        selectFirstSlot();
    }
    publishTutorial();
}

// Selects the first slot if it holds a player and clears the mark on all others, in step with the
// info box, which onEffectFinished has just filled with the first player.
void ScoutingReportController::selectFirstSlot() {
    bool first = true;
    for (const auto& slot : slots_) {
        slot->setSelected(first && slot->getType() == ScoutingReportSlot::PLAYER);
        first = false;
    }
}

void ScoutingReportController::onExtendRequested() {
    NodeContext ctx;
    // The price comes from the report, and the popup asks each time, unlike the cash refresh with
    // its stored answer.
    ctx.putIntAsStr("cash", report_->extendCash);
    UIConfirmPopup::popup(
        "extendSrSlotConfirm",
        {this,
         [this] {
             // Only the topmost popup goes before the request is sent; the rest are hidden when
             // the reply is processed.
             Popup::hideTopMost();
             GameApi::extendSrSlot({this, &ScoutingReportController::process, &ScoutingReportController::processError})
                 .send();
         }},
        &ctx);
}

void ScoutingReportController::onSlotClick(Node* sender) {
    auto* touched = dynamic_cast<ScoutingReportSlot*>(sender);
    // The list takes touches before the buttons in it, so the extend slot is pressed here.
    if (touched && touched->getType() == ScoutingReportSlot::EXTEND) onExtendRequested();
    // Touches on an empty slot end here and leave the selection as it was. The extend card ends
    // here too, once its popup has been asked for.
    if (!touched || touched->getType() != ScoutingReportSlot::PLAYER) return;
    // Sets every slot, not just the touched one, so that exactly one stays selected.
    for (const auto& slot : slots_) slot->setSelected(slot.get() == touched);
    updateInfoBox(touched->getSrPlayer());
}

void ScoutingReportController::updateInfoBox(const SrPlayer* srPlayer) {
    Node* container = findNode(kInfoBoxContainerTag);
    // Points at a player owned by report_, so it is valid as long as report_ is not replaced. It
    // is set before the early return, so that the contract button finds null while no player is
    // shown.
    selected_ = srPlayer;
    if (!srPlayer) {
        // With nobody left in the report there is nothing to choose, and the box says that instead.
        fillContainer(container, report_->players.empty() ? "scoutReportInfoBox_none" : "scoutReportInfoBox_empty");
        return;
    }
    NodeContext ctx;
    putScoutedPlayer(ctx, *srPlayer->player);
    ctx.putStr("contractAp", KivUtils::addCommas(srPlayer->contractAp));
    ctx.putInt("isOwned", srPlayer->owned);
    ctx.putHandler("contractBtnHandler", {this, &ScoutingReportController::onContractBtnClick});
    fillContainer(container, "scoutReportInfoBox", &ctx);
}

void ScoutingReportController::showRemaining(int64_t remainingMs) {
    setText(kRemainTimeTag, getRemainTimeStr(remainingMs));
}

void ScoutingReportController::reload() {
    // No error handler is given here; a good reply rebuilds the screen through process.
    GameApi::getScoutingReport({this, &ScoutingReportController::process}).send();
}

// True when a paid option is chosen, even with tickets in hand, or when neither kind of ticket is
// left.
bool ScoutingReportController::costsCash() const {
    return report_->option->hasPaidOption() ||
           (report_->refreshTicketCnt <= 0 && report_->specialRefreshTicketCnt <= 0);
}

void ScoutingReportController::onRefreshBtnClick() {
    KivUserDefault* settings = KivUserDefault::sharedUserDefault();
    if (!costsCash()) {
        // A refresh that costs no cash clears the stored answer, so the next one that does cost
        // cash asks again.
        if (settings->getBoolForKey(kRefreshConfirmSetting)) settings->setBoolForKey(kRefreshConfirmSetting, false);
        sendRefresh();
        return;
    }
    if (settings->getBoolForKey(kRefreshConfirmSetting)) {
        sendRefresh();
        return;
    }
    // Cash is asked for once; after that it is spent without a question.
    settings->setBoolForKey(kRefreshConfirmSetting, true);
    NodeContext ctx;
    ctx.putIntAsStr("cash", report_->getRefreshCash());
    UIConfirmPopup::popup("scoutReportRefreshConfirm",
                          {this,
                           [this] {
                               Popup::hideAll();
                               sendRefresh();
                           }},
                          &ctx);
}

void ScoutingReportController::sendRefresh() {
    // The chosen options go with the request.
    GameApi::refreshScoutingReport(*report_->option, {this, &ScoutingReportController::process}).send();
}

void ScoutingReportController::onOptionBtnClick() {
    // Version 1 reports use the first option popup; all other versions use the second.
    if (report_->version == 1) {
        ScoutReportOptionPopup::create(report_);
    } else {
        ScoutReportOptionPopupV2::create(report_);
    }
}

void ScoutingReportController::onContractBtnClick() {
    if (!selected_) return;
    GameApi::contractPlayer(selected_->slotNo,
                            {this, &ScoutingReportController::process, &ScoutingReportController::processError})
        .send();
}

// Takes the reply to a refresh, a reload, an extension or a contract. The roster and the gained
// player are optional and stay null when the reply has none. All parts are parsed before any popup
// is hidden or shared state changed.
void ScoutingReportController::process(const JSONNode& data) {
    auto team = std::make_shared<Team>(data["team"]);
    auto report = std::make_shared<ScoutingReport>(data["report"]);
    auto roster = data.has("roster") ? std::make_shared<TeamRoster>(data["roster"]) : nullptr;
    auto playerGet = data.has("playerGet") ? std::make_shared<PlayerGet>(data["playerGet"]) : nullptr;
    // Has to come before PlayerGetPopup is created below, or that popup would be hidden along with
    // the old ones.
    Popup::hideAll();
    GameContext* game = GameContext::getInstance();
    game->updateTeam(std::move(team), false);
    if (roster) game->setRoster(std::move(roster));
    if (playerGet && playerGet->type == PlayerGet::Type::UPGRADE) {
        // An upgrade is shown first and the new report waits here; onUpgradeSuccessConfirm builds
        // the screen from it when the popup is confirmed.
        pendingReport_ = std::move(report);
        playerGet_ = std::move(playerGet);
        PlayerGetPopup::create(PlayerGetAppear::SIMPLE, playerGet_,
                               {this, &ScoutingReportController::onUpgradeSuccessConfirm}, PlayerGetUpdateMode::REVEAL);
        return;
    }
    showReport(report);
}

void ScoutingReportController::onUpgradeSuccessConfirm() {
    showReport(pendingReport_);
}

bool ScoutingReportController::processError(const std::string& code, const JSONNode& params) {
    // Returning false tells the caller that the code was not handled here. Both codes accepted
    // below bring a team and a report in params.
    if (code != "EXCEED_EXTEND_SR_SLOT" && code != "NOT_EXIST_SR_SLOT") return false;
    GameContext::getInstance()->updateTeam(std::make_shared<Team>(params["team"]), false);
    auto report = std::make_shared<ScoutingReport>(params["report"]);
    if (code == "EXCEED_EXTEND_SR_SLOT") {
        showReport(report);
        return true;
    }
    // The view stays until the alert is read; then it is built anew over no popups.
    Popup::hideAll();
    // The handler holds its own reference to the report, so the report is still there when the
    // alert is closed.
    UIAlertPopup::create("notExistSrSlotPopup", MenuHandler(this, [report](Node*) { showReport(report); }));
    return true;
}

}  // namespace dugout
