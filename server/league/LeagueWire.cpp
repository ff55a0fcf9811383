/*
 * Builds the JSON records of the league from a season and from the teams, rosters, careers and
 * tuning held in the world. Larger records are put together from smaller ones, such as a team's or
 * a standing's, with fields added that depend on the season, like a team's number or its previous
 * rank. While the season has no series, leagueJson and nextGameJson describe the regular season,
 * and afterwards the series at seriesIndex(). nextGameJson needs a game of the player's that is
 * ready to be played.
 */
#include "server/league/LeagueWire.h"

#include <algorithm>

#include <fmt/format.h>

#include "server/base/World.h"
#include "server/league/LeagueTuning.h"
#include "server/rules/Squad.h"
#include "server/rules/Wire.h"

namespace server {
namespace {

// at() throws if nextSpNo lies outside the rotation, so code that shortens spIds must also bring
// nextSpNo back into range.
Json starterJson(World& world, const Team& team) {
    const Lineup& lineup = rosterOf(world, team).lineup;
    return playerJson(world, team, lineup.spIds.at(lineup.nextSpNo));
}

}  // namespace

Json leagueJson(World& world, const Season& season, std::string_view status) {
    std::string_view mode = "PR";
    int played = season.roundsPlayed, rounds = season.rounds();
    if (!season.isRegular()) {
        const std::vector<Fixture>& games = season.series[season.seriesIndex()].games;
        mode = Series::kNames.at(season.seriesIndex());
        // Counts within the current series alone: in a series of five with two games finished, the
        // record gets nextRoundNo 3 and maxRoundNo 5.
        played = static_cast<int>(std::count_if(games.begin(), games.end(), std::mem_fn(&Fixture::isFinished)));
        rounds = static_cast<int>(games.size());
    }
    return {{"leagueId", season.no}, {"ownTeamId", season.id},
            {"grade", season.grade}, {"gradeName", gradeName(world, season.grade)},
            {"leagueMode", mode},    {"nextRoundNo", played + 1},
            {"maxRoundNo", rounds},  {"status", status}};
}

Json leagueTeamsJson(World& world, const Season& season, const std::vector<Standing>& table,
                     const std::vector<Standing>& before) {
    return Json::array(table, [&](const Standing& standing) {
        const Team& team = teamOf(world, standing.teamId);
        // The number comes from teamIds, whose order is settled when the season is created, and
        // not from the place in the table. The team at index 0 is number 1.
        const auto place = std::find(season.teamIds.begin(), season.teamIds.end(), team.id);
        return simpleTeamJson(team).merge(standing).merge(
            {{"no", place - season.teamIds.begin() + 1},
             {"prevRank", standingOf(before, team.id).rank},
             // A computer team never changes, which saves rating its players for every table.
             {"overall", team.computer ? team.highOverall : Squad(world, team).overall()},
             {"ownTeam", team.id == season.id},
             {"winScore", standing.winScore()},
             {"contChampCnt", world.of<Career>(team.id).contChampCnt}});
    });
}

Json leagueTeamsJson(World& world, const Season& season, bool seedsOnly) {
    std::vector<Standing> table = season.table();
    // The first four rows are the seeds, the same places that drawUpPostSeason takes. The
    // shortened table is also passed as the earlier one, so prevRank equals the present rank.
    if (seedsOnly) table.resize(Season::kSeeds);
    return leagueTeamsJson(world, season, table, table);
}

Json seriesJson(const Season& season) {
    Json games = Json::object();
    for (std::size_t i = 0; i < season.series.size(); ++i) games.append(Series::kNames.at(i), season.series[i].games);
    return games;
}

Json nextGameJson(World& world, const Season& season) {
    const Fixture& game = season.nextGame();
    const Team& home = teamOf(world, game.homeTeamId);
    const Team& away = teamOf(world, game.awayTeamId);
    // Only the regular season's games count in this table, so during the post-season the ranks are
    // still the seeds.
    const std::vector<Standing> table = season.table();
    Json info{{"homeTeam", simpleTeamJson(home)},
              {"awayTeam", simpleTeamJson(away)},
              {"homeRank", standingOf(table, home.id).rank},
              {"awayRank", standingOf(table, away.id).rank},
              {"homePitcherWrapper", starterJson(world, home)},
              {"awayPitcherWrapper", starterJson(world, away)}};
    if (!season.isRegular()) info.set("games", season.series[season.seriesIndex()].games);
    return info;
}

Json gradeJson(World& world, int grade) {
    const LeagueTuning& tuning = world.tuning<LeagueTuning>();
    // With 10 teams and 3 legs the second line gives 9 * 3 = 27 games.
    std::vector<std::string> lines{
        tuning.grade(grade).descr,
        fmt::format("정규 시즌 {}경기 · 상위 {}팀 포스트시즌 진출", (tuning.teams - 1) * tuning.legs, Season::kSeeds)};
    std::vector<std::string> moves;
    // The top grade has nowhere to rise to and grade 1 nowhere to fall to, which matches the clamp
    // in outcomeOf, so such a grade leaves out that half of the line.
    if (grade < topGrade(world)) moves.push_back(fmt::format("최종 {}위까지 승격", tuning.promotedRanks));
    if (grade > 1) moves.push_back(fmt::format("하위 {}팀 강등", tuning.relegatedRanks));
    lines.push_back(fmt::to_string(fmt::join(moves, " · ")));
    return {{"grade", grade},
            {"gradeName", gradeName(world, grade)},
            {"leagueDescr", fmt::to_string(fmt::join(lines, kLineBreak))}};
}

Json createInfoJson(World& world, Team& me, const Season& season) {
    return {{"team", teamJson(world, me)},
            {"gradeInfo", gradeJson(world, season.grade)},
            {"records", world.of<Career>(me.id).past},
            {"penalty", season.penalty}};
}

Json giveupItemJson(World& world, const Season& season) {
    const int ap = world.tuning<LeagueTuning>().grade(season.grade).giveupAp;
    if (ap == 0) return nullptr;
    return {{"itemId", 0},         {"itemAttrCode", "LEAGUE_GIVEUP"},
            {"name", "시즌 포기"}, {"descr", ""},
            {"imgPath", ""},       {"cnt", 1},
            {"paymentType", "AP"}, {"ap", ap},
            {"cash", 0},           {"hit", false},
            {"buyable", true},     {"gradeName", ""},
            {"bonus", false}};
}

}  // namespace server
