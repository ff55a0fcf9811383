// From the logo to the first step of login.

#include <algorithm>

#include "api/ApiServer.h"
#include "api/VeskBridge.h"
#include "controller/startup/VeskController.h"
#include "core/DeckScriptEngine.h"
#include "core/GameContext.h"
#include "core/InventoryScriptEngine.h"
#include "core/LiveMentEngine.h"
#include "core/TradeScriptEngine.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/storage/KivUserDefault.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/Analytics.h"
#include "kiv/util/KivUtils.h"
#include "kiv/util/Zvt.h"
#include "node/startup/LoadingStatus.h"
#include "node/startup/ResUpdateController.h"
#include "popup/UnknownErrorPopup.h"
#include "popup/startup/ResUpdatePopups.h"
#include "scene/SceneParts.h"

namespace dugout {
namespace {

// Given to the updater when it is added, so that onResourcesUpdated can remove it again.
constexpr int kUpdaterTag = 100;
constexpr const char* kWarningShownKey = "ipod4Warning";
// Loaded in this order by StartupController::update. showDocumentProgress has one ratio for each
// entry, and an entry added here without its ratio there would show 0.
constexpr LayoutDocument kDocuments[] = {kMainDocument, kLiveDocument, kRegisterDocument};

// Shows the logo, hands its view the call that leads on to the title, and uses the time in between
// to decode the title's images.
class CIController : public KivController {
public:
    bool init(NodeContext* ctx) override {
        ctx->putCallFunc("finishedCall", {this, [] { showView("titleLoading"); }});
        return true;
    }

    void onEnter() override {
        KivController::onEnter();
        Analytics::setScene("logo");
        // While the logo stands still, rather than as the title is built.
        NodeContext title;
        // The same value that StartupController::init puts into its own context.
        title.putInt("timeZone", GameContext::getInstance()->getTimeZone());
        UIManager::sharedManager()->decodeImagesAhead("titleLoading", &title);
    }
};

// Each step ends in a message or a reply that starts the next; they are written here in their order.
class StartupController : public ScreenController {
public:
    bool init(NodeContext* ctx) override {
        LoadingStatus::putKeys(*ctx);
        ctx->putInt("timeZone", GameContext::getInstance()->getTimeZone());
        ctx->putStr("clientVer", GameContext::getInstance()->getClientVer());
        // onMsg handles these six; a case added there needs its message in this list too.
        listenTo({MsgId::kResUpdateProgress, MsgId::kResUpdateFinished, MsgId::kAtlasProgress, MsgId::kAtlasesLoaded,
                  MsgId::kTermsAccepted, MsgId::kRetry});
        quitOnBack();
        return true;
    }

    // Starts the chain, either directly or by way of the warning, whose confirmation then makes
    // the same call to checkResourceUpdate.
    void onEnter() override {
        ScreenController::onEnter();
        Analytics::setScene("title");
        const std::string model = KivUtils::getModel();
        // The first is a device's model; the second is a processor's name, as a simulator reports
        // it.
        const bool isSlow = model == "iPod4,1" || model == "x86_64";
        if (isSlow && !KivUserDefault::sharedUserDefault()->getBoolForKey(kWarningShownKey))
            return showIpod4WarningPopup();
        checkResourceUpdate();
    }

    // Links the steps: finished updates lead to the layout documents, those to the atlases, the
    // atlases to the scripts and the terms, and accepted terms to the startup request, whose reply
    // starts the login.
    void onMsg(const Msg& msg) override {
        ScreenController::onMsg(msg);
        switch (msg.id) {
            case MsgId::kResUpdateProgress: return onDownloadStarted(msg.as<ResUpdateProgressMsg>());
            case MsgId::kResUpdateFinished: return onResourcesUpdated();
            case MsgId::kAtlasProgress: return onAtlasLoaded(msg.as<ProgressMsg>());
            case MsgId::kAtlasesLoaded: return onAtlasesLoaded();
            case MsgId::kTermsAccepted: return requestStartup();
            case MsgId::kRetry: return onRetry();
            default: return;
        }
    }

private:
    void updateStatus(const std::string& text, float ratio) { LoadingStatus::show(getParent(), text, ratio); }

    void showIpod4WarningPopup() {
        UIAlertPopup::create("iPodTouchWarningPopup", {this, &StartupController::onIpod4WarningConfirm});
    }

    void onIpod4WarningConfirm() {
        Popup::hideTopMost();
        // Stored on confirmation and not on display, so a player who quits before confirming is
        // warned again.
        KivUserDefault::sharedUserDefault()->setBoolForKey(kWarningShownKey, true);
        checkResourceUpdate();
    }

    // The updater works as a child node and answers through the two update messages, not through a
    // callback.
    void checkResourceUpdate() { addChild(ResUpdateController::controller(), 0, kUpdaterTag); }

    void onDownloadStarted(const ResUpdateProgressMsg& download) {
        LoadingStatus::show(getParent(), download);
        // The title's document is not among kDocuments, which are loaded after the update, so a
        // new one takes a restart. The flag is only noted here, as further files may still be
        // coming in.
        if (download.file == kTitleDocument.file) restartNeeded_ = true;
    }

    void onResourcesUpdated() {
        removeChildByTag(kUpdaterTag);
        Analytics::setScene("resUpdateEnd");
        // The chain ends here when a restart is due: nothing is scheduled, so no document is
        // loaded.
        if (restartNeeded_) {
            RestartInfoPopup::create();
            return;
        }
        // Names the first document before update loads it, so the status is set ahead of the work.
        showDocumentProgress();
        scheduleUpdate();
    }

    void showDocumentProgress() {
        constexpr float kProgress[std::size(kDocuments)] = {0.33f, 0.66f, 1};
        // loadStep_ is the document about to be loaded, so the bar runs ahead of the work: 0.33
        // before the first and 1 before the third. It must be below the number of documents.
        updateStatus("UI XML 로딩", kProgress[loadStep_]);
    }

    // One document a frame, so that the bar moves.
    void update(float) override {
        const LayoutDocument& document = kDocuments[loadStep_];
        UIManager::sharedManager()->loadXML(document.name, document.file);
        // While documents are left, update stays scheduled and goes on in the next frame. After
        // the third, loadStep_ is 3, past the end of both arrays, so the update has to be
        // unscheduled.
        if (++loadStep_ < std::size(kDocuments)) return showDocumentProgress();
        unscheduleUpdate();
        // Only the main document's atlases are loaded here; the chain goes on when kAtlasesLoaded
        // arrives.
        UIManager::sharedManager()->loadTextureAtlases(kMainDocument.name);
    }

    void onAtlasLoaded(const ProgressMsg& progress) {
        // The divisor is at least 1, so a total of 0 gives a ratio of 0 and not a division by
        // zero; 3 of 12 gives 0.25.
        updateStatus("이미지 로딩",
                     static_cast<float>(progress.loaded) / static_cast<float>(std::max(progress.total, 1)));
    }

    void onAtlasesLoaded() {
        DeckScriptEngine::sharedEngine()->loadFile(DeckScriptEngine::kScript);
        InventoryScriptEngine::sharedEngine()->loadFile(InventoryScriptEngine::kScript);
        TradeScriptEngine::sharedEngine()->loadFile(TradeScriptEngine::kScript);
        // No game can be shown without these. The engine has told the player why.
        if (!LiveMentEngine::sharedEngine()->loadScripts()) return;

        updateStatus("사용자 인증", 1);
        Analytics::setScene("activeUserStart");
        // Registered before the terms are shown, so that an immediate answer finds its callback.
        zvt::registerUserAgreeCallback({this, &StartupController::onActiveUserAgreed});
        zvt::showUserAgreeUI(false);
    }

    // The host may answer outside a frame.
    void onActiveUserAgreed() { MsgManager::getInstance()->publishDelayMsg(MsgId::kTermsAccepted); }

    void requestStartup() {
        Analytics::setScene("activeUserEnd");
        // Set before the request goes out, and what allows onRetry to send it again.
        awaitingStartup_ = true;
        GameApi::getStartupInfo({this, &StartupController::processStartup}).send();
    }

    // The updater and the login repeat their own requests.
    void onRetry() {
        // A retry during the update or the login finds the flag unset and does nothing here, and
        // no second request is added while one is still waiting.
        if (awaitingStartup_ && !ApiServer::getInstance()->hasWaitRequests()) requestStartup();
    }

    void processStartup(const JSONNode& data) {
        GameContext* game = GameContext::getInstance();
        // A value missing from the reply keeps the one already in the game context.
        game->setVeskAuthCash(data.getInt("veskAuthCash", game->getVeskAuthCash()));
        game->setMoreGamesUrl(data.getString("moreGamesUrl", game->getMoreGamesUrl()));
        // Lowered only after the reply has been read, so an exception above leaves the request
        // open to a retry.
        awaitingStartup_ = false;
        initAndLogin();
    }

    void initAndLogin() {
        zvt::initCastorel(false);
        // Any code but 0 ends the start with a popup, and no login is created.
        if (const int code = ZV_veskInitialize(DUGOUT_PLATFORM_APP_ID, GameApi::kGameIndex, false); code != 0) {
            UnknownErrorPopup::create(KivUtils::format("TARV 초기화 오류 : Code %d", code), true);
            return;
        }
        // From here the added node carries the login on.
        addChild(AutoAuthController::create());
    }

    size_t loadStep_ = 0;  // The next of kDocuments.
    bool restartNeeded_ = false;
    bool awaitingStartup_ = false;
};

const ControllerRegister<CIController> kRegisterLogo("CIController");
const ControllerRegister<StartupController> kRegisterStartup("StartupController");

}  // namespace
}  // namespace dugout
