/*
 * Draws one training slot according to its status and carries out its buttons. A running slot is
 * drawn in one of three ways, by comparing its dates with the game's time: finished, finishable
 * for a price, or not yet finishable. Drawing also records finished_, finishable_ and
 * finishPrice_, and the finish button relies on these, so a tap acts on the state last shown.
 * Refreshing stops the timers and builds the slot again.
 */
#include "node/training/TrainingSlot.h"

#include "api/GameApi.h"
#include "core/GameContext.h"
#include "kiv/popup/Popup.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "kiv/scene/KivScene.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/KivUtils.h"
#include "model/Team.h"
#include "model/TeamRoster.h"
#include "model/training/InstructInfo.h"
#include "node/WidgetSupport.h"
#include "popup/training/TrainingResultPopup.h"
#include "util/Places.h"

namespace dugout {
namespace {

using Status = InstructSlot::Status;

constexpr char kPriceKey[] = "price";

}  // namespace

bool TrainingSlot::init(std::shared_ptr<InstructInfo> info, std::shared_ptr<InstructSlot> slot,
                        std::shared_ptr<TrainingOption> option) {
    info_ = std::move(info);
    slot_ = std::move(slot);
    option_ = std::move(option);
    // The option may be null; it is only passed on to the places and popups opened from here.
    if (!info_ || !slot_) return false;
    build();
    return true;
}

void TrainingSlot::build() {
    NodeContext ctx;
    ctx.putIntAsStr("slotNo", slot_->slotNo);
    switch (slot_->status) {
        case Status::EMPTY:
            ctx.putHandler("selectBtnHandler", {this, &TrainingSlot::onSelectBtnClick});
            redrawInPlace(this, "trainingMain_Slot_empty", ctx);
            break;
        case Status::EXTENDABLE:
            ctx.putStr(kPriceKey, KivUtils::addCommas(info_->extendCash));
            ctx.putHandler("extendBtnHandler", {this, &TrainingSlot::onExtendBtnClick});
            redrawInPlace(this, "trainingMain_Slot_add", ctx);
            break;
        case Status::DOING: buildRunning(ctx); break;
        // Nothing is drawn for this status.
        case Status::UNKNOWN: break;
    }
}

void TrainingSlot::buildRunning(NodeContext& ctx) {
    // The local pointer keeps the player alive while the layout below uses the raw one. It is null
    // when there is no roster.
    const std::shared_ptr<TeamPlayer> player = info_->roster ? info_->roster->getPlayer(slot_->playerId) : nullptr;
    // A player that the roster no longer lists shows as an empty card; the slot can still be collected.
    ctx.putPtr("player", player.get());
    ctx.putBool("hasPlayer", player != nullptr);
    ctx.putHandler("finishBtnHandler", {this, &TrainingSlot::onFinishBtnClick});

    GameContext* game = GameContext::getInstance();
    const int64_t now = game->getTime();
    // With finishableDate 600 and endDate 1000, a time of 599 is too early, 600 to 999 can be
    // finished for a price, and 1000 counts as finished.
    if (slot_->endDate <= now) {
        finished_ = true;
        finishable_ = false;
        redrawInPlace(this, "trainingMain_Slot_finished", ctx);
        return;
    }
    finished_ = false;
    ctx.putLong("endTime", slot_->endDate);
    ctx.putPtr<TimeProvider>("timeProvider", game);
    // Leads back here through refresh, when the end date has passed and the finished layout is
    // chosen.
    ctx.putCallFunc("finishedCall", {this, &TrainingSlot::refresh});
    finishable_ = now >= slot_->finishableDate;
    if (finishable_) {
        // Kept as the price on show: updatePrice compares against it, and the confirm popup
        // repeats it.
        finishPrice_ = info_->getFinishPrice(*slot_, now);
        ctx.putInt("version", slot_->version);
        ctx.putInt("isFinishable", 1);
        ctx.putStr(kPriceKey, KivUtils::addCommas(finishPrice_));
        schedule("price", 1.0F, [this](float) { updatePrice(); });
    } else {
        ctx.putLong("activeTime", slot_->finishableDate);
    }
    redrawInPlace(this, "trainingMain_Slot", ctx);
}

void TrainingSlot::refresh() {
    // Building a finishable slot schedules the price check anew and a finished one needs none, so
    // the old timer has to go first.
    unscheduleAll();
    build();
}

void TrainingSlot::updatePrice() {
    // Runs every second but redraws only when the price differs from the one shown, which spares a
    // rebuild on each tick.
    if (info_->getFinishPrice(*slot_, GameContext::getInstance()->getTime()) != finishPrice_) refresh();
}

void TrainingSlot::onSelectBtnClick() {
    openPlace(TrainingListPlace{info_, option_, slot_->slotNo, 0});
}

void TrainingSlot::onExtendBtnClick() {
    NodeContext ctx;
    ctx.putStr(kPriceKey, KivUtils::addCommas(info_->extendCash));
    // The request goes out only from the confirm popup, which is closed first.
    const auto extend = [this] {
        Popup::hideTopMost();
        GameApi::extendInstructSlot(slot_->slotNo, {this, &TrainingSlot::processExtend, &TrainingSlot::processError})
            .send();
    };
    UIConfirmPopup::popup("trainingSlotExtendPopup", {this, extend}, &ctx);
}

void TrainingSlot::onFinishBtnClick() {
    // A finished slot is collected without a popup and with neither payment flag set.
    if (finished_) return sendFinish(false, false);
    if (!finishable_) return;
    NodeContext ctx;
    ctx.putInt("version", slot_->version);
    ctx.putStr(kPriceKey, KivUtils::addCommas(finishPrice_));
    const auto finish = [this] {
        Popup::hideTopMost();
        // An early finish sets exactly one of the two flags, cash or AP, as the slot says.
        sendFinish(slot_->isCashFinish(), !slot_->isCashFinish());
    };
    UIConfirmPopup::popup("trainingFinishPopup", {this, finish}, &ctx);
}

void TrainingSlot::sendFinish(bool useCash, bool useAp) {
    GameApi::finishInstruct(slot_->slotNo, useCash, useAp,
                            {this, &TrainingSlot::processFinish, &TrainingSlot::processError})
        .send();
}

void TrainingSlot::processFinish(const JSONNode& data) {
    auto team = std::make_shared<Team>(data["team"]);
    auto result = std::make_shared<InstructResult>(data["result"]);
    // The team is updated before the result popup opens, so anything that reads it from the
    // context then gets the new one.
    GameContext::getInstance()->updateTeam(std::move(team), false);
    TrainingResultPopup::create(std::move(result), option_);
}

void TrainingSlot::processExtend(const JSONNode& data) {
    auto team = std::make_shared<Team>(data["team"]);
    auto info = std::make_shared<InstructInfo>(data["info"]);
    GameContext::getInstance()->setTeam(std::move(team));
    // info_ and slot_ still describe the state before the extension, so the main place is opened
    // with the info from the answer instead of redrawing this slot.
    openPlace(TrainingMainPlace{info, false, option_});
}

bool TrainingSlot::processError(const std::string& resultCode, const JSONNode&) {
    // Only this code is handled here; false reports any other as not handled.
    if (resultCode != "CANNOT_FINISH_INSTRUCT") return false;
    UIAlertPopup::popup("trainingCannotFinishPopup");
    return true;
}

}  // namespace dugout
