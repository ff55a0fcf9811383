#include "core/LiveMentEngine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/GameContext.h"
#include "model/Player.h"
#include "model/Team.h"
#include "model/live/GameResult.h"
#include "util/PlayerUtils.h"

namespace dugout {
namespace {

ScriptValue teamTable(const SimpleTeam& team, const GameResultTeamSet& side) {
    return ScriptValue::table({{"teamName", team.teamName}, {"fgColor", side.fgColor}, {"bgColor", side.bgColor}});
}

ScriptValue playersTable(const GameResultTeamSet& side) {
    ScriptValue::Fields players;
    for (const auto& [id, player] : side.players) {
        players[std::to_string(id)] = ScriptValue::table(
            {{"playerType", static_cast<int>(player->playerType)}, {"name", PlayerUtils::getFullName(*player)}});
    }
    return ScriptValue::table(std::move(players));
}

ScriptValue positionsTable(const GameResultTeamSet& side) {
    ScriptValue::Fields positions;
    for (const PosPlayerId& starting : side.startings) positions[starting.pos] = std::to_string(starting.playerId);
    return ScriptValue::table(std::move(positions));
}

std::string starterOf(const GameResultTeamSet& side) {
    return std::to_string(side.pitcherIds.empty() ? 0 : side.pitcherIds.front());
}

bool isViewerHome(const GameResult& result) {
    if (result.viewTeamId >= 1) return result.isHomeTeam(result.viewTeamId);
    const auto team = GameContext::getInstance()->getTeam();
    return team && result.isHomeTeam(team->teamId);
}

}  // namespace

LiveMentEngine* LiveMentEngine::sharedEngine() {
    static auto* instance = new LiveMentEngine;
    return instance;
}

void LiveMentEngine::onLoadingFinished() {
    setPlayerTypeGlobals();
    registerFunction("live_call", [this](const Arguments& argument) { dispatch(argument); });
}

void LiveMentEngine::init(LiveBroadcast* broadcast, const GameResult& gameResult) {
    broadcast_ = broadcast;
    const GameResultTeamSet &home = gameResult.home, &away = gameResult.away;
    call("init",
         {teamTable(*gameResult.homeTeam, home), teamTable(*gameResult.awayTeam, away), playersTable(home),
          playersTable(away), positionsTable(home), positionsTable(away), starterOf(home), starterOf(away),
          std::to_string(home.cpId), std::to_string(away.cpId), isViewerHome(gameResult), gameResult.replayData});
}

void LiveMentEngine::proceed() {
    call("proceed");
}

void LiveMentEngine::setRunnerFinished(int base, int playerId) {
    call("setRunnerFinished", {base, std::to_string(playerId)});
}

void LiveMentEngine::setPause(bool paused) {
    call("setPause", {paused});
}

void LiveMentEngine::stop() {
    call("stop");
}

void LiveMentEngine::dispatch(const Arguments& argument) {
    const std::string operation = argument(0).checkString();
    LiveBroadcast* screen = broadcast_.get();
    if (!screen) return;

    // The script counts what a damaged play-by-play says: what no int holds is held at the nearest, and NaN is 0.
    const auto integer = [&](size_t index) {
        const double number = argument(index).checkNumber();
        constexpr double kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
        return std::isnan(number) ? 0 : static_cast<int>(std::clamp(number, kLeast, kMost));
    };
    const auto flag = [&](size_t index) { return argument(index).asBool(); };
    const auto text = [&](size_t index) { return argument(index).checkString(); };
    const auto texts = [&](size_t index) { return argument(index).checkStrings(); };

    if (operation == "showMent") {
        screen->showMent(text(1), static_cast<float>(argument(2).checkNumber()), text(3), text(4), flag(5));
    } else if (operation == "showStillCut") {
        screen->showStillCut(text(1));
    } else if (operation == "showInning") {
        screen->showInning(integer(1), flag(2), text(3));
    } else if (operation == "showBatter") {
        screen->showBatter(flag(1), integer(2), texts(3));
    } else if (operation == "showScoreboard") {
        screen->showScoreboard(integer(1), flag(2), integer(3), integer(4), integer(5), integer(6), integer(7));
    } else if (operation == "setOutCnt") {
        screen->setOutCnt(integer(1));
    } else if (operation == "moveRunner") {
        screen->moveRunner(integer(1), integer(2));
    } else if (operation == "removeRunner") {
        screen->removeRunner(integer(1));
    } else if (operation == "updateScoreboard") {
        screen->updateScoreboard(integer(1), flag(2), text(3), integer(4));
    } else if (operation == "addScore") {
        screen->addScore(integer(1), flag(2), flag(3));
    } else if (operation == "setScore") {
        screen->setScore(integer(1), flag(2), integer(3));
    } else if (operation == "changePitcher") {
        screen->changePitcher(flag(1), integer(2));
    } else if (operation == "setPitcher") {
        screen->setPitcher(flag(1), integer(2));
    } else if (operation == "setGameover") {
        screen->setGameover(integer(1), flag(2));
        if (broadcast_.get() == screen) broadcast_ = {};
    } else if (operation == "addHistory") {
        screen->addHistory(flag(1), integer(2), text(3));
    } else if (operation == "showBatterEffect") {
        screen->showBatterEffect();
    } else if (operation == "showBatterSkills") {
        screen->showBatterSkills(texts(1));
    } else if (operation == "showPitcherSkills") {
        screen->showPitcherSkills(texts(1));
    }
}

}  // namespace dugout
