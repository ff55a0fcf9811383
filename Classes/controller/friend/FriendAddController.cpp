/*
 * Shows teams that can be sent a friend request and refills the list from different searches. A
 * search by name or by platform friends ends in showFound, which loads the reply into the shared
 * friendList_ and refills the rows, while a recommendation opens the friendAdd view again with
 * that same list. The send, remove and visit handlers read the team's id from the tag of the
 * pressed button. Sending or removing takes the team out of the list through removeTeam.
 */
#include "api/GameApi.h"
#include "api/VeskApi.h"
#include "controller/friend/FriendListController.h"
#include "core/GameContext.h"
#include "kiv/node/KivTextField.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/ui/UIManager.h"
#include "model/friend/FriendList.h"
#include "util/FriendUtils.h"

namespace dugout {
namespace {

constexpr int kTextFieldTag = 20279;
constexpr int kTeamNameLength = 6;

// Finds teams to ask: by a word of their name, by the server's choice, or among the player's friends on the login
// platform, and sends the requests.
class FriendAddController : public FriendCommonController {
public:
    // The base comes first: it fetches friendList_, which the lines after it dereference, and
    // fails without one.
    bool init(NodeContext* ctx) override {
        if (!FriendCommonController::init(ctx)) return false;
        ctx->putInt("isRecommendEnabled", friendList_->recommendEnabled ? 1 : 0);
        ctx->putHandler("recommendBtnHandler", {this, &FriendAddController::onRecommendBtnClick});
        ctx->putHandler("searchBtnHandler", {this, &FriendAddController::onSearchBtnClick});
        ctx->putHandler("veskFriendBtnHandler", {this, &FriendAddController::onVeskFriendBtnClick});
        ctx->putHandler("touchHandler", {this, [this] {
                                             if (auto* field = findNode<KivTextField>(kTextFieldTag))
                                                 field->attachWithIMEAndSelfDelegate(friendList_->keyword);
                                         }});
        ctx->putInt("textFieldTag", kTextFieldTag);
        // An empty keyword goes out as one space; the text field itself gets the real keyword when
        // it is touched.
        ctx->putStr("keyword", friendList_->keyword.empty() ? " " : friendList_->keyword);
        ctx->putInt("teamNameLength", kTeamNameLength);
        return true;
    }

    void onViewChanged() override { updateList(scrollPos_); }

protected:
    NodeList makeSlots() override {
        return makeRows(friendList_->teams, [this](const auto& team) {
            NodeContext ctx;
            FriendUtils::setContext(&ctx, *team);
            ctx.putHandler("sendBtnHandler", {this, &FriendAddController::onSendBtnClick});
            // Drops the row on the client alone; no request goes to the server.
            ctx.putHandler("removeBtnHandler", {this, [this](Node* sender) {
                                                    if (sender) removeTeam(sender->getTag());
                                                }});
            ctx.putHandler("visitBtnHandler", {this, &FriendAddController::visitTeam});
            return UIManager::sharedManager()->getNode("friendListSlot_search", &ctx);
        });
    }

    std::string getView() const override { return "ADD"; }

private:
    void onSearchBtnClick() {
        // A missing field counts as an empty keyword, and neither starts a search.
        const auto* field = findNode<KivTextField>(kTextFieldTag);
        const std::string keyword = field ? field->getText() : std::string();
        if (keyword.empty()) return;
        GameApi::searchFriends(keyword, {this, &FriendAddController::showFound, &FriendAddController::processError})
            .send();
    }

    void showFound(const JSONNode& reply) {
        friendList_->loadSearchFriends(reply);
        // New results have no old place to keep, so the position is empty and the list is not
        // scrolled back.
        updateList({});
    }

    void onRecommendBtnClick() {
        GameApi::getRecommendFriends({this, &FriendAddController::showRecommended, &FriendAddController::processError})
            .send();
    }

    void showRecommended(const JSONNode& reply) {
        friendList_->loadRecommendFriends(reply);
        NodeContext ctx;
        ctx.putSmartPtr("friendList", friendList_);
        showView("friendAdd", &ctx);
    }

    // A guest has no friends on the platform.
    void onVeskFriendBtnClick() {
        if (GameContext::getInstance()->getAuthType() != AuthType::VESK) return;
        if (auto* field = findNode<KivTextField>(kTextFieldTag)) {
            field->setPlaceHolder(" ");
            field->setString("");
        }
        // The old keyword would otherwise come back when the field is touched, though the results
        // no longer belong to it.
        friendList_->keyword.clear();
        VeskApi::getFriends({this, &FriendAddController::processVeskFriends});
    }

    void processVeskFriends(const JSONNode& reply) {
        const std::string uids = FriendUtils::joinPlatformUids(reply);
        // With no friends to look up, the second request is skipped; the old results are cleared,
        // and the refill shows the empty notice.
        if (uids.empty()) {
            friendList_->teams.clear();
            return updateList({});
        }
        GameApi::searchVeskFriends(uids, {this, &FriendAddController::showFound, &FriendAddController::processError})
            .send();
    }

    void onSendBtnClick(Node* sender) {
        if (!sender) return;
        GameApi::sendFriendRequest(sender->getTag(),
                                   {this, &FriendAddController::processSent, &FriendAddController::processError})
            .send();
    }

    void processSent(const JSONNode& reply) {
        UIAlertPopup::popup("friendRequestSendAlert");
        // The team to drop comes from the reply, so nothing depends on the pressed button still
        // existing when the answer arrives.
        removeTeam(reply["otherTeamId"].asInt());
    }
};

const ControllerRegister<FriendAddController> kRegister("FriendAddController");

}  // namespace
}  // namespace dugout
