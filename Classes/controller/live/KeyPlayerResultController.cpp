// Before the classic viewer: both teams, and the key-player tactic that each of them played.

#include <cstdio>

#include "kiv/controller/KivController.h"
#include "kiv/util/KivUtils.h"
#include "model/Player.h"
#include "model/Team.h"
#include "model/live/GameResult.h"
#include "util/GameUtils.h"
#include "util/ViewUtils.h"

namespace dugout {
namespace {

// Makes a context key from a pattern: "%sTacticDescr%d" with "home" and 2 gives
// "homeTacticDescr2". The buffer holds 63 characters and the terminator; snprintf cuts anything
// longer, so longer keys could run together.
template <class... Args>
std::string key(const char* format, Args... args) {
    char text[64];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

// Puts both teams and their tactics into the context during init, then waits for the view's
// "proceedCall", which passes the same game result on to the live layer.
class KeyPlayerResultController : public KivController {
public:
    bool init(NodeContext* ctx) override {
        gameResult_ = copySharedPtr<GameResult>(*ctx, "gameResult");
        if (!gameResult_) return false;
        for (const bool home : {true, false}) {
            const SimpleTeam& team = gameResult_->getTeam(home);
            ctx->putStr(key("%sTeamName", side(home)), team.teamName);
            ctx->putStr(key("%sBadgeCode", side(home)), team.badgeCode);
        }
        for (const bool home : {true, false}) putTactic(*ctx, home);
        ctx->putCallFunc("proceedCall", {this, &KeyPlayerResultController::proceed});
        return true;
    }

private:
    // The layout's keys carry the side in lower case at the start and capitalised in the middle,
    // as in "homeTacticTitle" and "existHomeTactic".
    static const char* side(bool home) { return home ? "home" : "away"; }
    static const char* Side(bool home) { return home ? "Home" : "Away"; }

    // Nothing for a side without a tactic, or whose key player is not one of its own.
    void putTactic(NodeContext& ctx, bool home) const {
        const std::shared_ptr<GameResultTactic>& tactic = home ? gameResult_->homeTactic : gameResult_->awayTactic;
        if (!tactic) return;
        const std::shared_ptr<SimplePlayer> player = gameResult_->getSide(home).findPlayer(tactic->playerId);
        if (!player) return;
        ctx.putInt(key("exist%sTactic", Side(home)), 1);
        ctx.putPtr(key("%sTacticPlayer", side(home)), player.get());
        ctx.putStr(key("%sTacticTitle", side(home)), tactic->title);
        int line = 0;
        for (std::string& text :
             tactic->descr.empty() ? std::vector<std::string>() : KivUtils::getLines(tactic->descr)) {
            // Lines are numbered from 1, so a text of two lines fills Descr1 and Descr2. An empty
            // description puts none.
            ctx.putStr(key("%sTacticDescr%d", side(home), ++line), std::move(text));
        }
        ctx.putInt(key("is%sTacticCanceled", Side(home)), tactic->canceled);
    }

    void proceed() {
        NodeContext ctx;
        // What goes in is the address of the shared_ptr itself, the form that copySharedPtr reads
        // back in init, and not the address of the game result.
        ctx.putPtr("gameResult", &gameResult_);
        showView("liveLayer", &ctx);
    }

    std::shared_ptr<GameResult> gameResult_;
};

const ControllerRegister<KeyPlayerResultController> kRegister("KeyPlayerResultController");

}  // namespace
}  // namespace dugout
