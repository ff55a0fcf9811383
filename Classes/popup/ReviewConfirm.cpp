/*
 * Asks for a review and later shows a reward notice, using one popup for both steps by swapping
 * its layout. OK sends the review request, whose reply either opens the store page or asks for a
 * session refresh. Either way the popup then waits for the refresh message before it shows the
 * second layout.
 */
#include "popup/ReviewConfirm.h"

#include "api/GameApi.h"
#include "core/GameContext.h"
#include "kiv/util/KivUtils.h"
#include "model/Parsing.h"

namespace dugout {

bool ReviewConfirm::init() {
    if (!Popup::init(true, 0, kCloseOnBack)) return false;
    // Cleared as soon as the popup opens, so cancelling counts as having been asked too.
    GameContext::getInstance()->setShowReviewPopup(false);
    show("reviewConfirm", {this, [this] { GameApi::review({this, &ReviewConfirm::processReview}).send(); }});
    return true;
}

void ReviewConfirm::show(const std::string& layout, MenuHandler onOk) {
    NodeContext ctx;
    ctx.putIntAsStr("reviewRewardCash", GameContext::getInstance()->getReviewRewardCash());
    ctx.putHandler("okBtnHandler", std::move(onOk));
    ctx.putHandler("cancelBtnHandler", {this, &ReviewConfirm::hide});
    // The second layout replaces the first in the same popup, so the old nodes have to go before
    // the new ones are built.
    removeContents();
    applyLayout(layout, &ctx);
}

void ReviewConfirm::processReview(const JSONNode& data) {
    const std::string url = readText(data, "reviewUrl");
    if (url.empty()) {
        // With no store to come back from, nothing else would bring about the refresh that delivers the reward.
        GameContext::getInstance()->setAuthRefresh(true);
    } else {
        KivUtils::openURL(url);
    }
    MsgManager::getInstance()->subscribe(MsgId::kSessionRefreshed, this, &ReviewConfirm::onSessionRefreshed);
}

void ReviewConfirm::onSessionRefreshed(const Msg& /*msg*/) {
    MsgManager::getInstance()->unsubscribeAll(this);
    show("reviewRewardPopup", {this, &ReviewConfirm::hide});
}

void ReviewConfirm::onExit() {
    MsgManager::getInstance()->unsubscribeAll(this);
    Popup::onExit();
}

}  // namespace dugout
