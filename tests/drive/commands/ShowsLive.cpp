// What the box score shows, against the games that the server played in this process.

#include <mutex>
#include <optional>

#include "server/base/Listen.h"
#include "server/live/Games.h"
#include "tests/drive/Command.h"
#include "tests/drive/commands/Shows.h"

namespace dugout::drive {
namespace {

using server::Team;
using server::World;

// The line scores of the games that the server played in this process, the latest last.
struct PlayedGame {
    int homeId = 0, awayId = 0;
    server::SideScore home, away;
};

constexpr size_t kGamesKept = 64;
std::mutex playedLock;
std::vector<PlayedGame> played;

// Heard once for each team that a game counts for.
void keepGame(World&, const server::GamePlayed& event) {
    const std::lock_guard lock(playedLock);
    const server::Game& game = event.game;
    if (!played.empty() && played.back().homeId == game.homeId && played.back().awayId == game.awayId &&
        played.back().home.innings == game.home.innings && played.back().away.innings == game.away.innings)
        return;
    played.push_back({game.homeId, game.awayId, game.home, game.away});
    if (played.size() > kGamesKept) played.erase(played.begin());
}

const server::Listen<server::GamePlayed> kGames{keepGame};

// The score of either side, in digits, and the line score with its totals, of the latest game between the two teams
// on screen. The server publishes no game between two computer-run teams, and after a restart this process has seen
// none played: such a box score is not compared.
void boxScore(Check& check, const Part& part) {
    // The names follow their labels; the ticker of the other games shows more.
    const auto after = [&](const std::string& label) {
        const auto found = std::find(part.texts.begin(), part.texts.end(), label);
        return found != part.texts.end() && found + 1 != part.texts.end() ? *(found + 1) : std::string();
    };
    std::optional<PlayedGame> game;
    {
        const std::lock_guard lock(playedLock);
        for (auto each = played.rbegin(); each != played.rend() && !game; ++each) {
            if (after("홈") == server::teamOf(check.world, each->homeId).name &&
                after("원정") == server::teamOf(check.world, each->awayId).name)
                game = *each;
        }
    }
    if (!game) {
        bool person = false;
        for (const std::string& name : {after("원정"), after("홈")}) {
            for (const Team* team : check.world.all<Team>({"name", name})) person = person || !team->computer;
        }
        const std::lock_guard lock(playedLock);
        if (person && !played.empty())
            check.note(part, fmt::format("no game of {} at {} was played", after("원정"), after("홈")));
        return;
    }
    const std::string& homeName = server::teamOf(check.world, game->homeId).name;
    const std::string& awayName = server::teamOf(check.world, game->awayId).name;
    const auto digits = [](int runs) {
        Texts each;
        for (const char digit : std::to_string(runs)) each.emplace_back(1, digit);
        return each;
    };
    Texts away{"선수 기록"}, home{"선수 기록"};
    for (const std::string& digit : digits(game->away.runs)) away.push_back(digit);
    for (const std::string& digit : digits(game->home.runs)) home.push_back(digit);
    away.insert(away.end(), {"홈", homeName});
    check.expect(part, {"원정", awayName});
    check.expect(part, away);
    check.expect(part, home);
    for (const auto& [name, side] : {std::pair{awayName, &game->away}, std::pair{homeName, &game->home}}) {
        Texts cells{name};
        for (const int runs : side->innings) cells.push_back(std::to_string(runs));
        cells.resize(game->away.innings.size() + 1, "-");
        for (const int total : {side->runs, side->hits, side->errors, side->walks})
            cells.push_back(std::to_string(total));
        check.expect(part, cells);
    }
}

const Readings kReadings{
    {"gameResultLayer", boxScore},
};

}  // namespace
}  // namespace dugout::drive
