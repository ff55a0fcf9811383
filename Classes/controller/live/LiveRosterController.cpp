// The line-ups on the field before the broadcast: first the visitors', then the home side's.

#include "kiv/controller/KivController.h"
#include "model/Player.h"
#include "model/Team.h"
#include "model/live/GameResult.h"
#include "util/ViewUtils.h"

namespace dugout {
namespace {

constexpr int kPitcherTag = 20247;
// The fielders' tags follow it in the order of RosterPosition.
constexpr int kCatcherTag = 20248;
// The index in this list serves as both the RosterPosition value and the offset from kCatcherTag,
// so the nine keys take tags 20248 to 20256. Moving a key would put a fielder in another one's
// place.
constexpr const char* kFielderTagKeys[] = {"cContainerTag",  "b1ContainerTag", "b2ContainerTag",
                                           "b3ContainerTag", "ssContainerTag", "lfContainerTag",
                                           "cfContainerTag", "rfContainerTag", "dhContainerTag"};

class LiveRosterController : public KivController {
public:
    bool init(NodeContext* ctx) override {
        // Without a game result there is nothing to draw, so init fails before the members below
        // read it.
        gameResult_ = copySharedPtr<GameResult>(*ctx, "gameResult");
        if (!gameResult_) return false;
        bHome_ = ctx->getBool("bHome");

        ctx->putStr("teamName", gameResult_->getTeam(bHome_).teamName);
        ctx->putStr("badgeCode", gameResult_->getTeam(bHome_).badgeCode);
        ctx->putInt("pContainerTag", kPitcherTag);
        for (int tag = kCatcherTag; const char* key : kFielderTagKeys) ctx->putInt(key, tag++);
        ctx->putCallFunc("proceedCall", {this, &LiveRosterController::proceed});
        ctx->putHandler("proceedBtnHandler", {this, &LiveRosterController::proceed});
        if (tactic()) ctx->putStr("tacticTitle", tactic()->title);
        return true;
    }

    void onViewChanged() override {
        // Position 0 goes to tag 20248 and position 8 to 20256. The pitcher is drawn apart, as he
        // comes from getStartingPitcher and not from this list.
        for (int position = 0; position < std::ssize(kFielderTagKeys); ++position) {
            makePlayer(findPlayer(static_cast<RosterPosition>(position)), kCatcherTag + position);
        }
        makePlayer(side().getStartingPitcher().get(), kPitcherTag);
    }

private:
    const GameResultTeamSet& side() const { return gameResult_->getSide(bHome_); }
    const GameResultTactic* tactic() const {
        return (bHome_ ? gameResult_->homeTactic : gameResult_->awayTactic).get();
    }

    // The first entry for a position wins. A position that nobody starts at gives null, which
    // makePlayer takes as a place to leave empty.
    const SimplePlayer* findPlayer(RosterPosition position) const {
        for (const PosPlayerId& starting : side().startings) {
            if (starting.position == position) return side().findPlayer(starting.playerId).get();
        }
        return nullptr;
    }

    void makePlayer(const SimplePlayer* player, int tag) {
        if (!player) return;
        NodeContext ctx;
        ctx.putPtr("player", player);
        // The tactic keys are put just for the player whom this side's tactic names, and a side
        // may have no tactic.
        if (tactic() && tactic()->playerId == player->playerId) {
            ctx.putInt("isKeyPlayer", 1);
            ctx.putInt("isCanceled", tactic()->canceled);
        }
        addView(findNode(tag), "liveRosterPlayer", &ctx);
    }

    // The visitors' view leads to the home side's, and that one to the broadcast. What is passed
    // is the address of the shared pointer itself, so that the next init can take its own share of
    // the result.
    void proceed() {
        NodeContext ctx;
        ctx.putPtr("gameResult", &gameResult_);
        if (!bHome_) ctx.putBool("bHome", true);
        showView(bHome_ ? "newLiveLayer" : "liveRoster", &ctx);
    }

    std::shared_ptr<GameResult> gameResult_;
    bool bHome_ = false;
};

const ControllerRegister<LiveRosterController> kRegister("LiveRosterController");

}  // namespace
}  // namespace dugout
