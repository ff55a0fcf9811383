/*
 * Two popups that edit a text and have the server save it, one for a team or clan greeting and one
 * for the team's name. OK checks the text locally before sending it. A successful reply goes to
 * process, which hides the popup and passes the result on, to a delegate for a greeting and as a
 * message for a name. For the error codes it knows, processError shows a text inside the popup,
 * which stays open for another try.
 */
#include "popup/team/NamePopups.h"

#include "api/GameApi.h"
#include "kiv/msg/MsgManager.h"
#include "kiv/util/KivUtils.h"
#include "model/GameConstant.h"
#include "model/Item.h"
#include "model/Team.h"
#include "popup/PopupParts.h"

namespace dugout {
namespace {

constexpr int kGreetingFieldTag = 20388;
constexpr int kGreetingMessagesTag = 20389;
// These two are the tags of children inside the message container, so they need to differ just
// from each other and their siblings.
constexpr int kForbiddenGreetingTag = 2;
constexpr int kGreetingLengthTag = 3;

constexpr int kNameFieldTag = 20021;
// The tags from here to kNameLengthTag must stay consecutive, since showMessage walks the range
// from 20022 to 20026. A new message belongs inside it.
constexpr int kPriceTag = 20022;
constexpr int kNotEnoughTag = 20023;
constexpr int kDuplicateTag = 20024;
constexpr int kForbiddenNameTag = 20025;
constexpr int kNameLengthTag = 20026;

}  // namespace

bool ChangeGreetingPopup::init(GreetingType type, const std::string& greeting, ChangeGreetingPopupDelegate* delegate) {
    if (!Popup::init(true, 0, kCloseOnBack)) return false;
    type_ = type;
    greeting_ = greeting;
    delegate_ = delegate;

    NodeContext ctx;
    ctx.putInt("type", type == GreetingType::TEAM ? 1 : 2);
    ctx.putBool("bTeam", type == GreetingType::TEAM);
    // An empty greeting is handed to the layout as one space; onOkClick ignores texts of that
    // length.
    ctx.putStr("greeting", greeting.empty() ? " " : greeting);
    ctx.putInt("textFieldTag", kGreetingFieldTag);
    ctx.putInt("msgContainerTag", kGreetingMessagesTag);
    ctx.putHandler("textFieldHandler", editField(this, kGreetingFieldTag));
    ctx.putHandler("okBtnHandler", {this, &ChangeGreetingPopup::onOkClick});
    ctx.putHandler("cancelBtnHandler", {this, &Popup::onCloseClick});
    applyLayout("changeGreetingPopup", &ctx);
    return true;
}

void ChangeGreetingPopup::onOkClick() {
    const std::string text = fieldText(this, kGreetingFieldTag);
    if (KivUtils::strlen(text) <= 1) return;
    // An unchanged greeting closes the popup without a request.
    if (text == greeting_) return hide();
    (type_ == GreetingType::TEAM ? GameApi::changeGreeting(text, {this}) : GameApi::changeClanGreeting(text, {this}))
        .send();
}

void ChangeGreetingPopup::process(const JSONNode& data) {
    const std::string greeting = data["greeting"].asString();
    hide();
    if (delegate_) delegate_->onGreetingChanged(greeting);
}

bool ChangeGreetingPopup::processError(const std::string& resultCode, const JSONNode&) {
    // Other codes are left to the caller by returning false.
    if (resultCode != "FORBIDDEN_WORD" && resultCode != "INVALID_GREETING_LENGTH") return false;
    const int shown = resultCode == "FORBIDDEN_WORD" ? kForbiddenGreetingTag : kGreetingLengthTag;
    if (const Node* messages = findNode(kGreetingMessagesTag)) {
        // Shows the matching message and hides its siblings, so an earlier error does not stay
        // beside the new one.
        for (Node* message : messages->getChildren()) message->setVisible(message->getTag() == shown);
    }
    return true;
}

bool ChangeTeamNamePopup::init(std::shared_ptr<Team> team, const Item& item) {
    if (!Popup::init(true, 0, kCloseOnBack)) return false;
    // The team must not be null, as its badge and name are read below.
    team_ = std::move(team);

    NodeContext ctx;
    ctx.putStr("badgeCode", team_->badgeCode);
    ctx.putStr("teamName", team_->teamName);
    ctx.putBool("isAp", !item.cashPayment);
    ctx.putStr("price", KivUtils::addCommas(item.getPrice()));
    ctx.putIntAsStr("minLength", GameConstant::minTeamNameLength);
    ctx.putIntAsStr("maxLength", GameConstant::maxTeamNameLength);
    // The field takes no more than the rule allows.
    ctx.putInt("maxLength", GameConstant::maxTeamNameLength);
    ctx.putInt("textFieldTag", kNameFieldTag);
    ctx.putInt("priceMsgTag", kPriceTag);
    ctx.putInt("notEnoughApMsgTag", kNotEnoughTag);
    ctx.putInt("duplicateMsgTag", kDuplicateTag);
    ctx.putInt("forbiddenWordMsgTag", kForbiddenNameTag);
    ctx.putInt("invalidTeamNameLengthMsgTag", kNameLengthTag);
    ctx.putHandler("touchHandler", editField(this, kNameFieldTag));
    ctx.putHandler("okBtnHandler", {this, &ChangeTeamNamePopup::onOkClick});
    ctx.putHandler("cancelBtnHandler", {this, &Popup::onCloseClick});
    applyLayout("changeNamePopup", &ctx);
    return true;
}

void ChangeTeamNamePopup::onOkClick() {
    const std::string name = fieldText(this, kNameFieldTag);
    // An empty field counts as a cancel, not as a name that is too short.
    if (name.empty()) return hide();
    // Both limits are allowed lengths: with limits of 2 and 10, a name of 2 or 10 passes while 1
    // or 11 shows the length message.
    const int length = KivUtils::strlen(name);
    if (length < GameConstant::minTeamNameLength || length > GameConstant::maxTeamNameLength)
        return showMessage(kNameLengthTag);
    GameApi::changeTeamName(name, {this}).send();
}

void ChangeTeamNamePopup::process(const JSONNode& data) {
    // The message carries the address of this local shared_ptr, which is gone once process
    // returns. A listener must copy the shared_ptr, not keep its address.
    const auto renamed = std::make_shared<Team>(data);
    if (renamed->teamName != team_->teamName)
        MsgManager::getInstance()->publish(Msg::withPointer(MsgId::kTeamChanged, &renamed));
    hide();
}

bool ChangeTeamNamePopup::processError(const std::string& resultCode, const JSONNode&) {
    // Both ways of paying share one message for too little money.
    static const std::map<std::string, int> messages{{"NOT_ENOUGH_AP", kNotEnoughTag},
                                                     {"NOT_ENOUGH_CASH", kNotEnoughTag},
                                                     {"DUPLICATE_TEAM_NAME", kDuplicateTag},
                                                     {"FORBIDDEN_WORD", kForbiddenNameTag},
                                                     {"INVALID_TEAM_NAME_LENGTH", kNameLengthTag}};
    const auto message = messages.find(resultCode);
    if (message == messages.end()) return false;
    showMessage(message->second);
    return true;
}

// Exactly one text of the range remains visible. The price is part of it, so an error takes the
// price's place: kDuplicateTag shows 20024 and hides 20022, 20023, 20025 and 20026.
void ChangeTeamNamePopup::showMessage(int tag) {
    for (int each = kPriceTag; each <= kNameLengthTag; ++each) {
        if (Node* message = findNode(each)) message->setVisible(each == tag);
    }
}

}  // namespace dugout
