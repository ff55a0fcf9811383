/*
 * Runs the founding of a clan from the form to the server's answer. changeView wraps the offer in
 * a record, init puts its limits and price on the page, and the stadium popup reports the choice
 * back through onStadiumSelected. The create button checks the input locally, asks for
 * confirmation and only then sends the request. Success stores the new team and moves on through
 * the clan's state table, while known error codes become alerts over the form.
 */
#include "controller/clan/ClanCreateController.h"

#include "api/GameApi.h"
#include "controller/clan/ClanSearchController.h"
#include "core/GameContext.h"
#include "kiv/node/KivTextField.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "kiv/util/KivUtils.h"
#include "model/Team.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

const ControllerRegister<ClanCreateController> kRegister("ClanCreateController");

}  // namespace

void ClanCreateController::changeView(const JSONNode& reply) {
    NodeContext ctx;
    ctx.putSmartPtr("info", std::make_shared<ClanCreateInfo>(reply));
    showView("clanCreate", &ctx);
}

bool ClanCreateController::init(NodeContext* ctx) {
    info_ = ctx->getSmartPtr<ClanCreateInfo>("info");
    // The handlers use info_ without a check, so the screen must not open without it.
    if (!info_) return false;
    ctx->putHandler("clanNameBtnHandler", {this, &ClanCreateController::onTextFieldClick});
    ctx->putInt("textFieldTag", kTextFieldTag);
    ctx->putInt("maxClanNameLength", info_->maxClanNameLength);
    // The page says the limits and the price before anything is typed.
    ctx->putIntAsStr("minClanNameLength", info_->minClanNameLength);
    ctx->putIntAsStr("maxClanNameLength", info_->maxClanNameLength);
    ctx->putStr("createAp", KivUtils::addCommas(info_->createAp));
    ctx->putInt("stadiumImgContainerTag", kStadiumImgContainerTag);
    ctx->putInt("stadiumNameTag", kStadiumNameTag);
    ctx->putHandler("stadiumBtnHandler", {this, &ClanCreateController::onStadiumBtnClick});
    ctx->putHandler("createBtnHandler", {this, &ClanCreateController::onCreateBtnClick});
    putBtnHandler("mbBackBtn", &ClanCreateController::getClan);
    return true;
}

void ClanCreateController::onTextFieldClick() {
    if (auto* field = findNode<KivTextField>(kTextFieldTag)) field->attachWithIMEAndSelfDelegate();
}

void ClanCreateController::onStadiumBtnClick() {
    // The popup gets the id of the current choice, or 0 while nothing is chosen.
    ClanStadiumPopup::create(info_->stadiums, selected_ ? selected_->stadiumId : 0, this, false);
}

void ClanCreateController::onStadiumSelected(std::shared_ptr<Stadium> stadium) {
    // Choosing the same stadium again changes nothing, so its image is not built a second time.
    if (!stadium || (selected_ && selected_->stadiumId == stadium->stadiumId)) return;
    selected_ = std::move(stadium);
    setText(kStadiumNameTag, selected_->stadiumName);
    NodeContext ctx;
    ctx.putStr("stadiumImgPath", selected_->imgPath);
    fillContainer(findNode(kStadiumImgContainerTag), "clanCreate_stadiumImg", &ctx);
}

void ClanCreateController::onCreateBtnClick() {
    const auto* field = findNode<KivTextField>(kTextFieldTag);
    // The name goes into a member because the confirmation runs after this method has returned. A
    // missing text field counts as an empty name.
    clanName_ = field ? field->getText() : std::string();
    const int length = KivUtils::strlen(clanName_);
    // Both limits are inclusive: with limits of 2 and 8, lengths 2 and 8 pass while 1 and 9 bring
    // the alert.
    if (length < info_->minClanNameLength || length > info_->maxClanNameLength)
        return showClanAlert("invalidClanNameLengthPopup");
    if (!selected_) return showClanAlert("stadiumNotSelectedPopup");
    NodeContext ctx;
    ctx.putStr("createAp", KivUtils::addCommas(info_->createAp));
    UIConfirmPopup::popup(
        "clanCreateConfirm",
        {this,
         [this] {
             // The confirmation closes before the request goes out, so it is not left under an
             // alert that processError may show.
             Popup::hideTopMost();
             GameApi::createClan(clanName_, selected_->stadiumId,
                                 {this, &ClanCreateController::processCreateClan, &ClanCreateController::processError})
                 .send();
         }},
        &ctx);
}

void ClanCreateController::processCreateClan(const JSONNode& reply) {
    // The reply holds the team and the next clan state side by side. The team is stored first, so
    // the next screen finds it in GameContext.
    GameContext::getInstance()->updateTeam(std::make_shared<Team>(reply["team"]));
    // The base class is named because this class's own changeView hides the inherited ones.
    ClanController::changeView(reply["info"], true, false);
}

// Gives true for the codes answered with an alert here, and false to leave any other code to the
// caller. The form stays as it was, so the user can correct the name and try again.
bool ClanCreateController::processError(const std::string& code, const JSONNode& params) {
    if (code == "UNSUITABLE_GRADE") {
        showClanAlert("clanUnsuitableGradePopup");
    } else if (code == "CLAN_APPLY_RESTRICTED") {
        ClanApplyRestrictedPopup::create(params["hours"].asInt(), params["resetDate"].asLong());
    } else if (code == "INVALID_CLAN_NAME_LENGTH") {
        showClanAlert("invalidClanNameLengthPopup");
    } else if (code == "FORBIDDEN_WORD") {
        showClanAlert("clanForbiddenWordPopup");
    } else if (code == "DUPLICATE_CLAN_NAME") {
        showClanAlert("duplicateClanNamePopup");
    } else {
        return false;
    }
    return true;
}

}  // namespace dugout
