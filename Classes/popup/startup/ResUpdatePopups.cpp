/*
 * Holds the popups around resource downloads: a confirmation that states the size, a progress
 * popup, and a notice that ends the game. The progress popup listens to messages while its
 * controller runs, and notes from them which kinds of file arrived. When the download finishes,
 * those notes decide between the notice, a reload of scripts, or simply closing.
 */
#include "popup/startup/ResUpdatePopups.h"

#include "core/ResUpdateList.h"
#include "kiv/util/KivUtils.h"
#include "node/startup/LoadingStatus.h"
#include "node/startup/ResUpdateController.h"

namespace dugout {

bool ResDownloadConfirm::init(CallFunc onConfirm) {
    if (!Popup::init(true, 0, kHighBand)) return false;
    onConfirm_ = std::move(onConfirm);
    NodeContext ctx;
    ctx.putHandler("okBtnHandler", {this, &ResDownloadConfirm::onOkClick});
    ctx.putHandler("cancelBtnHandler", {this, &KivUtils::quit});
    ctx.putIntAsStr("resSize", ResUpdateList::sharedList()->getTotalMegaBytes());
    applyLayout("qorTitle.resDownloadConfirm", &ctx);
    return true;
}

void ResDownloadConfirm::onOkClick() {
    hide();
    onConfirm_();
}

bool ResUpdatePopup::init() {
    constexpr int kPopupId = 101;
    if (!Popup::init(false, kPopupId, kUnique | kHighBand | kKept)) return false;
    NodeContext ctx;
    LoadingStatus::putKeys(ctx);
    applyLayout("qorTitle.resUpdatePopup", &ctx);
    // Subscribed before the controller is added, so that nothing it publishes from then on is
    // missed.
    MsgManager::getInstance()->subscribe(MsgId::kResUpdateProgress, this, &ResUpdatePopup::onProgress);
    MsgManager::getInstance()->subscribe(MsgId::kResUpdateFinished, this, &ResUpdatePopup::onFinished);
    addChild(ResUpdateController::controller());
    return true;
}

void ResUpdatePopup::onExit() {
    MsgManager::getInstance()->unsubscribeAll(this);
    Popup::onExit();
}

void ResUpdatePopup::onProgress(const Msg& msg) {
    const auto& download = msg.as<ResUpdateProgressMsg>();
    LoadingStatus::show(this, download);
    if (download.kind == ResFile::kLayout) restartNeeded_ = true;
    // Being a set, it holds a script once even if several progress messages name it.
    if (download.kind == ResFile::kScript) scripts_.insert(download.file);
}

void ResUpdatePopup::onFinished(const Msg&) {
    // A changed layout outweighs changed scripts: the notice leads to quitting, so no reload is
    // published then.
    if (restartNeeded_) {
        RestartInfoPopup::create();
    } else if (!scripts_.empty()) {
        MsgManager::getInstance()->publish(ScriptFileReloadMsg(scripts_));
    }
    hide();
}

bool RestartInfoPopup::init() {
    if (!Popup::init(true, 0, kHighBand)) return false;
    NodeContext ctx;
    // OK and back share one handler, so both quit.
    ctx.putHandler("okBtnHandler", {this, &RestartInfoPopup::onBackBtnClick});
    applyLayout("qorTitle.restartInfoPopup", &ctx);
    return true;
}

void RestartInfoPopup::onBackBtnClick(Node*) {
    KivUtils::quit();
}

}  // namespace dugout
