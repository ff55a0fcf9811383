/*
 * Lets the player set up a new league and pays for it through the server. Entering the screen
 * selects a category, which selects its default type, and each change of type rebuilds the content
 * of one container from info_. The title and password stay in their text fields and are read from
 * there when needed. Creating goes through a title check and a confirm popup with the total cost;
 * the reply then updates the team and opens the screen for the new state.
 */
#include "api/GameApi.h"
#include "controller/friendleague/FriendLeagueController.h"
#include "core/GameContext.h"
#include "kiv/layer/TouchPriority.h"
#include "kiv/node/Button.h"
#include "kiv/node/KivTextField.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/KivUtils.h"
#include "model/Clamped.h"
#include "model/Team.h"
#include "model/friendleague/FriendLeague.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

// These tags are handed to the layout through the context and looked up again with findNode, so
// both sides must use the same constants.
constexpr int kCategoryListTag = 20400;
constexpr int kTitleFieldTag = 20401;
constexpr int kPasswordFieldTag = 20402;
constexpr int kContainerTag = 20403;

// Opening a league: a category, a kind of league with its cost and prizes, a title and perhaps a password.
class FriendLeagueCreateController : public FriendLeagueController {
public:
    bool init(NodeContext* ctx) override {
        if (!FriendLeagueController::init(ctx)) return false;
        info_ = ctx->getSmartPtr<FriendLeagueCreateInfo>("info");
        // Later methods use info_ without a check, so the screen must not open without it.
        if (!info_) return false;
        ctx->putInt("categoryListTag", kCategoryListTag);
        ctx->putInt("priority", touch_priority::kList);
        ctx->putHandler("categoryBtnHandler", {this, &FriendLeagueCreateController::onCategoryBtnClick});
        ctx->putInt("titleTextfieldTag", kTitleFieldTag);
        ctx->putHandler("titleTextfieldHandler", {this, [this] { editField(kTitleFieldTag); }});
        ctx->putInt("passwordTextfieldTag", kPasswordFieldTag);
        ctx->putHandler("passwordTextfieldHandler", {this, [this] { editField(kPasswordFieldTag); }});
        ctx->putInt("containerTag", kContainerTag);
        ctx->putHandler("createBtnHandler", {this, &FriendLeagueCreateController::onCreateBtnClick});
        return true;
    }

    void onEnter() override {
        FriendLeagueController::onEnter();
        // Runs on entering and not in init, since refreshContent needs the container node and does
        // nothing when it can't find one.
        selectCategory("BASIC");
    }

protected:
    // Back asks the server for the league state, which decides the next screen, instead of going
    // to the friend list like the base.
    void onBackBtnClick() override { requestFriendLeague(); }

    bool processError(const std::string& resultCode, const JSONNode& errorParams) override {
        if (resultCode == "INVALID_FRIEND_LEAGUE_TITLE_LENGTH") {
            UIAlertPopup::popup("friendLeagueNamePopup");
            return true;
        }
        if (resultCode == "INVALID_FRIEND_LEAGUE_PASSWORD") {
            UIAlertPopup::popup("friendLeaguePasswordPopup");
            return true;
        }
        // Codes that aren't about the input fields fall through to the popups shared by the league
        // screens.
        return FriendLeagueController::processError(resultCode, errorParams);
    }

private:
    void editField(int tag) {
        if (auto* field = findNode<KivTextField>(tag)) field->attachWithIMEAndSelfDelegate();
    }

    // A missing field reads the same as an empty one, so the title check in onCreateBtnClick
    // covers both.
    std::string fieldText(int tag) {
        const auto* field = findNode<KivTextField>(tag);
        return field ? field->getText() : std::string();
    }

    void selectCategory(const std::string& category) {
        selectedCategory_ = category;
        if (const auto type = info_->getDefaultType(category)) {
            // The code must be set before refreshContent, which looks up the type by it and marks
            // the selected button.
            selectedTypeCode_ = type->typeCode;
            refreshContent();
        }
    }

    // The buttons carry their category or type as a string. A null sender, or one that holds no
    // string, gives an empty result, which the callers ignore.
    static std::string codeOf(Node* sender) {
        const auto* button = dynamic_cast<StrDataContainer*>(sender);
        return button ? button->getStrData() : std::string();
    }

    void onCategoryBtnClick(Node* sender) {
        const std::string category = codeOf(sender);
        // Tapping the current category again must do nothing: selectCategory would put a type the
        // player has picked back to the default.
        if (category.empty() || category == selectedCategory_) return;
        selectCategory(category);
    }

    void onTypeBtnClick(Node* sender) {
        const std::string typeCode = codeOf(sender);
        if (typeCode.empty() || typeCode == selectedTypeCode_) return;
        selectedTypeCode_ = typeCode;
        refreshContent();
    }

    void refreshContent() {
        Node* container = findNode(kContainerTag);
        if (!container) return;
        // Cleared before the lookup, so an unknown type leaves the container empty and not showing
        // the previous type.
        container->removeAllChildren();
        const auto type = info_->getType(selectedTypeCode_);
        if (!type) return;
        NodeContext ctx;
        ctx.putStr("category", type->category);
        ctx.putHandler("typeBtnHandler", {this, &FriendLeagueCreateController::onTypeBtnClick});
        int number = 0;
        // Keys are numbered from 1. Three types give "typeCode1" to "typeCode3" and a "typeCnt" of
        // 3. at() throws for a missing key, so the type's category has to be a key of
        // info_->types.
        for (const auto& each : info_->types.at(type->category)) {
            ++number;
            ctx.putStr(KivUtils::format("typeCode%d", number), each->typeCode);
            ctx.putStr(KivUtils::format("typeName%d", number), each->name);
            ctx.putStr(KivUtils::format("cost%d", number),
                       KivUtils::addCommas(clampedSum({each->sponsorAp, each->joinAp})));
            ctx.putBool(KivUtils::format("type%dSelected", number), each->typeCode == selectedTypeCode_);
        }
        ctx.putInt("typeCnt", number);
        // The counter starts over for the prizes: 300, 200 and 100 become "prize1" to "prize3",
        // with a "prizeCnt" of 3.
        number = 0;
        for (const int prize : type->prizes)
            ctx.putStr(KivUtils::format("prize%d", ++number), KivUtils::addCommas(prize));
        ctx.putInt("prizeCnt", number);
        if (!info_->rewardImgPath.empty()) ctx.putStr("rewardImgPath", info_->rewardImgPath);
        ctx.putStr("createAp", KivUtils::addCommas(info_->createAp));
        fillContainer(container, "friendLeagueCreate_select", &ctx);
    }

    void onCreateBtnClick() {
        if (selectedTypeCode_.empty()) return;
        // Only an empty title is caught here; the server judges the length, and its error opens
        // the same popup.
        if (fieldText(kTitleFieldTag).empty()) {
            UIAlertPopup::popup("friendLeagueNamePopup");
            return;
        }
        const auto type = info_->getType(selectedTypeCode_);
        if (!type) return;
        NodeContext ctx;
        // The total includes createAp, which the type buttons leave out. With a sponsorAp of 1000,
        // a createAp of 200 and a joinAp of 500, the button shows 1500 and the popup 1700.
        ctx.putStr("cost", KivUtils::addCommas(type->sponsorAp + info_->createAp + type->joinAp));
        UIConfirmPopup::popup("friendLeagueOpenConfirm", {this, &FriendLeagueCreateController::onCreateConfirm}, &ctx);
    }

    void onCreateConfirm() {
        Popup::hideTopMost();
        // The fields are read again at this point, so the request carries the text as it is on
        // confirming.
        GameApi::createFriendLeague(selectedTypeCode_, fieldText(kTitleFieldTag), fieldText(kPasswordFieldTag),
                                    stateCallback({this, &FriendLeagueCreateController::processCreate}))
            .send();
    }

    void processCreate(const JSONNode& reply) {
        // The team is updated before the view changes, so the next screen finds the new one in
        // GameContext.
        GameContext::getInstance()->updateTeam(std::make_shared<Team>(reply["team"]), false);
        changeView(reply);
    }

    std::shared_ptr<FriendLeagueCreateInfo> info_;
    std::string selectedCategory_;
    std::string selectedTypeCode_;
};

const ControllerRegister<FriendLeagueCreateController> kRegister("FriendLeagueCreateController");

}  // namespace
}  // namespace dugout
