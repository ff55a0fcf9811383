// What the box score shows, against the games that the server played in this process.

#include <map>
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

// The box scores of the games that the server played in this process, the latest last, with the names and roles of
// their players as the server sent them.
struct PlayedGame {
    int homeId = 0, awayId = 0;
    server::SideScore home, away;
    // By player id: "`09 한도윤", and a pitcher's "SP", "CP" or "RP".
    std::map<int, std::string> names, roles;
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
    PlayedGame kept{game.homeId, game.awayId, game.home, game.away, {}, {}};
    for (const std::string side : {"home", "away"}) {
        if (game.sheet.isNull()) break;
        const int cpId = game.sheet[side + "CpId"].asInt();
        for (const server::Json& player : game.sheet[side + "Players"].items()) {
            const int id = player["playerId"].asInt();
            const bool season = player["playerType"].asString() == "S";
            kept.names[id] = fmt::format("`{:02}{} {}", player["year"].asInt() % 100,
                                         season ? player["seasonCode"].asString() : "", player["name"].asString());
            kept.roles[id] = player["pitPos"].asString() == "SP" ? "SP" : id == cpId ? "CP" : "RP";
        }
    }
    played.push_back(std::move(kept));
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

// A team's page of player records: its batters' or its pitchers' rows, in order, as the server counted them in the
// latest game between the teams of the line score. The rows on screen are a run of them, all when they fit.
void playerRecords(Check& check, const Part& part) {
    constexpr size_t kRowsShown = 9;
    const std::string& teamName = part.texts.front();
    const auto shownBefore = [&](const std::string& first, const std::string& second) {
        const Texts& texts = check.screen.texts;
        const auto found = std::find(texts.begin(), texts.end(), first);
        return found != texts.end() && std::find(found + 1, texts.end(), second) != texts.end();
    };
    std::optional<PlayedGame> game;
    bool home = false;
    {
        const std::lock_guard lock(playedLock);
        for (auto each = played.rbegin(); each != played.rend() && !game; ++each) {
            const std::string& homeName = server::teamOf(check.world, each->homeId).name;
            const std::string& awayName = server::teamOf(check.world, each->awayId).name;
            if ((teamName == homeName || teamName == awayName) && shownBefore(awayName, homeName)) {
                game = *each;
                home = teamName == homeName;
            }
        }
    }
    if (!game) {
        bool person = false;
        for (const Team* team : check.world.all<Team>({"name", teamName})) person = person || !team->computer;
        const std::lock_guard lock(playedLock);
        if (person && !played.empty()) check.note(part, fmt::format("no game of {} was played", teamName));
        return;
    }
    const server::SideScore& side = home ? game->home : game->away;
    const Texts batting{"타순", "타자", "타수", "득점", "안타", "타점", "사사구", "삼진"};
    const Texts pitching{"보직", "투수", "이닝", "피안타", "실점", "사사구", "삼진", "피홈런"};
    Texts wanted;
    auto header = std::search(part.texts.begin(), part.texts.end(), batting.begin(), batting.end());
    if (header != part.texts.end()) {
        int order = 0;
        for (const server::PlayerLine& line : side.batters) {
            const server::PlayerRecord& r = line.record;
            wanted.insert(wanted.end(), {std::to_string(++order), game->names[line.playerId], std::to_string(r.batAb),
                                         std::to_string(r.batR), std::to_string(r.batHit), std::to_string(r.batRbi),
                                         std::to_string(r.batBb), std::to_string(r.batSo)});
        }
    } else if (header = std::search(part.texts.begin(), part.texts.end(), pitching.begin(), pitching.end());
               header != part.texts.end()) {
        for (const server::PlayerLine& line : side.pitchers) {
            const server::PlayerRecord& r = line.record;
            wanted.insert(wanted.end(), {game->roles[line.playerId], game->names[line.playerId], innings(r.pitIp),
                                         std::to_string(r.pitHit), std::to_string(r.pitR), std::to_string(r.pitBb),
                                         std::to_string(r.pitK), std::to_string(r.pitHr)});
        }
    } else {
        return check.note(part, "neither the batters' nor the pitchers' table");
    }
    // The rows that the list shows follow its header, whole, eight cells each.
    const Texts shown(header + static_cast<std::ptrdiff_t>(batting.size()), part.texts.end());
    const size_t cells = batting.size();
    bool run = shown.size() % cells == 0 && shown.size() >= std::min(wanted.size(), kRowsShown * cells);
    if (run) {
        run = false;
        for (size_t from = 0; from + shown.size() <= wanted.size() && !run; from += cells)
            run = std::equal(shown.begin(), shown.end(), wanted.begin() + static_cast<std::ptrdiff_t>(from));
    }
    if (!run)
        check.note(part,
                   fmt::format("the rows [{}] are not a run of [{}]", fmt::join(shown, " "), fmt::join(wanted, " ")));
}

const Readings kReadings{
    {"gameResultLayer", boxScore},
    {"gameResultPlayer", playerRecords},
};

}  // namespace
}  // namespace dugout::drive
