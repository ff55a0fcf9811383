/*
 * Runs logging in, linking a guest and logging out as chains of requests, in which each reply
 * handler starts the next step. Login goes from the device check through the platform's auth and
 * profile to the game server's authenticate. Linking goes from the chosen account through the game
 * server's transit to the platform's bindGuest, whose reply joins the login chain at
 * processVeskAuth. GameContext carries the identity between the login steps, while linkVeskUid_
 * and linkDid_ carry the account being linked.
 */
#include "controller/startup/VeskController.h"

#include "api/GameApi.h"
#include "api/VeskApi.h"
#include "core/GameContext.h"
#include "engine/scene/Director.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "kiv/storage/KivUserDefault.h"
#include "kiv/util/Analytics.h"
#include "kiv/util/Zvt.h"
#include "model/Team.h"
#include "scene/TitleScene.h"
#include "util/LocalPushManager.h"

namespace dugout {

void VeskController::checkDeviceRegistered() {
    VeskApi::checkDeviceRegister({this, &VeskController::processVeskDeviceRegistered});
}

void VeskController::processVeskDeviceRegistered(const JSONNode& reply) {
    if (!reply["is_registered"].asBool()) return showView("veskLogin");
    Analytics::setScene("login", "auto");
    veskAuth();
}

void VeskController::veskAuth() {
    VeskApi::auth({this, &VeskController::processVeskAuth, &VeskController::processVeskAuthError});
}

// Handles only the code for a closed dialog and returns false for every other one. The login view
// turns showLoginOnCancel_ off, since it is itself the view that would be opened here.
bool VeskController::processVeskAuthError(const std::string& code, const JSONNode&) {
    if (!VeskApi::isDialogClosed(code)) return false;
    if (showLoginOnCancel_) showView("veskLogin");
    return true;
}

void VeskController::processVeskAuth(const JSONNode& reply) {
    const std::string uid = reply["uid"].asString();
    const std::string did = reply["did"].asString();
    const std::string sessionKey = reply["sessionkey"].asString();

    // All of this must be in GameContext before getMe is sent, because processVeskMe reads the
    // uid, did and session key back from there and not from its own reply.
    GameContext* game = GameContext::getInstance();
    game->setAuthType(AuthType::VESK);
    game->setVeskUid(uid);
    game->setDid(did);
    game->setSessionKey(sessionKey);
    zvt::setCastorelUserId(uid);
    VeskApi::getMe({this, &VeskController::processVeskMe});
}

void VeskController::processVeskMe(const JSONNode& reply) {
    GameContext* game = GameContext::getInstance();
    game->setEmail(reply.getString("email"));
    game->setVeskId(reply.getString("id"));
    GameApi::authenticate(game->getVeskUid(), game->getDid(), game->getSessionKey(), game->getEmail(), authCallback())
        .send();
}

void VeskController::acquireVeskUid() {
    // isDialogClosed serves as the error handler itself, so closing the dialog ends the link with
    // nothing stored and no transit requested.
    VeskApi::acquireVeskUid({this, &VeskController::processAcquireVeskUid, &VeskApi::isDialogClosed});
}

void VeskController::processAcquireVeskUid(const JSONNode& reply) {
    // The first request goes out without a choice. Only if the server answers VESK_TRANSITION is
    // it repeated with the number of a team.
    constexpr int kNoTeamChosen = 0;
    linkVeskUid_ = reply["uid"].asString();
    linkDid_ = reply["did"].asString();
    requestTransit(kNoTeamChosen);
}

// Can run twice for one link, the second time from the choice popup. The account's uid and did are
// kept in fields because the reply that brought them is gone by then.
void VeskController::requestTransit(int teamNo) {
    GameApi::transitAuth(GameContext::getInstance()->getGuestUdid(), linkDid_, linkVeskUid_, teamNo,
                         {this, &VeskController::processAuthTransit, &VeskController::processAuthTransitError})
        .send();
}

// The guest and the account each have a team, and only one can be kept.
bool VeskController::processAuthTransitError(const std::string& resultCode, const JSONNode& errorParams) {
    if (resultCode != "VESK_TRANSITION") return false;
    NodeContext ctx;
    // The std::string element type makes "team" + number join text. For "1" the loop reads
    // errorParams["team1"] and fills teamName1 and badgeCode1.
    for (const std::string number : {"1", "2"}) {
        const Team team(errorParams["team" + number]);
        ctx.putStr("teamName" + number, team.teamName);
        ctx.putStr("badgeCode" + number, team.badgeCode);
    }
    UIConfirmPopup::popup("veskTeamChoicePopup", {this, &VeskController::onChoiceBtnClick}, &ctx);
    return true;
}

void VeskController::onChoiceBtnClick(Node* sender) {
    // The tag of the tapped button is sent as the team number, so the popup's buttons must be
    // tagged with the numbers that the server expects.
    requestTransit(sender->getTag());
    Popup::hideTopMost();
}

void VeskController::processAuthTransit() {
    // Should the platform's step fail, the next guest login finishes it.
    KivUserDefault::sharedUserDefault()->setStringForKey(kLinkedUidKey, linkVeskUid_);
    // The transit is not repeated when a link is resumed: onGuestClick finds the stored uid and
    // comes straight to bindGuest.
    bindGuest(linkVeskUid_);
}

// Takes the uid as a parameter because a resumed link has it from the settings, with linkVeskUid_
// still empty. The guest's udid must already be in GameContext.
void VeskController::bindGuest(const std::string& veskUid) {
    VeskApi::bindGuest(GameContext::getInstance()->getGuestUdid(), veskUid, {this, &VeskController::processGuestBind});
}

// Both keys go only once the platform has bound the guest. Until then they are what a resumed link
// needs; afterwards a guest login starts with a new guest. The reply must hold uid, did and
// sessionkey, as processVeskAuth reads them.
void VeskController::processGuestBind(const JSONNode& reply) {
    KivUserDefault::sharedUserDefault()->removeStringForKey(kGuestUidKey);
    KivUserDefault::sharedUserDefault()->removeStringForKey(kLinkedUidKey);
    processVeskAuth(reply);
}

void VeskController::logout() {
    VeskApi::logout({this, &VeskController::processLogout});
}

void VeskController::processLogout() {
    Director::sharedDirector()->replaceScene(TitleScene::scene(false));
}

AutoAuthController* AutoAuthController::create() {
    auto* controller = construct<AutoAuthController>();
    controller->listenTo({MsgId::kRetry});
    controller->scheduleUpdate();
    return controller;
}

void AutoAuthController::onMsg(const Msg& msg) {
    VeskController::onMsg(msg);
    // Only schedules, so that a retry takes the same path through update as the first attempt.
    if (msg.id == MsgId::kRetry) scheduleUpdate();
}

void AutoAuthController::update(float) {
    // Makes the update run once per schedule. Without it, the device check would be sent again in
    // every frame.
    unscheduleUpdate();
    checkDeviceRegistered();
}

namespace {

// The main screen's account and logout buttons.
class MainVeskController : public VeskController {
public:
    bool init(NodeContext*) override {
        putBtnHandler("veskBtn", &MainVeskController::onAccountClick);
        putBtnHandler("veskLogoutBtn", &MainVeskController::onLogoutClick);
        return true;
    }

private:
    // Asked at each click and not kept from init, because a finished link changes the type from
    // GUEST to VESK.
    static bool isGuest() { return GameContext::getInstance()->getAuthType() == AuthType::GUEST; }

    // One button with two jobs: it starts the link for a guest and opens the platform's "cafe"
    // dialog for an account.
    void onAccountClick() {
        if (isGuest()) return acquireVeskUid();
        VeskApi::showDialog("cafe", {this, nullptr, &VeskApi::isDialogClosed});
    }

    void onLogoutClick() {
        if (isGuest()) return;
        // Pushes are dropped on the tap itself, before the platform has answered the logout.
        LocalPushManager::sharedManager()->unregisterAllPushes();
        logout();
    }
};

// The link button of a view or popup that a guest cannot go on from.
class SubVeskController : public VeskController {
public:
    bool init(NodeContext*) override {
        putBtnHandler("veskTransitBtn", {this, [this] { acquireVeskUid(); }});
        return true;
    }
};

// Constructing these objects registers the two controllers under the given names; nothing else
// here refers to the classes.
const ControllerRegister<MainVeskController> kRegisterMain("MainVeskController");
const ControllerRegister<SubVeskController> kRegisterSub("SubVeskController");

}  // namespace
}  // namespace dugout
