/*
 * Fills two kinds of rows from layouts and passes their buttons on to callbacks that the owner
 * gives, each called with the row itself. Accepting an applicant runs at once; denying,
 * transferring and kicking go through a confirm popup first. The rows change no data: they keep
 * the record so that the owner can read it back in the callback.
 */
#include "node/clan/ClanAdminSlots.h"

#include "kiv/popup/UIConfirmPopup.h"
#include "kiv/ui/UIManager.h"
#include "model/clan/ClanRecords.h"
#include "model/friend/FriendTeam.h"
#include "util/FriendUtils.h"

namespace dugout {

bool ClanAdminApplicantSlot::init(std::shared_ptr<ClanApplicant> applicant, Action accept, Action deny) {
    if (!applicant || !applicant->team) return false;
    applicant_ = std::move(applicant);
    accept_ = std::move(accept);
    deny_ = std::move(deny);

    NodeContext ctx;
    ctx.putStr("date", applicant_->date);
    FriendUtils::setContext(&ctx, *applicant_->team);
    ctx.putHandler("acceptBtnHandler", {this, [this] { accept_(this); }});
    ctx.putHandler("denyBtnHandler", {this, &ClanAdminApplicantSlot::onDenyBtnClick});
    UIManager::sharedManager()->apply(this, "clanAdmin_applicantSlot", &ctx);
    return true;
}

void ClanAdminApplicantSlot::onDenyBtnClick() {
    UIConfirmPopup::popup("clanApplyDenyConfirm", {this, [this] {
                                                       // Hidden before the callback, so that hideTopMost
                                                       // meets the confirm popup and not one that the
                                                       // callback opens.
                                                       Popup::hideTopMost();
                                                       deny_(this);
                                                   }});
}

bool ClanAdminMemberSlot::init(std::shared_ptr<ClanTeam> team, bool isMe, Action transfer, Action kick) {
    // Both the record and the team inside it are needed: the context below and confirm read
    // through them unchecked.
    if (!team || !team->team) return false;
    team_ = std::move(team);
    transfer_ = std::move(transfer);
    kick_ = std::move(kick);

    NodeContext ctx;
    ctx.putStr("date", team_->date);
    ctx.putBool("btnEnabled", !isMe);
    FriendUtils::setContext(&ctx, *team_->team);
    ctx.putHandler("transferBtnHandler", {this, [this] { confirm("transferClanConfirm", transfer_); }});
    ctx.putHandler("kickBtnHandler", {this, [this] { confirm("kickClanTeamConfirm", kick_); }});
    UIManager::sharedManager()->apply(this, "clanAdmin_memberSlot", &ctx);
    return true;
}

void ClanAdminMemberSlot::confirm(const char* layout, const Action& action) {
    NodeContext ctx;
    ctx.putStr("teamName", team_->team->teamName);
    // The handler keeps its own copy of action, because the tap comes after confirm has returned.
    UIConfirmPopup::popup(layout,
                          {this,
                           [this, action] {
                               Popup::hideTopMost();
                               action(this);
                           }},
                          &ctx);
}

}  // namespace dugout
