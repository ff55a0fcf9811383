/*
 * Offers an update and picks the layout by whether it is mandatory. Accepting opens the update
 * page and quits; declining closes the popup with a message.
 */
#include "popup/UpdateInfoPopup.h"

#include "kiv/msg/Msg.h"
#include "kiv/util/KivUtils.h"
#include "popup/PopupParts.h"

namespace dugout {

namespace {

constexpr int kUpdatePopupId = 100;

}  // namespace

UpdateInfo::UpdateInfo(const JSONNode& json)
    : descr(json["descr"].asString()), updateUrl(json["updateUrl"].asString()), mandatory(json["mandatory"].asBool()) {}

bool UpdateInfoPopup::init(const UpdateInfo& info) {
    // The fixed id goes with kUnique, which needs it to recognise a popup that is already open.
    if (!Popup::init(true, kUpdatePopupId, kUnique | kHighBand)) return false;
    info_ = info;
    NodeContext ctx;
    putDescrLines(ctx, info.descr);
    ctx.putHandler("okBtnHandler", {this, &UpdateInfoPopup::onOkClick});
    ctx.putHandler("cancelBtnHandler", {this, &UpdateInfoPopup::onCancelClick});
    applyLayout(info.mandatory ? "qorTitle.updateInfoPopup2" : "qorTitle.updateInfoPopup1", &ctx);
    return true;
}

void UpdateInfoPopup::onBackBtnClick(Node*) {
    // A mandatory update can't be put off, so going back counts as accepting it.
    if (info_.mandatory) return onOkClick();
    onCancelClick();
}

void UpdateInfoPopup::onOkClick() {
    // The page is opened first, while the game is still running to do it.
    KivUtils::openURL(info_.updateUrl);
    KivUtils::quit();
}

void UpdateInfoPopup::onCancelClick() {
    hideWithMsg(this, MsgId::kUpdateLater);
}

}  // namespace dugout
