/*
 * Drives the login choice. The account button uses the inherited veskAuth chain, while the guest
 * button resumes an unfinished link, logs a stored guest in again or creates a new one. The
 * settings remember the guest between runs, and GameContext holds the identity for the current
 * one. Every guest path except the resumed link ends in logInGuest.
 */
#include "api/GameApi.h"
#include "api/VeskApi.h"
#include "controller/startup/VeskController.h"
#include "core/GameContext.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "kiv/storage/KivUserDefault.h"
#include "kiv/util/Analytics.h"
#include "kiv/util/Zvt.h"

namespace dugout {
namespace {

// The choice between an account and playing as a guest.
class VeskLoginController : public VeskController {
public:
    bool init(NodeContext* ctx) override {
        // This view is already the login choice, so closing the platform's dialog must not open it
        // again.
        showLoginOnCancel_ = false;
        ctx->putInt("timeZone", GameContext::getInstance()->getTimeZone());
        ctx->putStr("clientVer", GameContext::getInstance()->getClientVer());
        ctx->putHandler("loginBtnHandler", {this, &VeskLoginController::onLoginClick});
        ctx->putHandler("guestBtnHandler", {this, &VeskLoginController::onGuestClick});
        quitOnBack();
        return true;
    }

private:
    // Callers take an empty string to mean that nothing is stored.
    static std::string stored(const char* key) { return KivUserDefault::sharedUserDefault()->getStringForKey(key); }

    void onLoginClick() {
        Analytics::setScene("login", "vesk");
        veskAuth();
    }

    void onGuestClick() {
        Analytics::setScene("login", "guest");
        GameContext* game = GameContext::getInstance();
        // Set before the player has confirmed. If a link is resumed or the account button is used
        // after all, processVeskAuth replaces it with VESK.
        game->setAuthType(AuthType::GUEST);
        if (const std::string guestUid = stored(kGuestUidKey); !guestUid.empty()) {
            // Must come before bindGuest, which reads the guest's udid from GameContext. With both
            // keys stored, the link is finished without a popup; with only the guest key, or
            // neither, the confirmation follows.
            game->setGuestUdid(guestUid);
            if (const std::string linkedUid = stored(kLinkedUidKey); !linkedUid.empty()) return bindGuest(linkedUid);
        }
        NodeContext ctx;
        ctx.putIntAsStr("veskAuthCash", game->getVeskAuthCash());
        UIConfirmPopup::popup("veskGuestLoginConfirm", {this, &VeskLoginController::onGuestConfirm}, &ctx);
    }

    void onGuestConfirm() {
        Popup::hideAll();
        const std::string guestUid = stored(kGuestUidKey);
        if (guestUid.empty()) return createGuest();
        VeskApi::authGuest(guestUid, {this, &VeskLoginController::processGuestAuth});
    }

    void processGuestAuth(const JSONNode& reply) {
        // A stored guest that the platform does not accept is replaced: processGuestCreate
        // overwrites its uid in the settings.
        if (!reply["is_auth"].asBool()) return createGuest();
        logInGuest(stored(kGuestUidKey), reply["did"].asString());
    }

    void createGuest() { VeskApi::createGuest({this, &VeskLoginController::processGuestCreate}); }

    void processGuestCreate(const JSONNode& reply) {
        const std::string guestUid = reply["guest_uid"].asString();
        const std::string did = reply["did"].asString();
        // Stored before the game server is asked, so that if authenticate fails, the next attempt
        // reuses this guest and does not create another.
        KivUserDefault::sharedUserDefault()->setStringForKey(kGuestUidKey, guestUid);
        logInGuest(guestUid, did);
    }

    // Shared end of both guest paths. The udid set here is also what a later link reads in
    // requestTransit and bindGuest.
    void logInGuest(const std::string& guestUid, const std::string& did) {
        GameContext::getInstance()->setGuestUdid(guestUid);
        GameContext::getInstance()->setDid(did);
        zvt::setCastorelUserId(guestUid);
        GameApi::authenticate(guestUid, did, authCallback()).send();
    }
};

const ControllerRegister<VeskLoginController> kRegister("VeskLoginController");

}  // namespace
}  // namespace dugout
