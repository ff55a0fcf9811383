// The match viewer, entered without any mode.

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "api/GameApi.h"
#include "controller/live/GameReturn.h"
#include "controller/live/LiveLoadingController.h"
#include "controller/market/ShopController.h"
#include "core/GameContext.h"
#include "model/Team.h"
#include "server/live/Games.h"
#include "server/rules/TeamMaker.h"
#include "server/rules/Wire.h"
#include "tests/drive/Screen.h"
#include "tests/drive/commands/Given.h"

namespace dugout::drive {
namespace {

// Plays a game on the server's side, books it and opens the live viewer on the reply, as if a
// request had been answered. `watch` reads its words, has `play` repeat games until one ends as
// asked, writes the reply as text inside withMyTeam and hands it to the client afterwards. It also
// leaves the game in `watched`, which `lineScore` reads, so `watch` must come before it.
// `clientAp` looks instead at the client's team, which `watch` replaces from the same reply.
constexpr int kRivalStrength = 58;
constexpr int kPrizeAp = 1500;
constexpr int kMaxTries = 100;
// A type of game that no mode plays, whose box score leads to the shop.
constexpr const char* kShopGame = "SHOP_GAME";

using Words = std::set<std::string>;

server::BoxScore watched;

server::Game play(server::World& world, const server::Team& me, const Words& words) {
    const server::Squad mine(world, me);
    const server::Squad theirs(world, server::makeComputerTeam(world, kRivalStrength));
    server::Entry home{mine, {}, {}};
    server::Entry away{theirs, {}, {}};
    server::SeasonRecords season;
    // Both sides point at the same records. They start empty, and the loop below adds the lines of
    // each game it rejects, so a game accepted at the first try is played with none.
    if (words.contains("season")) home.season = away.season = &season;
    if (words.contains("tactic")) home.tactic = server::offerTactics(world, mine).front();
    server::GameOptions options;
    if (words.contains("ladder")) options.type = server::GameType::Ladder;

    for (int i = 0; i < kMaxTries; ++i) {
        server::Game game = words.contains("away") ? server::playGame(world, away, home, options)
                                                   : server::playGame(world, home, away, options);
        const bool relieved = game.home.pitchers.size() > 1 || game.away.pitchers.size() > 1;
        // A draw is ruled out on its own, since a game that my team merely did not win would
        // otherwise pass for a lost one. The `!=` then asks for a win without "lose" and for a
        // defeat with it. A second pitcher on either side is enough for "relief".
        if (!game.isDraw() && game.isWonBy(me.id) != words.contains("lose") && (relieved || !words.contains("relief")))
            return game;
        server::addLines(season, game.home);
        server::addLines(season, game.away);
    }
    throw Failure("no game ends as asked");
}

// The team wins 1,500 AP at home against a computer team, and the box score leads to the main screen. Words:
// away, lose (which pays nothing), season, tactic, ladder, prizes (an item, a player and an achievement), toShop,
// relief (a pitcher is changed).
void watch(Session& session, Args& args) {
    Words words;
    while (!args.empty()) words.insert(args.word());

    std::string text;
    withMyTeam(session, [&](server::World& world, server::Team& me) {
        server::Game game = play(world, me, words);
        server::Aftermath aftermath;
        if (game.isWonBy(me.id)) aftermath.reward.ap = kPrizeAp;
        if (words.contains("prizes")) {
            aftermath.reward.items["UNIFORM_1"] = 1;
            aftermath.reward.players.emplace_back();
        }
        aftermath.deeds = false;
        // Booked before the reply is written, so that teamJson below describes the team as the
        // game left it.
        server::applyGame(world, game, me, aftermath);
        game.setOtherGames({{"솔개", "", "달빛", "", 5, 3}, {"바위", "", "번개", "", 0, 1}});
        if (words.contains("ladder")) {
            game.setPoints(me.id, 800, -12);
            game.setPoints(game.opponentOf(me.id), 790, 12);
        }

        server::Json result = server::gameResultJson(world, game, me.id);
        if (words.contains("prizes")) {
            result.set("completeAchvs", server::Json::parse(R"([{"title": "첫 승리", "lv": 1, "maxLv": 1, "ap": 0,
                "descr": "경기에서 이겼습니다", "recvBadge": false, "badgeCode": ""}])"));
        }
        // A ladder game keeps the type that gameResultJson gave it, so "toShop" has no effect
        // together with "ladder".
        if (!words.contains("ladder")) result.set("gameType", words.contains("toShop") ? kShopGame : "EXHIBITION");
        text = server::Json{{"gameResult", result}, {"team", server::teamJson(world, me)}}.dump();
        watched = game;
        GameContext::getInstance()->setGameTip(server::gameTip(world));
    });

    // The table outlives the command, so a second `watch` in the same run must not add the entry
    // again.
    if (!GameReturn::find(kShopGame)) {
        GameReturn::table().push_back({kShopGame, &GameApi::getShop, &ShopController::changeView});
    }
    const JSONNode reply = JSONNode::parse(text).value();
    GameContext::getInstance()->updateTeam(std::make_shared<Team>(reply["team"]), true);
    LiveLoadingController::changeView(reply);
}

// The cells of both rows are on screen, in order, as the server counted them in the game last watched.
void checkLineScore(Session&, Args&) {
    std::vector<std::string> shown;
    const Screen screen;
    for (const Screen::Text& text : screen.texts()) shown.push_back(text.text);
    for (const server::SideScore* side : {&watched.away, &watched.home}) {
        std::vector<std::string> cells;
        for (const int runs : side->innings) cells.push_back(std::to_string(runs));
        // The home row can be shorter, when the last half inning was not needed: 8 innings against
        // the visitors' 9 become 9 cells, the last one "-". This comes before the totals are
        // added, or they would be counted as innings.
        cells.resize(watched.away.innings.size(), "-");
        for (const int total : {side->runs, side->hits, side->errors, side->walks})
            cells.push_back(std::to_string(total));
        if (std::search(shown.begin(), shown.end(), cells.begin(), cells.end()) == shown.end()) {
            throw Failure(fmt::format("the row [{}] is not among [{}]", fmt::join(cells, " "), fmt::join(shown, " ")));
        }
    }
}

void checkClientAp(Session&, Args& args) {
    const int ap = GameContext::getInstance()->getTeam()->ap;
    if (ap != args.integer()) throw Failure(fmt::format("the client's team has {} AP", ap));
}

const Command kCommands[] = {
    {"watch", watch},
    {"lineScore", checkLineScore},
    {"clientAp", checkClientAp},
};

}  // namespace
}  // namespace dugout::drive
