/*
 * Asks before quitting and can step aside for the platform's dialog of games. The popup hides
 * before the dialog opens and is made visible again on each outcome: refusal to open, success or
 * error.
 */
#include "popup/QuitConfirm.h"

#include "api/VeskApi.h"
#include "kiv/util/KivUtils.h"
#include "util/LocalPushManager.h"

namespace dugout {
namespace {

void quitGame(Node* /*sender*/) {
    // Must come before the quit, which ends the game.
    LocalPushManager::sharedManager()->registerRefillablePushes();
    KivUtils::quit();
}

}  // namespace

bool QuitConfirm::init() {
    if (!Popup::init(true, 0, kCloseOnBack)) return false;
    NodeContext ctx;
    ctx.putHandler("okBtnHandler", &quitGame);
    ctx.putHandler("cancelBtnHandler", {this, &QuitConfirm::hide});
    ctx.putHandler("moreBtnHandler", {this, &QuitConfirm::showMoreGames});
    applyLayout("qorTitle.quitConfirm", &ctx);
    return true;
}

void QuitConfirm::showMoreGames() {
    setVisible(false);
    if (!VeskApi::showDialog("game", {this, &QuitConfirm::onMoreGamesShown, &QuitConfirm::onMoreGamesClosed})) {
        setVisible(true);
    }
}

void QuitConfirm::onMoreGamesShown(const JSONNode& /*data*/) {
    setVisible(true);
}

bool QuitConfirm::onMoreGamesClosed(const std::string& resultCode, const JSONNode& errorParams) {
    setVisible(true);
    // The result tells a plain closing of the dialog from other errors.
    return VeskApi::isDialogClosed(resultCode, errorParams);
}

}  // namespace dugout
