/*
 * Builds the views for visiting another team from one shared context. readTeamVisit puts the
 * reply's "info" and "roster" into it, and linkView gives a button a copy, from which the other
 * view can be built without a new request. The two local controllers fill the roster's header and
 * the information view from "info", and OtherTeamRosterController keeps the same entry for the
 * modes derived from it.
 */
#include "controller/team/OtherTeamRosterController.h"

#include "AppContext.h"
#include "api/GameApi.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/util/KivUtils.h"
#include "model/Team.h"
#include "model/TeamDetailInfo.h"
#include "model/TeamRoster.h"
#include "node/LargePlayerCard.h"
#include "node/team/TeamSlots.h"
#include "util/FriendUtils.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

// The header of a visited team's roster.
class RosterTeamInfoController : public KivController {
public:
    bool init(NodeContext* ctx) override {
        const auto info = ctx->getSmartPtr<TeamDetailInfo>("info");
        // Without "info" there is nothing to fill the header with, so init fails before using the
        // pointer.
        if (!info) return false;
        ctx->putStr("teamName", info->team->teamName);
        ctx->putStr("badgeCode", info->team->badgeCode);
        ctx->putIntAsStr("totalOverall", info->team->overall);
        ctx->putStr("overallGrade", TeamRoster::getOverallGrade(info->team->overall));
        return true;
    }
};

// Fills a visited team's information view, beside the mode's own controller.
class OtherTeamInfoController : public ScreenController {
public:
    bool init(NodeContext* ctx) override;
    void onViewChanged() override;
    void onEnter() override;
    // The friend request is what this controller sends with itself as the handler, so a reply here
    // means that the request was sent.
    void process(const JSONNode& /*data*/) override { UIAlertPopup::popup("friendRequestSendAlert"); }
    bool processError(const std::string& resultCode, const JSONNode& errorParams) override;

private:
    static constexpr int kContentTag = 20282;
    static constexpr int kBadgeListTag = 20283;

    std::shared_ptr<TeamDetailInfo> info_;
};

const ControllerRegister<RosterTeamInfoController> kRegisterHeader("RosterTeamInfoController");
const ControllerRegister<OtherTeamInfoController> kRegisterInfo("OtherTeamInfoController");

bool OtherTeamInfoController::init(NodeContext* ctx) {
    info_ = ctx->getSmartPtr<TeamDetailInfo>("info");
    if (!info_) return false;
    putTeamDetail(*ctx, *info_);
    // putTeamDetail gives only the highest overall, so the current one and its grade are added
    // here.
    ctx->putIntAsStr("overall", info_->team->overall);
    ctx->putStr("overallGrade", TeamRoster::getOverallGrade(info_->team->overall));
    ctx->putInt("contentTag", kContentTag);
    ctx->putInt("badgeListTag", kBadgeListTag);
    ctx->putBool("isFriendReqAvailable", info_->friendReqAvailable);
    ctx->putHandler("friendReqBtnHandler",
                    {this, [this] { GameApi::sendFriendRequest(info_->team->teamId, {this}).send(); }});
    return true;
}

void OtherTeamInfoController::onEnter() {
    ScreenController::onEnter();
    // One view serves visits from the league and from elsewhere. The location at the time of
    // entering picks the menu.
    const bool inLeague = AppContext::sharedContext()->getLocation() == "LEAGUE";
    useCenterButtons(inLeague ? "leagueOtherTeamInfoMenu" : "otherTeamInfoMenu");
}

void OtherTeamInfoController::onViewChanged() {
    fillList(findNode(kBadgeListTag), info_->badges,
             [](const auto& badge) { return BadgeListSlot::create(badge, false); });
}

bool OtherTeamInfoController::processError(const std::string& resultCode, const JSONNode&) {
    return FriendUtils::showRequestError(resultCode);
}

}  // namespace

// The roster is read as a plain TeamRoster, whichever mode the visit comes from.
NodeContext readTeamVisit(const JSONNode& data) {
    NodeContext ctx;
    ctx.putSmartPtr("info", std::make_shared<TeamDetailInfo>(data["info"]));
    ctx.putSmartPtr("roster", std::make_shared<TeamRoster>(data["roster"]));
    return ctx;
}

// The handler runs long after the caller's context may be gone, so it owns its copy. Whatever the
// target view needs must therefore be put in before this call; later additions do not reach it.
void linkView(KivController* controller, const std::string& btnId, std::string view, const NodeContext& ctx) {
    controller->putBtnHandler(
        btnId, {controller, [view = std::move(view), ctx] { ScreenController::showViewAsync(view, ctx); }});
}

void showBigCard(Node* card, const std::string& cardMode) {
    // Gives null for a null node as well as for one of another type, so both are ignored.
    const auto* large = dynamic_cast<LargePlayerCard*>(card);
    if (!large) return;
    NodeContext ctx;
    ctx.putPtr("player", large->getPlayer());
    ctx.putStr("cardMode", cardMode);
    UIAlertPopup::popup("bigPlayerCardPopup", &ctx);
}

// Optional parts are put in together with their flag or left out altogether, so a view must take a
// missing flag as false.
void putTeamDetail(NodeContext& ctx, const TeamDetailInfo& info) {
    ctx.putStr("badgeCode", info.team->badgeCode);
    ctx.putStr("teamName", info.team->teamName);
    ctx.putStr("clanName", info.clanName);
    // A rank of 0 stands for a team that is not in the ladder.
    if (info.ladderRank != 0) {
        ctx.putBool("isLadderJoin", true);
        ctx.putStr("ladderGroupName", info.ladderGroupName);
        ctx.putStr("ladderRank", KivUtils::addCommas(info.ladderRank));
    }
    // Tests the record and not the current run: a team with a best of 3 and a current count of 0
    // still gets this section.
    if (info.maxContChampCnt != 0) {
        ctx.putBool("showContChamp", true);
        ctx.putIntAsStr("contChampCnt", info.contChampCnt);
        ctx.putIntAsStr("maxContChampCnt", info.maxContChampCnt);
    }
    // A restricted greeting is kept out of the context entirely, text as well as flag.
    if (!info.greetingRestricted) {
        ctx.putBool("isGreetingEnabled", true);
        ctx.putStr("greeting", info.greeting);
    }
    ctx.putIntAsStr("highOverall", info.highOverall);
    ctx.putStr("highOverallGrade", TeamRoster::getOverallGrade(info.highOverall));
    ctx.putStr("crtDate", info.crtDate);
}

bool OtherTeamRosterController::init(NodeContext* ctx) {
    info_ = ctx->getSmartPtr<TeamDetailInfo>("info");
    return RosterController::init(ctx, CardMode::kDeck);
}

bool OtherTeamRosterController::init(NodeContext* ctx, std::string infoView) {
    // Comes before the roster's own init, so the information view is built from the context as it
    // was before that init could add to it.
    linkView(this, "mbBackBtn", std::move(infoView), *ctx);
    // The qualified name bypasses virtual dispatch. A derived class calls this overload from its
    // own init(ctx), and a virtual call would lead back there without end.
    return OtherTeamRosterController::init(ctx);
}

}  // namespace dugout
