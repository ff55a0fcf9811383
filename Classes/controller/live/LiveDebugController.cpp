/*
 * Wires the panel's buttons to handlers and runs a chained download of the script files. Pause,
 * resume and stop are published as messages, while the two replay buttons open a view and hand it
 * the game result kept here. A refresh goes from onRefreshBtnClick through downloadNext to the
 * downloader's callbacks, which fetch the next script, install the finished set or clean up after
 * an error. The downloaded_ counter ties these steps together.
 */
#include "controller/live/LiveDebugController.h"

#include <filesystem>

#include "AppContext.h"
#include "engine/file/FileUtils.h"
#include "kiv/msg/MsgManager.h"
#include "kiv/ui/NodeContext.h"
#include "model/live/GameResult.h"
#include "node/live/ReplayTextList.h"
#include "popup/CommonPopup.h"
#include "util/ViewUtils.h"

namespace dugout {
namespace {

const ControllerRegister<LiveDebugController> kRegister("LiveDebugController");

constexpr std::string_view kWaiting = ".download";

// Where a script waits until both have come.
std::string downloadPath(const char* script) {
    // The suffix keeps a fetched script apart from the one in use: "script/live.lua" waits as
    // "script/live.lua.download".
    return std::string(script).append(kWaiting);
}

}  // namespace

// Fails when the context carries no game result, so the handlers can dereference gameResult_
// without a check.
bool LiveDebugController::init(NodeContext* ctx) {
    gameResult_ = copySharedPtr<GameResult>(*ctx, "gameResult");
    ctx->putHandler("replayBtnHandler", {this, &LiveDebugController::onReplayBtnClick});
    ctx->putHandler("debugBtnHandler", {this, &LiveDebugController::onDebugBtnClick});
    ctx->putHandler("pauseBtnHandler",
                    MenuHandler([](Node*) { MsgManager::getInstance()->publish(MsgId::kLivePause); }));
    ctx->putHandler("resumeBtnHandler",
                    MenuHandler([](Node*) { MsgManager::getInstance()->publish(MsgId::kLiveResume); }));
    ctx->putHandler("stopBtnHandler", MenuHandler([](Node*) { MsgManager::getInstance()->publish(MsgId::kLiveStop); }));
    ctx->putHandler("refreshBtnHandler", {this, &LiveDebugController::onRefreshBtnClick});
    ctx->putHandler("classicBtnHandler", {this, &LiveDebugController::onClassicBtnClick});
    ctx->putInt("debugLayerTag", kDebugLayerTag);
    downloader_ = FileDownloadController::controller(this);
    downloader_->setAppendTs(true);
    addChild(downloader_);
    return gameResult_ != nullptr;
}

void LiveDebugController::onReplayBtnClick() {
    AppContext::sharedContext()->setAniSpeed(1);
    NodeContext ctx;
    ctx.putPtr("gameResult", &gameResult_);
    showView("newLiveLayer", &ctx);
}

// The same game in the classic viewer, which the key players' tactics lead into.
void LiveDebugController::onClassicBtnClick() {
    AppContext::sharedContext()->setAniSpeed(1);
    NodeContext ctx;
    ctx.putPtr("gameResult", &gameResult_);
    showView("keyPlayerResult", &ctx);
}

void LiveDebugController::onDebugBtnClick() {
    ReplayTextList::toggle(findNode(kDebugLayerTag), ReplayTextList::readableLines(gameResult_->replayData));
}

void LiveDebugController::onRefreshBtnClick() {
    MsgManager::getInstance()->publish(MsgId::kLivePause);
    // Each refresh starts again from the first script, whatever count the last one left.
    downloaded_ = 0;
    downloadNext();
}

void LiveDebugController::downloadNext() {
    const char* script = kScriptFiles[downloaded_];
    downloader_->download(AppContext::sharedContext()->getUrlStorage() + "/" + script, downloadPath(script));
}

void LiveDebugController::fileDownloadComplete(const std::string&, const std::string&) {
    // The count doubles as the index of the next script. With two scripts, the first completion
    // makes it 1 and fetches index 1; the second makes it 2, which ends the chain and goes on to
    // install.
    if (++downloaded_ < std::ssize(kScriptFiles)) return downloadNext();
    if (!install()) {
        CommonPopup::create("Download Failed : " + std::string(kScriptFiles.back()));
        return;
    }
    // The reload message goes out before the replay opens, because the replay is there to try the
    // new scripts.
    MsgManager::getInstance()->publish(ScriptFileReloadMsg({kScriptFiles.begin(), kScriptFiles.end()}));
    onReplayBtnClick();
}

void LiveDebugController::fileDownloadError(const std::string&, const std::string& path, int) {
    // One failure ends the whole refresh: a script that had already arrived is dropped too, and
    // install is not reached.
    discardDownloads();
    // The message names the script without its waiting suffix; a path that lacks the suffix is
    // shown unchanged.
    const std::string script = path.ends_with(kWaiting) ? path.substr(0, path.size() - kWaiting.size()) : path;
    CommonPopup::create("Download Failed : " + script);
}

// Both are whole before either moves.
bool LiveDebugController::install() {
    std::error_code error;
    for (const char* script : kScriptFiles) {
        // Renaming replaces an existing script of that name. With the error code passed in, a
        // failure is reported there and not thrown.
        std::filesystem::rename(FileUtils::writablePath() + downloadPath(script), FileUtils::writablePath() + script,
                                error);
        // Stopping here also keeps the error, which a later successful rename would clear.
        if (error) break;
    }
    discardDownloads();
    return !error;
}

void LiveDebugController::discardDownloads() {
    // Removing a file that doesn't exist is no error, so this can run after install has renamed
    // the files away or when only some have arrived.
    for (const char* script : kScriptFiles) std::filesystem::remove(FileUtils::writablePath() + downloadPath(script));
}

}  // namespace dugout
