/*
 * Takes a new clan name, sends it to the server and shows the outcome. Success closes the popup,
 * stores the returned team and tells the delegate. The known refusals instead switch the message
 * line under the field, and the player can try again.
 */
#include "popup/clan/ChangeClanNamePopup.h"

#include <map>

#include "api/GameApi.h"
#include "core/GameContext.h"
#include "kiv/node/KivTextField.h"
#include "kiv/util/KivUtils.h"
#include "model/Team.h"
#include "model/clan/ClanRecords.h"
#include "popup/PopupParts.h"

namespace dugout {
namespace {

constexpr int kTextFieldTag = 20367;
// The five message tags must stay consecutive, with the price first and the invalid length last,
// because showMsg walks that range, 20368 to 20372. A message tag outside it would not be shown or
// hidden.
constexpr int kPriceMsgTag = 20368;
constexpr int kNotEnoughCashMsgTag = 20369;
constexpr int kDuplicateMsgTag = 20370;
constexpr int kForbiddenWordMsgTag = 20371;
constexpr int kInvalidLengthMsgTag = 20372;

}  // namespace

bool ChangeClanNamePopup::init(std::shared_ptr<ClanManageInfo> info, ChangeClanNamePopupDelegate* delegate) {
    // Missing info is refused before the popup is set up, since everything below reads the clan
    // through info_.
    if (!info || !Popup::init(true, 0, kCloseOnBack)) return false;
    info_ = std::move(info);
    delegate_ = delegate;

    NodeContext ctx;
    ctx.putStr("clanName", info_->clan->clanName);
    ctx.putStr("price", KivUtils::addCommas(info_->changeNameCash));
    ctx.putInt("textFieldTag", kTextFieldTag);
    ctx.putInt("priceMsgTag", kPriceMsgTag);
    ctx.putInt("notEnoughCashMsgTag", kNotEnoughCashMsgTag);
    ctx.putInt("duplicateMsgTag", kDuplicateMsgTag);
    ctx.putInt("forbiddenWordMsgTag", kForbiddenWordMsgTag);
    ctx.putInt("invalidClanNameLengthMsgTag", kInvalidLengthMsgTag);
    ctx.putHandler("textFieldHandler", {this, &ChangeClanNamePopup::onTextFieldClick});
    ctx.putHandler("okBtnHandler", {this, &ChangeClanNamePopup::onOkBtnClick});
    ctx.putHandler("cancelBtnHandler", {this, &Popup::onCloseClick});
    applyLayout("changeClanNamePopup", &ctx);
    return true;
}

// The dialog starts from the clan's name as it is.
void ChangeClanNamePopup::onTextFieldClick() {
    if (auto* field = findNode<KivTextField>(kTextFieldTag)) field->attachWithIMEAndSelfDelegate(info_->clan->clanName);
}

// The server judges the length, so that its limits are said in one place.
void ChangeClanNamePopup::onOkBtnClick() {
    const std::string name = fieldText(this, kTextFieldTag);
    // An empty or unchanged name closes the popup without sending a request.
    if (name.empty() || name == info_->clan->clanName) return hide();
    GameApi::changeClanName(name, {this}).send();
}

void ChangeClanNamePopup::process(const JSONNode& data) {
    const auto team = std::make_shared<Team>(data["team"]);
    const auto info = std::make_shared<ClanManageInfo>(data["info"]);
    hide();
    // The team is updated before the delegate is called, so a delegate that reads it from
    // GameContext finds the one from this reply.
    GameContext::getInstance()->updateTeam(team, false);
    if (delegate_) delegate_->onClanNameChanged(info);
}

bool ChangeClanNamePopup::processError(const std::string& resultCode, const JSONNode&) {
    static const std::map<std::string, int> messages{{"NOT_ENOUGH_CASH", kNotEnoughCashMsgTag},
                                                     {"DUPLICATE_CLAN_NAME", kDuplicateMsgTag},
                                                     {"FORBIDDEN_WORD", kForbiddenWordMsgTag},
                                                     {"INVALID_CLAN_NAME_LENGTH", kInvalidLengthMsgTag}};
    const auto message = messages.find(resultCode);
    // False tells the caller that the code was not handled here; the popup and its message line
    // stay as they are.
    if (message == messages.end()) return false;
    showMsg(message->second);
    return true;
}

void ChangeClanNamePopup::showMsg(int tag) {
    // For DUPLICATE_CLAN_NAME the tag is 20370, so that line appears and the other four, the price
    // among them, are hidden. A tag outside the range would hide all five.
    for (int each = kPriceMsgTag; each <= kInvalidLengthMsgTag; ++each) {
        if (Node* line = findNode(each)) line->setVisible(each == tag);
    }
}

}  // namespace dugout
