/*
 * Lets the player pick someone from the roster and one of his ratings, then start a training or
 * reset the earlier ones. players_ holds the sorted candidates, and refresh turns those that pass
 * the filter into rows; selected_ and selectedStat_ hold the choice that the right panel, the
 * start button and the requests read. Any change to that choice has to be followed by
 * updateStartBtn, or the button and its price go stale. A start leads back to the main training
 * view, while a reset swaps in the new records and redraws in place.
 */
#include "controller/training/TrainingListController.h"

#include <cmath>

#include "api/GameApi.h"
#include "controller/training/TrainingMainController.h"
#include "core/GameContext.h"
#include "engine/input/MenuItem.h"
#include "kiv/layer/TouchPriority.h"
#include "kiv/node/Button.h"
#include "kiv/node/ClippingScrollNode.h"
#include "kiv/popup/Popup.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/KivUtils.h"
#include "model/Team.h"
#include "model/TeamRoster.h"
#include "model/training/InstructInfo.h"
#include "model/training/TrainingOption.h"
#include "node/StatusBar.h"
#include "popup/player/PlayerFilterPopup.h"
#include "util/ListUtils.h"
#include "util/Places.h"
#include "util/PlayerUtils.h"

namespace dugout {
namespace {

constexpr int kListTag = 20394;
constexpr int kRightPanelContainerTag = 20395;
constexpr int kStartBtnTag = 20396;
constexpr int kPriceLabel1Tag = 20397;
constexpr int kPriceLabel2Tag = 20398;
constexpr int kEmptyTag = 20407;
constexpr int kSecondsPerHour = 3600;

const ControllerRegister<TrainingListController> kRegister("TrainingListController");
// Reopens the list from a stored place, with the same slot, options and chosen player.
const PlaceRegister<TrainingListPlace> kPlace([](const TrainingListPlace& place) {
    TrainingListController::changeView(place.info, place.option, place.slotNo, place.playerId);
});

// The right panel and the start popup both take their "cat" value from here, so the two agree for
// the same player.
const char* categoryOf(const Player& player) {
    return player.isFielder() ? "f" : "p";
}

}  // namespace

// Fails without a player, which lets the other methods use player_ unchecked. The contents are
// made later, in lazyInit.
bool TrainingListRow::init(std::shared_ptr<TeamPlayer> player, int maxInstructCnt, bool isSelected) {
    player_ = std::move(player);
    maxInstructCnt_ = maxInstructCnt;
    isSelected_ = isSelected;
    return player_ && LazyListRow::init("trainingList_slotContainer");
}

// onSlotClick calls this on the whole list, so a built row whose mark stays the same is left
// alone. Clearing the built flag first makes build run again for the others.
void TrainingListRow::setSelected(bool selected) {
    if (std::exchange(isSelected_, selected) == selected && isBuilt()) return;
    setBuilt(false);
    build();
}

void TrainingListRow::lazyInit() {
    NodeContext ctx;
    ctx.putInt("playerType", static_cast<int>(player_->playerType));
    ctx.putInt("overall", player_->getOverall(StatType::NATIVE));
    ctx.putStr("teamCode", KivUtils::toUpper(player_->teamCode));
    ctx.putStr("name", PlayerUtils::getFullName(*player_));
    ctx.putIntAsStr("instructCnt", player_->instructCnt);
    ctx.putIntAsStr("maxInstructCnt", maxInstructCnt_);
    ctx.putInt("isMax", player_->instructCnt >= maxInstructCnt_);
    ctx.putInt("isSelected", isSelected_);
    ctx.putPtr("player", player_.get());
    // A row whose mark changes comes through here again, and its old contents would otherwise stay
    // beneath the new ones.
    removeAllChildren();
    if (Node* content = UIManager::sharedManager()->getNode("trainingList_slot", &ctx, this)) addChild(content);
}

// Leaves out playerId, which changeView adds on top.
void TrainingListController::putView(NodeContext& ctx, const std::shared_ptr<InstructInfo>& info,
                                     const std::shared_ptr<TrainingOption>& option, int slotNo) {
    ctx.putSmartPtr("info", info);
    ctx.putSmartPtr("option", option);
    ctx.putInt("slotNo", slotNo);
}

void TrainingListController::changeView(const std::shared_ptr<InstructInfo>& info,
                                        const std::shared_ptr<TrainingOption>& option, int slotNo, int playerId) {
    NodeContext ctx;
    putView(ctx, info, option, slotNo);
    ctx.putInt("playerId", playerId);
    showView("trainingList", &ctx);
}

// Needs training info with a roster, since the list is drawn from it. The options may be absent on
// a first visit and then start from their defaults.
bool TrainingListController::init(NodeContext* ctx) {
    if (!ScreenController::init(ctx)) return false;
    info_ = ctx->getSmartPtr<InstructInfo>("info");
    option_ = ctx->getSmartPtr<TrainingOption>("option");
    if (!info_ || !info_->roster) return false;
    if (!option_) option_ = std::make_shared<TrainingOption>();
    slotNo_ = ctx->getInt("slotNo");
    // An id of 0 means nobody is chosen yet. The player is taken from the roster itself because
    // refresh marks the selected row by comparing pointers, not ids.
    if (const int playerId = ctx->getInt("playerId"); playerId != 0) selected_ = info_->roster->getPlayer(playerId);

    ctx->putInt("listTag", kListTag);
    ctx->putInt("emptyTag", kEmptyTag);
    ctx->putInt("rightPanelContainerTag", kRightPanelContainerTag);
    ctx->putHandler("startBtnHandler", {this, &TrainingListController::onStartBtnClick});
    ctx->putInt("startBtnTag", kStartBtnTag);
    ctx->putInt("priceLabel1Tag", kPriceLabel1Tag);
    ctx->putInt("priceLabel2Tag", kPriceLabel2Tag);
    ctx->putHandler("headerTouchHandler", {this, &TrainingListController::onHeaderClick});
    ctx->putHandler("touchHandler", {this, &TrainingListController::onSlotClick});
    ctx->putInt("touchPriority", touch_priority::kRow);
    ctx->putHandler("filterBtnHandler", {this, &TrainingListController::onFilterBtnClick});
    ctx->putInt("sortColumn", static_cast<int>(option_->sortColumn));
    ctx->putInt("sortOrder", static_cast<int>(option_->sortOrder));
    putBtnHandler("mbBackBtn", &TrainingListController::onBackBtnClick);
    return true;
}

// Rows follow the order of players_, so filling and sorting come before refresh, and aligning
// comes last because it searches the finished rows. The start button is updated even with nobody
// selected, which leaves it disabled and without a price.
void TrainingListController::onViewChanged() {
    fillPlayers();
    sortPlayers();
    refresh(false);
    updateStartBtn();
    if (!selected_) return;
    refreshRightPanel();
    alignSelectedRow();
}

// Leaves out SEASON players and those already in training. The filter is not applied here but in
// refresh, so changing it needs no new fill or sort.
void TrainingListController::fillPlayers() {
    players_.clear();
    for (const auto& player : info_->roster->getPlayers()) {
        if (player && player->playerType != PlayerType::SEASON && !player->instructing) players_.push_back(player);
    }
}

void TrainingListController::sortPlayers() {
    option_->sortPlayers(players_);
}

// With keep, the scroll position is read before setRows replaces the rows and put back afterwards.
// A selected player whom the filter hides stays selected, and the panel and start button still
// refer to him.
void TrainingListController::refresh(bool keep) {
    Node* list = findNode(kListTag);
    if (!list) return;
    ScrollPosition position = keep ? ScrollPosition(list) : ScrollPosition();
    NodeList rows;
    for (const auto& player : players_) {
        if (!option_->filter || option_->filter->check(*player, player->getOverall(StatType::NATIVE))) {
            rows.push_back(TrainingListRow::create(player, info_->maxInstructCnt, player == selected_));
        }
    }
    setRows(list, rows);
    if (keep) position.restore(list);
    // A filter may leave nobody.
    setNodeVisible(kEmptyTag, rows.empty());
}

void TrainingListController::refreshRightPanel() {
    Node* container = findNode(kRightPanelContainerTag);
    if (!container || !selected_) return;
    NodeContext ctx;
    ctx.putPtr("player", selected_.get());
    ctx.putBool("bFielder", selected_->isFielder());
    ctx.putStr("cat", categoryOf(*selected_));
    ctx.putHandler("statBtnHandler", {this, &TrainingListController::onStatBtnClick});
    ctx.putHandler("resetBtnHandler", {this, &TrainingListController::onResetBtnClick});
    ctx.putBool("resetBtnEnabled", selected_->instructCnt >= 1);
    // Held at 0 in case the count is above the limit: with a limit of 5 and a count of 6 the
    // difference would be -1.
    ctx.putIntAsStr("remainCnt", std::max(info_->maxInstructCnt - selected_->instructCnt, 0));
    ctx.putBool("statBtnEnabled", selected_->instructCnt < info_->maxInstructCnt);
    int no = 0;
    // The keys count up from stat1 in the order of getCategoryStats, and the member pointer of
    // each field picks the matching value out of the player's instruction.
    for (const StatField& stat : selected_->getCategoryStats()) {
        ctx.putInt("stat" + std::to_string(++no), selected_->instruction.*stat.member);
    }
    ctx.putIntAsStr("resetAp", info_->resetAp);
    fillContainer(container, "training_rightPanel", &ctx);
}

void TrainingListController::updateStartBtn() {
    auto* button = findNode<MenuItem>(kStartBtnTag);
    if (!button) return;
    // The player type is tested again because a player chosen by id in init comes straight from
    // the roster and has not passed fillPlayers. A rating must be picked as well, so a player
    // preselected on opening does not enable the button by himself.
    const bool enabled = selected_ && selected_->playerType != PlayerType::SEASON && !selectedStat_.empty() &&
                         selected_->instructCnt < info_->maxInstructCnt;
    button->setEnabled(enabled);
    for (const int tag : {kPriceLabel1Tag, kPriceLabel2Tag}) {
        Node* container = NodeUtils::findNodeByTag(button, tag);
        if (!container) continue;
        // Clearing the labels keeps the price of an earlier choice from staying on a disabled
        // button. Past this point selected_ is set, so getPrice can use it.
        if (!enabled) {
            container->removeAllChildren();
            continue;
        }
        NodeContext ctx;
        ctx.putStr("price", KivUtils::addCommas(info_->getPrice(*selected_)));
        fillContainer(container, "trainingPriceLabel", &ctx);
    }
}

void TrainingListController::alignSelectedRow() {
    auto* scroll = findNode<ClippingScrollNode>(kListTag);
    Node* grid = listContent(scroll);
    if (!grid || !selected_) return;
    for (Node* child : grid->getChildren()) {
        auto* row = dynamic_cast<TrainingListRow*>(child);
        if (!row || row->getPlayer()->playerId != selected_->playerId) continue;
        const Vec2 position = grid->getPosition();
        // Turns the row's height above the grid's bottom into a distance from its top, less half
        // the visible height. With the grid at 0 and 1000 high, a row at 700 and a view 400 high,
        // y is 300 - 200 = 100, and the row lies midway between 100 and 500.
        const float y = position.y + (grid->getHeight() - row->getPosition().y) - scroll->getHeight() * 0.5F;
        scroll->setScrollChildPos({position.x, y}, true);
        return;
    }
}

void TrainingListController::onHeaderClick(Node* cell) {
    // Header cells carry tags 1 to 3 for columns 0 to 2, so tag 2 sorts by column 1. Other tags
    // would be cast to a column that may not exist.
    if (!cell || cell->getTag() < 1 || cell->getTag() > 3) return;
    option_->changeSortColumn(static_cast<TrainingOption::Column>(cell->getTag() - 1));
    sortPlayers();
    refresh(false);
}

// Tapping the selected row again changes nothing, so the rating already picked is kept. For a new
// player it is cleared, since fielders and pitchers have different ratings, and the start button
// stays disabled until one is picked.
void TrainingListController::onSlotClick(Node* sender) {
    auto* touched = dynamic_cast<TrainingListRow*>(sender);
    if (!touched || touched->getPlayer() == selected_) return;
    selected_ = touched->getPlayer();
    selectedStat_.clear();
    // The marks are changed on the existing rows instead of through refresh, so the list is not
    // filled anew.
    if (Node* grid = listContent(findNode(kListTag))) {
        for (Node* child : grid->getChildren()) {
            if (auto* row = dynamic_cast<TrainingListRow*>(child))
                row->setSelected(row->getPlayer()->playerId == selected_->playerId);
        }
    }
    refreshRightPanel();
    updateStartBtn();
}

void TrainingListController::onStatBtnClick(Node* radio) {
    auto* button = dynamic_cast<StrDataContainer*>(radio);
    if (!button) return;
    selectedStat_ = button->getStrData();
    updateStartBtn();
}

void TrainingListController::onFilterBtnClick() {
    PlayerFilterPopup::create(option_->filter, {this, &TrainingListController::onFilterChanged});
}

// Takes no filter of its own: refresh reads it from option_, and the sort order of players_ still
// holds.
void TrainingListController::onFilterChanged() {
    refresh(true);
}

// Only asks for confirmation; the request goes out from onStartConfirm.
void TrainingListController::onStartBtnClick() {
    if (!selected_) return;
    if (selected_->instructCnt >= info_->maxInstructCnt) {
        UIAlertPopup::popup("trainingImpossiblePopup");
        return;
    }
    NodeContext ctx;
    const int seconds = info_->getTime(*selected_);
    // Rounds up to whole hours: 3600 seconds give 7199 / 3600 = 1, and 3601 give 7200 / 3600 = 2.
    ctx.putIntAsStr("time", (seconds + kSecondsPerHour - 1) / kSecondsPerHour);
    ctx.putStr("cat", categoryOf(*selected_));
    ctx.putIntAsStr("stat", InstructInfo::getStatNo(selectedStat_));
    ctx.putStr("price", KivUtils::addCommas(info_->getPrice(*selected_)));
    UIConfirmPopup::popup("trainingStartPopup", {this, &TrainingListController::onStartConfirm}, &ctx);
}

// The popup is closed before the request is sent, while it is still the topmost one, so an alert
// raised later by processError is not closed in its place.
void TrainingListController::onStartConfirm() {
    Popup::hideTopMost();
    if (!selected_ || selectedStat_.empty()) return;
    GameApi::startInstruct(slotNo_, selected_->playerId, selectedStat_,
                           {this, &TrainingListController::processStart, &TrainingListController::processError})
        .send();
}

// The new team is stored before the view changes, so the main training view opens with it in
// place. option_ goes along to keep the sorting and filter.
void TrainingListController::processStart(const JSONNode& data) {
    auto team = std::make_shared<Team>(data["team"]);
    const JSONNode info = data["info"];
    GameContext::getInstance()->updateTeam(std::move(team), false);
    TrainingMainController::changeView(info, true, option_);
}

void TrainingListController::onResetBtnClick() {
    if (!selected_ || selected_->instructCnt == 0) return;
    NodeContext ctx;
    ctx.putStr("price", KivUtils::addCommas(info_->resetAp));
    // Reads selected_ when the player confirms, not when the popup opens, hence the second check.
    const auto reset = [this] {
        Popup::hideTopMost();
        if (!selected_) return;
        GameApi::resetInstruct(selected_->playerId,
                               {this, &TrainingListController::processReset, &TrainingListController::processError})
            .send();
    };
    UIConfirmPopup::popup("trainingResetPopup", {this, reset}, &ctx);
}

// The reply brings a whole new roster, so selected_ and players_ would still point at the old
// records. The player is looked up again by id, because refresh compares pointers and would
// otherwise mark no row.
void TrainingListController::processReset(const JSONNode& data) {
    auto team = std::make_shared<Team>(data["team"]);
    auto info = std::make_shared<InstructInfo>(data["info"]);
    GameContext::getInstance()->updateTeam(std::move(team), false);
    info_ = std::move(info);
    StatusBar::storeRoster(info_->roster);
    selected_ = selected_ && info_->roster ? info_->roster->getPlayer(selected_->playerId) : nullptr;
    // The rating has to be picked anew after a reset, so the start button is disabled until then.
    selectedStat_.clear();
    fillPlayers();
    sortPlayers();
    refresh(true);
    refreshRightPanel();
    updateStartBtn();
}

void TrainingListController::onBackBtnClick() {
    TrainingMainController::changeView(info_, true, option_);
}

// Serves both the start and the reset request. True means that the error has been shown here;
// other codes return false. The limit popup is the same one onStartBtnClick shows when it finds
// the limit reached before asking.
bool TrainingListController::processError(const std::string& resultCode, const JSONNode&) {
    if (resultCode == "EXCEED_INSTRUCT_LIMIT") {
        UIAlertPopup::popup("trainingImpossiblePopup");
        return true;
    }
    if (resultCode == "CANNOT_INSTRUCT") {
        UIAlertPopup::popup("trainingCannotStartPopup");
        return true;
    }
    return false;
}

}  // namespace dugout
