/*
 * Leads through the result of a training in two or three pages and then on to the next training
 * screen. init shows the first page, proceed puts in a great-success page when there was one, and
 * showFinalPage shows the gain. Each page replaces the one before it and starts from
 * commonContext. Both buttons of the last page request the training state anew, and its reply
 * closes the popup and opens the next place.
 */
#include "popup/training/TrainingResultPopup.h"

#include "api/GameApi.h"
#include "core/GameContext.h"
#include "model/TeamRoster.h"
#include "model/training/InstructInfo.h"
#include "node/StatusBar.h"
#include "util/Places.h"

namespace dugout {

bool TrainingResultPopup::init(std::shared_ptr<InstructResult> result, std::shared_ptr<TrainingOption> option) {
    if (!Popup::init(true, 0, 0)) return false;
    result_ = std::move(result);
    option_ = std::move(option);
    // commonContext and the later pages dereference all three without a check.
    if (!result_ || !result_->oldPlayer || !result_->newPlayer) return false;
    NodeContext ctx = commonContext();
    ctx.putInt("isGreateSuccess", result_->greateSuccess);
    ctx.putCallFunc("proceedCall", {this, &TrainingResultPopup::proceed});
    // A touch skips the page as well.
    ctx.putHandler("proceedCall", {this, &TrainingResultPopup::proceed});
    applyLayout("trainingResult", &ctx);
    return true;
}

NodeContext TrainingResultPopup::commonContext() const {
    NodeContext ctx;
    ctx.putInt("priority", getPriorityForMenu());
    ctx.putPtr("oldPlayer", result_->oldPlayer.get());
    ctx.putPtr("newPlayer", result_->newPlayer.get());
    ctx.putStr("cat", result_->oldPlayer->isFielder() ? "f" : "p");
    ctx.putIntAsStr("srcStat", InstructInfo::getStatNo(result_->srcStat));
    ctx.putIntAsStr("dstStat", InstructInfo::getStatNo(result_->dstStat));
    return ctx;
}

void TrainingResultPopup::proceed() {
    // Without a great success the first page leads straight to the last; otherwise the page
    // between them reuses the proceedCall key for showFinalPage.
    if (!result_->greateSuccess) return showFinalPage();
    removeContents();
    NodeContext ctx = commonContext();
    ctx.putCallFunc("proceedCall", {this, &TrainingResultPopup::showFinalPage});
    ctx.putHandler("proceedCall", {this, &TrainingResultPopup::showFinalPage});
    applyLayout("trainingResult_greatSuccess", &ctx);
}

void TrainingResultPopup::showFinalPage() {
    // From here on the back button counts as OK; before the gain is shown, onBackBtnClick ignores
    // it.
    shown_ = true;
    removeContents();
    NodeContext ctx = commonContext();
    ctx.putInt("isGreateSuccess", result_->greateSuccess);
    ctx.putInt("resultValue", result_->resultValue);
    ctx.putIntAsStr("resultValueStr", result_->resultValue);
    ctx.putHandler("okBtnHandler", {this, &TrainingResultPopup::onOkBtnClick});
    // Both buttons send the same request, so this flag is what tells processInstructInfo where to
    // go.
    ctx.putHandler("continueBtnHandler", {this, [this] {
                                              continueTraining_ = true;
                                              onOkBtnClick();
                                          }});
    applyLayout("trainingResult_complete", &ctx);
}

void TrainingResultPopup::onOkBtnClick() {
    GameApi::getInstructInfo({this, &TrainingResultPopup::processInstructInfo}).send();
}

void TrainingResultPopup::onBackBtnClick(Node*) {
    if (shown_) onOkBtnClick();
}

void TrainingResultPopup::processInstructInfo(const JSONNode& data) {
    auto info = std::make_shared<InstructInfo>(data);
    // Closing may free the popup: keep what comes next.
    const std::shared_ptr<InstructResult> result = result_;
    const std::shared_ptr<TrainingOption> option = option_;
    // Continuing needs a slot: with the flag set, slotNo 3 opens the list for slot 3, while slotNo
    // 0 opens the main place as OK does.
    const bool continueTraining = continueTraining_ && result->slotNo > 0;
    hide();
    // Stored before a place opens, so the next screen is not built ahead of the new roster.
    StatusBar::storeRoster(info->roster);
    if (continueTraining) {
        openPlace(TrainingListPlace{info, option, result->slotNo, result->newPlayer->playerId});
    } else {
        openPlace(TrainingMainPlace{info, false, option});
    }
}

}  // namespace dugout
