/*
 * Prepares the broadcast of a finished game: it turns the server's reply into a game result, shows
 * both teams while the atlases load, then replaces the scene with the live one. changeView passes
 * the result to init through the context, and init adds the team summary for the view. Entering
 * starts the load, and the messages that follow drive the progress bar and the final change of
 * scene.
 */
#include "controller/live/LiveLoadingController.h"

#include "controller/live/GameLoadingController.h"
#include "engine/scene/Director.h"
#include "kiv/ui/UIManager.h"
#include "model/Player.h"
#include "model/SimpleGameInfo.h"
#include "model/Team.h"
#include "model/live/GameResult.h"
#include "scene/LiveScene.h"

namespace dugout {
namespace {

const ControllerRegister<LiveLoadingController> kRegister("LiveLoadingController");

// The batting order, then the starting pitcher.
std::vector<std::shared_ptr<FirstPlayer>> convertPlayers(const GameResultTeamSet& side) {
    std::vector<std::shared_ptr<FirstPlayer>> list;
    const auto add = [&](const std::shared_ptr<SimplePlayer>& player, const std::string& pos) {
        // A player who can't be found is left out, so the list can be shorter than the order and a
        // position in it is no sure batting slot.
        if (!player) return;
        FirstPlayer& entry = *list.emplace_back(std::make_shared<FirstPlayer>());
        entry.pos = pos;
        entry.year = player->year;
        entry.name = player->name;
        entry.playerType = player->playerType;
        entry.seasonCode = player->seasonCode;
    };
    // Only the first kBatters starters are taken, or fewer if the side lists fewer; the pitcher is
    // then added separately with position "P".
    for (size_t i = 0; i < std::min(side.startings.size(), GameResultTeamSet::kBatters); ++i) {
        add(side.findPlayer(side.startings[i].playerId), side.startings[i].pos);
    }
    add(side.getStartingPitcher(), "P");
    return list;
}

}  // namespace

void LiveLoadingController::changeView(const JSONNode& reply) {
    NodeContext ctx;
    ctx.putSmartPtr("gameResult", std::make_shared<GameResult>(reply["gameResult"]));
    // The context is moved because the view is shown asynchronously and this local one ends with
    // the function.
    ScreenController::showViewAsync("qor.liveLoading", std::move(ctx));
}

bool LiveLoadingController::init(NodeContext* ctx) {
    gameResult_ = ctx->getSmartPtr<GameResult>("gameResult");
    if (!gameResult_) return false;
    auto info = std::make_shared<SimpleGameInfo>();
    info->homeTeamName = gameResult_->homeTeam->teamName;
    info->homeBadgeCode = gameResult_->homeTeam->badgeCode;
    info->awayTeamName = gameResult_->awayTeam->teamName;
    info->awayBadgeCode = gameResult_->awayTeam->badgeCode;
    info->homePlayers = convertPlayers(gameResult_->home);
    info->awayPlayers = convertPlayers(gameResult_->away);
    ctx->putSmartPtr("gameInfo", info);
    // Listening begins here, before onEnter starts the load, so that no progress or completion
    // message is missed.
    listenTo({MsgId::kAtlasProgress, MsgId::kAtlasesLoaded});
    return true;
}

void LiveLoadingController::onEnter() {
    KivController::onEnter();
    // The load returns its total, which lets the bar start at zero of that number before the first
    // progress message.
    const int total = UIManager::sharedManager()->loadTextureAtlasesWithClean(LiveScene::kDocument);
    GameLoadingController::updateProgressBar(*this, 0, total);
}

void LiveLoadingController::onMsg(const Msg& msg) {
    KivController::onMsg(msg);
    if (msg.id == MsgId::kAtlasProgress) {
        const auto& progress = msg.as<ProgressMsg>();
        GameLoadingController::updateProgressBar(*this, progress.loaded, progress.total);
    } else if (msg.id == MsgId::kAtlasesLoaded) {
        // The live scene receives the same result object that was parsed from the reply, not the
        // summary built for this view.
        Director::sharedDirector()->replaceScene(LiveScene::create(gameResult_));
    }
}

}  // namespace dugout
