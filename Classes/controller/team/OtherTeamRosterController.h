#pragma once

#include "controller/RosterController.h"

// Visiting another team: an information view and a roster view, which a mode names and leads back from. Both are built
// from one context, which holds "info", "roster" and whatever the mode needs to find its way back.
//
//     NodeContext ctx = readTeamVisit(data);
//     ctx.putSmartPtr("viewData", viewData);
//     showViewAsync("ladderTeamInfo", std::move(ctx));
//
//     linkView(this, "mbRosterBtn", "ladderOtherTeamRoster", *ctx);   // in the information view's `init`
//     return OtherTeamRosterController::init(ctx, "ladderTeamInfo");  // the roster view's whole `init`
namespace dugout {

struct TeamDetailInfo;

// The reply's "info" and "roster".
NodeContext readTeamVisit(const JSONNode& data);
// Has the button with that id build `view` from a copy of `ctx` as it is now.
void linkView(KivController* controller, const std::string& btnId, std::string view, const NodeContext& ctx);
// Opens the big card of a tapped LargePlayerCard. Any other node does nothing.
void showBigCard(Node* card, const std::string& cardMode);
// What the information page of every team shows, the player's own too.
void putTeamDetail(NodeContext& ctx, const TeamDetailInfo& info);

// A roster that can only be looked at.
class OtherTeamRosterController : public RosterController {
public:
    bool init(NodeContext* ctx) override;

protected:
    // Also has Back return to `infoView`.
    bool init(NodeContext* ctx, std::string infoView);
    void onCardClick(Node* sender) override { showBigCard(sender, getCardMode()); }

    const std::shared_ptr<TeamDetailInfo>& getInfo() const { return info_; }

private:
    std::shared_ptr<TeamDetailInfo> info_;
};

}  // namespace dugout
