/*
 * Edits a TeamColor in place and sends it to the server on OK. The buttons write their tag
 * straight into color_, which counts as unsaved while it differs from confirmed_. Reset and Cancel
 * go through rebuild, which shows the view again with the same two shared records, so init runs
 * anew and takes a new baseline_. Leaving passes checkJob, which asks before unsaved choices are
 * dropped.
 */
#include "controller/team/TeamColorController.h"

#include <fmt/format.h>

#include "api/GameApi.h"
#include "controller/team/TeamInfoController.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "node/ExitGuard.h"

namespace dugout {
namespace {

const ControllerRegister<TeamColorController> kRegister("TeamColorController");

}  // namespace

void TeamColorController::changeView(const JSONNode& data) {
    NodeContext ctx;
    ctx.putSmartPtr("teamColor", std::make_shared<TeamColor>(data));
    showViewAsync("teamColor", std::move(ctx));
}

bool TeamColorController::init(NodeContext* ctx) {
    color_ = ctx->getSmartPtr<TeamColor>("teamColor");
    if (!color_) return false;
    confirmed_ = ctx->getSmartPtr<TeamColor>("confirmedColor");
    if (!confirmed_) confirmed_ = std::make_shared<TeamColor>(*color_);
    // Taken before a reset clears the record, so Cancel after Reset brings back the choices as
    // they stood when Reset was pressed.
    baseline_ = *color_;
    if (ctx->getBool("isReset")) *color_ = {};

    for (const auto& [key, field] : kTeamColorFields) {
        // The value is part of the name: a field with key K and value 2 sets "K2Selected".
        ctx->putBool(fmt::format("{}{}Selected", key, (*color_).*field), true);
        ctx->putHandler(fmt::format("{}BtnHandler", key),
                        {this, [this, field = field](Node* sender) { (*color_).*field = sender->getTag(); }});
    }
    ctx->putHandler("okBtnHandler", {this, &TeamColorController::onOkClick});
    ctx->putHandler("cancelBtnHandler", {this, &TeamColorController::onCancelClick});
    ctx->putHandler("resetBtnHandler", {this, [this] { rebuild(true); }});
    guard_ = ExitGuard::attach(this, {this, &TeamColorController::checkJob});
    putBtnHandler("mbBackBtn", guard_->leaveBy([] { TeamInfoController::request(); }));
    return true;
}

void TeamColorController::onOkClick() {
    // A copy, so a button pressed before the answer arrives cannot alter what is recorded as
    // confirmed.
    const TeamColor color = *color_;
    if (color == *confirmed_) return;
    const auto onSaved = [this, color] {
        baseline_ = *confirmed_ = color;
        UIAlertPopup::popup("teamColorChangedPopup");
    };
    GameApi::changeTeamColor(color.bat, color.bunt, color.run, color.sp, color.rp, {this, onSaved}).send();
}

void TeamColorController::onCancelClick() {
    *color_ = baseline_;
    rebuild(false);
}

void TeamColorController::rebuild(bool reset) {
    NodeContext ctx;
    ctx.putSmartPtr("teamColor", color_);
    ctx.putSmartPtr("confirmedColor", confirmed_);
    ctx.putBool("isReset", reset);
    showView("teamColor", &ctx);
}

bool TeamColorController::checkJob() {
    if (*color_ == *confirmed_) return true;
    const auto discard = [this] {
        Popup::hideAll();
        guard_->proceed();
    };
    UIConfirmPopup::popup("teamColorExitConfirm", {this, discard});
    return false;
}

}  // namespace dugout
