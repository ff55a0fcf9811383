// What the league's table, post-season games and schedules show, against the server's season of the team, and where a
// schedule stands when it opens, against the round that the server plays next.

#include <optional>

#include "server/league/Season.h"
#include "tests/drive/Command.h"
#include "tests/drive/commands/Shows.h"

namespace dugout::drive {
namespace {

using server::Team;

// The schedule's tiles in a row.
constexpr int kScheduleColumns = 5;

// The wanted round may be on a played, current or coming tile, so the three definitions are
// searched in turn. A tile with no text on screen was never collected, so null can also mean that
// the game is scrolled out of view. The pointer refers into the parts that the check was given.
const Part* gameTile(Check& check, int round) {
    for (const char* name : {"leagueScheduleSlot_prev", "leagueScheduleSlot_curr", "leagueScheduleSlot_next"}) {
        for (const Part& part : check.partsOf(name)) {
            if (part.numberBefore("경기") == round) return &part;
        }
    }
    return nullptr;
}

// The round to come stands in full on the screen, and so does the played one a row above it; in the post-season,
// the last round.
void scheduleScroll(Check& check, const Part& part) {
    const server::Season* season = check.world.find<server::Season>(check.me.id);
    if (!season || season->stage == server::SeasonStage::None) return check.note(part, "the team plays no league");
    // With 12 of 30 rounds played, the round to come is 13. When all 30 are played the sum would
    // be 31, which has no tile, so it is capped at 30.
    const int current = season->isRegular() ? std::min(season->roundsPlayed + 1, season->rounds()) : season->rounds();
    std::vector<int> rounds{current};
    // The tile straight above is one full row earlier: for round 13 it is round 8. Rounds 1 to 5
    // fill the first row and have nothing above them.
    if (current > kScheduleColumns) rounds.push_back(current - kScheduleColumns);
    for (const int round : rounds) {
        const Part* tile = gameTile(check, round);
        // A tile cut off by a clipping ancestor fails just as a tile that was not found does. Each
        // round is noted separately, so one pass can report both.
        if (!tile || !whollyShown(tile->node))
            check.note(part, fmt::format("game {} is not in full view, with game {} to come", round, current));
    }
}

// For readings that cannot go on without a season: it throws, which stops the whole check, while
// scheduleScroll notes the same condition and lets the other readings run.
const server::Season& seasonOf(Check& check) {
    const server::Season* season = check.world.find<server::Season>(check.me.id);
    if (!season || season->stage == server::SeasonStage::None) throw Failure("the team plays no league");
    return *season;
}

void leagueStanding(Check& check, const Part& part) {
    const server::Season& season = seasonOf(check);
    // Once there is a champion the final table replaces the running one, as in mainSummaries.
    const std::vector<server::Standing> table = season.championId() != 0 ? season.finalTable() : season.table();
    const Team* team = check.teamShown(part, season.teamIds);
    if (!team) return check.note(part, "no team of the league");
    const server::Standing& standing = server::standingOf(table, team->id);
    // Draws are left out of the winning rate: 10 wins, 2 draws and 5 losses give 10 / 15, shown as
    // "0.667". A team with no decided game shows "0.000" and avoids a division by zero.
    const int decided = standing.winCnt + standing.loseCnt;
    // The last text is the distance from the table's first row in winScore, printed by behind: 3
    // becomes "3" and 2.5 becomes "2.5".
    check.expect(part, {std::to_string(standing.rank), team->name, std::to_string(standing.winCnt),
                        std::to_string(standing.drawCnt), std::to_string(standing.loseCnt),
                        fmt::format("{:.3f}", decided > 0 ? static_cast<double>(standing.winCnt) / decided : 0.0),
                        behind(table.front().winScore() - standing.winScore())});
}

// A finished game of the post-season's running series.
void postSeasonGame(Check& check, const Part& part) {
    const server::Season& season = seasonOf(check);
    if (season.isRegular()) return check.note(part, "the season has no post-season");
    // The series index is taken after the regular season has been ruled out.
    const server::Series& series = season.series[season.seriesIndex()];
    const int round = part.numberBefore("차전");
    const auto game = std::find_if(series.games.begin(), series.games.end(),
                                   [&](const server::Fixture& fixture) { return fixture.roundNo == round; });
    if (game == series.games.end()) return check.note(part, "no such game in the series");
    // A game without a winner counts for the series' host, so a tie reads "승" if the host is this
    // team and "패" if not.
    const int winner = game->winnerId() != 0 ? game->winnerId() : series.hostId;
    // The away side comes first in both names and scores: 3 away and 5 at home read "3", ":", "5".
    // The result is from the own team's side; season.id serves as the team's id here, as the
    // season is stored under it.
    check.expect(part, {fmt::format("{}차전", round), server::teamOf(check.world, game->awayTeamId).name,
                        server::teamOf(check.world, game->homeTeamId).name, std::to_string(game->awayScore), ":",
                        std::to_string(game->homeScore), winner == season.id ? "승" : "패"});
}

// The team of the schedule on screen, which its title names.
const Team* scheduleTeam(Check& check, const server::Season& season) {
    for (const int id : season.teamIds) {
        const Team& team = server::teamOf(check.world, id);
        // The title lies outside the tiles, so the whole screen is searched, and the text must be
        // the team's name followed by exactly " 경기 일정". This lets the same readings serve the
        // team's own schedule and another team's.
        if (check.screen.shows(team.name + " 경기 일정")) return &team;
    }
    return nullptr;
}

void leagueSchedule(Check& check, const Part& part) {
    const server::Season& season = seasonOf(check);
    const Team* team = scheduleTeam(check, season);
    if (!team) return check.note(part, "the title names no team of the league");
    const std::vector<server::Standing> table = season.table();
    const server::Standing& standing = server::standingOf(table, team->id);
    // Grade and record form a single text, so a difference in either one fails the whole
    // comparison.
    check.expect(part, {fmt::format("{} · {}", server::gradeName(check.world, season.grade),
                                    record(standing.winCnt, standing.drawCnt, standing.loseCnt))});
}

// A game of the schedule, from the side of the schedule's team; `state` is what a game to come shows.
void leagueScheduleGame(Check& check, const Part& part, const std::optional<std::string>& state) {
    const server::Season& season = seasonOf(check);
    const Team* team = scheduleTeam(check, season);
    if (!team) return check.note(part, "the title names no team of the league");
    const int round = part.numberBefore("경기");
    // The round alone does not identify a game, since other teams of the league play in it too;
    // the schedule's team has to be one of the two sides.
    const auto game = std::find_if(season.games.begin(), season.games.end(), [&](const server::Fixture& fixture) {
        return fixture.roundNo == round && fixture.involves(team->id);
    });
    if (game == season.games.end()) return check.note(part, fmt::format("no game {} of {}", round, team->name));
    const bool home = game->homeTeamId == team->id;
    Texts wanted{fmt::format("{}경기", round), home ? "홈" : "원정",
                 server::teamOf(check.world, home ? game->awayTeamId : game->homeTeamId).name};
    if (state) {
        // The comparison goes on after this note, so a played game on a coming tile can be
        // reported here and again for its texts.
        if (game->isFinished()) check.note(part, fmt::format("game {} has been played", round));
        wanted.push_back(*state);
    } else {
        // Here a winner id of 0 is a draw, unlike in postSeasonGame, where it goes to the host.
        const int winner = game->winnerId();
        wanted.push_back(winner == 0 ? "무" : winner == team->id ? "승" : "패");
        // The schedule's team has its score first: an away team that lost 3 to 5 shows "3 : 5",
        // whichever side was at home.
        wanted.push_back(home ? fmt::format("{} : {}", game->homeScore, game->awayScore)
                              : fmt::format("{} : {}", game->awayScore, game->homeScore));
    }
    check.expect(part, wanted);
}

// The schedule views are listed twice, once for the header text and once for the scroll position;
// both readings run on each such part. The empty state passed for the played tiles makes
// leagueScheduleGame expect a result and a score.
const Readings kReadings{
    {"leagueStandingSlot", leagueStanding},
    {"postSeasonGameSlot_finished", postSeasonGame},
    {"leagueSchedule", leagueSchedule},
    {"leagueOtherSchedule", leagueSchedule},
    {"leagueScheduleSlot_prev", [](Check& check, const Part& part) { leagueScheduleGame(check, part, {}); }},
    {"leagueScheduleSlot_curr", [](Check& check, const Part& part) { leagueScheduleGame(check, part, "다음 경기"); }},
    {"leagueScheduleSlot_next", [](Check& check, const Part& part) { leagueScheduleGame(check, part, "경기 예정"); }},
    {"leagueSchedule", scheduleScroll},
    {"leagueOtherSchedule", scheduleScroll},
};

}  // namespace
}  // namespace dugout::drive
