#include "popup/QuitConfirm.h"

#include "api/VeskApi.h"
#include "kiv/util/KivUtils.h"
#include "util/LocalPushManager.h"

namespace dugout {
namespace {

void quitGame(Node* /*sender*/) {
    LocalPushManager::sharedManager()->registerRefillablePushes();
    KivUtils::quit();
}

void showMoreGames(Node* /*sender*/) {
    ApiCallback callback;
    callback.error = &VeskApi::isDialogClosed;
    VeskApi::showDialog("game", callback);
}

}  // namespace

bool QuitConfirm::init() {
    if (!Popup::init(true, 0, kCloseOnBack)) return false;
    NodeContext ctx;
    ctx.putHandler("okBtnHandler", &quitGame);
    ctx.putHandler("cancelBtnHandler", {this, &QuitConfirm::hide});
    ctx.putHandler("moreBtnHandler", &showMoreGames);
    applyLayout("qorTitle.quitConfirm", &ctx);
    return true;
}

}  // namespace dugout
