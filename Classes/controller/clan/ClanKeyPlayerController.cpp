/*
 * Offers the key players of a clan game on top of the ladder's screen. init hands the team and the
 * time limit to the base class, onViewChanged lists the offered players, and the answer to the
 * choice picks the next screen through the clan's state table.
 */
#include "api/GameApi.h"
#include "controller/clan/ClanController.h"
#include "controller/ladder/LadderKeyPlayerController.h"
#include "model/Player.h"
#include "model/TacticInfo.h"
#include "model/clan/ClanRecords.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

// The key player of a clan game, under the ladder's countdown. The players come with the offer, not from a roster.
class ClanKeyPlayerController : public LadderKeyPlayerController {
public:
    bool init(NodeContext* ctx) override {
        info_ = ctx->getSmartPtr<ClanKeyPlayerInfo>("info");
        if (!info_) return false;
        setContext(ctx, info_->teamName, info_->badgeCode, info_->tacticTimeout);
        return true;
    }

    void onViewChanged() override {
        // Slots are numbered from 1, so the offer at index 0 becomes slot 1. Both halves of an
        // offer are dereferenced, so neither may be null.
        fillList(findNode(kListTag), info_->keyPlayers,
                 [this](const auto& offer, int index) { return makeSlot(index + 1, *offer.first, *offer.second); });
    }

protected:
    void request() override {
        GameApi::setClanKeyPlayer(getChosenTactic(), choiceCallback({this, &ClanKeyPlayerController::processKeyPlayer}))
            .send();
    }

private:
    // A reply of an unknown type leaves this screen in place, as the result of changeView is not
    // used.
    void processKeyPlayer(const JSONNode& reply) { ClanController::changeView(reply, true, false); }

    std::shared_ptr<ClanKeyPlayerInfo> info_;
};

const ControllerRegister<ClanKeyPlayerController> kRegister("ClanKeyPlayerController");

}  // namespace
}  // namespace dugout
