/*
 * Builds one page with two states and gives each its own values and buttons. `init` chooses by
 * `isApplying`: a pending application can be cancelled, and otherwise the team can look for a clan
 * or found one. Both of those pass `check`, which shows the reason itself when it refuses, so its
 * callers simply stop. The class is visible only in this source and is reached through the name it
 * is registered under.
 */
#include "api/GameApi.h"
#include "controller/clan/ClanCreateController.h"
#include "controller/clan/ClanSearchController.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "kiv/util/KivUtils.h"

namespace dugout {
namespace {

// The page of a team without clan: its application, or the ways to one.
class ClanApplyController : public ClanController {
public:
    bool init(NodeContext* ctx) override {
        info_ = ctx->getSmartPtr<ClanApplyInfo>("info");
        if (!info_) return false;
        if (info_->isApplying()) {
            // `isApplying` has to imply a clan in `applyClan`: it is dereferenced here and again
            // in `onCancelBtnClick`.
            const Clan& clan = *info_->applyClan;
            // Put in this state only; in the other one the key is absent.
            ctx->putInt("isApplying", 1);
            ctx->putStr("clanName", clan.clanName);
            ctx->putStr("stadiumName", clan.stadiumName);
            ctx->putStr("stadiumImgPath", clan.stadiumImgPath);
            ctx->putIntAsStr("teamCnt", clan.teamCnt);
            ctx->putIntAsStr("maxTeamCnt", clan.maxTeamCnt);
            ctx->putStr("applyDate", info_->applyDate);
            ctx->putHandler("cancelBtnHandler", {this, &ClanApplyController::onCancelBtnClick});
        } else {
            ctx->putStr("createAp", KivUtils::addCommas(info_->createAp));
            ctx->putHandler("applyBtnHandler", {this, &ClanApplyController::onApplyBtnClick});
            ctx->putHandler("createBtnHandler", {this, &ClanApplyController::onCreateBtnClick});
        }
        putBtnHandler("mbRosterBtn", &ClanApplyController::onRosterBtnClick);
        useCenterButtons("clanApplyMenu");
        useMainBack();
        return true;
    }

private:
    // The grade and the bar allow joining or founding.
    bool check() {
        // The order decides which popup is seen: a team that is both unsuitable and barred hears
        // only about its grade.
        if (!info_->enabled) {
            showClanAlert("clanUnsuitableGradePopup");
            return false;
        }
        if (info_->restricted) {
            ClanApplyRestrictedPopup::create(info_->restrictedHours, info_->restrictionResetDate);
            return false;
        }
        return true;
    }

    void onApplyBtnClick() {
        if (!check()) return;
        // With recommendations on, the search page waits for the server's answer. Otherwise it
        // opens at once without a request, with just the type "APPLY" in its view data.
        if (info_->recommendEnabled) {
            GameApi::getRecommendClans({this, &ClanApplySearchController::processRecommend}).send();
            return;
        }
        auto viewData = std::make_shared<ClanViewData>();
        viewData->type = "APPLY";
        NodeContext ctx;
        ctx.putSmartPtr("viewData", viewData);
        showClanView("clanApplySearch", std::move(ctx), false);
    }

    void onCreateBtnClick() {
        if (check()) GameApi::getClanCreateInfo({this, &ClanCreateController::changeView}).send();
    }

    void onCancelBtnClick() {
        NodeContext ctx;
        ctx.putStr("clanName", info_->applyClan->clanName);
        UIConfirmPopup::popup("clanApplyCancelConfirm",
                              {this,
                               [this] {
                                   // The question is hidden before the request is sent, and the
                                   // answer goes to the inherited `processCommonInfo`, so this
                                   // class does not rebuild the page itself.
                                   Popup::hideTopMost();
                                   GameApi::cancelClanApply({this, &ClanApplyController::processCommonInfo}).send();
                               }},
                              &ctx);
    }

    std::shared_ptr<ClanApplyInfo> info_;
};

const ControllerRegister<ClanApplyController> kRegister("ClanApplyController");

}  // namespace
}  // namespace dugout
