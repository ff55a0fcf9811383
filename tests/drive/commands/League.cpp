// Prepared states of the league, and checks of its screens whatever the games' results.

#include "model/league/League.h"

#include <algorithm>

#include <fmt/format.h>

#include "node/league/LeagueStandingSlot.h"
#include "server/league/LeagueTuning.h"
#include "server/league/Season.h"
#include "server/rules/Roster.h"
#include "server/rules/TeamMaker.h"
#include "tests/drive/Screen.h"
#include "tests/drive/commands/Given.h"

namespace dugout::drive {
namespace {

using server::Season;
using server::SeasonStage;
using server::Team;
using server::World;

// "given leagueGames N": the player's next N games have been played and watched, in a season begun if need be.
void playGames(Session& session, Args& args) {
    const int count = args.integer();
    changeMyTeam(session, [&](World& world, Team& team) {
        Season& season = world.of<Season>(team.id);
        if (season.stage == SeasonStage::None) {
            createSeason(world, team, season);
            proceed(world, team, season);
        }
        for (int played = 0; played < count; ++played) {
            if (season.stage != SeasonStage::Ready) throw Failure("there is no game to play");
            playNextGame(world, team, season);
        }
        season.unseen.reset();
        season.readyAt = 0;
        season.feedsDue = false;
        for (server::Player& player : rosterOf(world, team).players) player.injuryState = 0;
    });
}

// "given leagueLegs N": from the next season on, each pair of the league meets N times, for a longer schedule.
void setLegs(Session& session, Args& args) {
    const int legs = args.integer();
    if (legs < 1) throw Failure("a league needs a leg");
    withMyTeam(session, [&](World& world, Team&) {
        server::LeagueTuning tuning = world.tuning<server::LeagueTuning>();
        tuning.legs = legs;
        world.setTuning(tuning);
    });
}

// "given strength N": the players of a computer team that strong.
void replaceRoster(Session& session, Args& args) {
    const int strength = args.integer();
    changeMyTeam(session, [&](World& world, Team& team) {
        server::Roster copy = rosterOf(world, makeComputerTeam(world, strength));
        copy.id = team.id;
        rosterOf(world, team) = copy;
    });
}

void setGrade(Session& session, Args& args) {
    const int grade = args.integer();
    changeMyTeam(session, [&](World&, Team& team) { team.grade = grade; });
}

// "given starter RESTING INJURED": the games for which the next starting pitcher is either.
void setStarter(Session& session, Args& args) {
    const int resting = args.integer();
    const int injured = args.integer();
    changeMyTeam(session, [&](World& world, Team& team) {
        server::Roster& roster = rosterOf(world, team);
        server::Player& starter = roster.player(roster.lineup.spIds.at(roster.lineup.nextSpNo));
        starter.spState = resting;
        starter.injuryState = injured;
    });
}

// The rows stand, and are numbered, as the server ranks the teams.
void expectStandings(Session& session, Args&) {
    std::vector<server::Standing> table;
    withMyTeam(session, [&](World& world, Team& team) { table = world.of<Season>(team.id).table(); });
    std::vector<Screen::Button> rows = Screen().buttons();
    std::erase_if(rows, [](const Screen::Button& row) { return !dynamic_cast<LeagueStandingSlot*>(row.node); });
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.point.y > b.point.y; });
    const bool same = std::equal(rows.begin(), rows.end(), table.begin(), table.end(),
                                 [](const Screen::Button& row, const server::Standing& standing) {
                                     const LeagueTeam& team = *static_cast<LeagueStandingSlot*>(row.node)->getTeam();
                                     return team.teamId == standing.teamId && team.prevRank == standing.rank;
                                 });
    if (!same) throw Failure("the table is not the server's");
}

// The results on a schedule's slots are those of the team whose record heads it.
void expectScheduleResults(Session& session, Args&) {
    session.settle();
    const Screen screen;
    const auto count = [&](const char* result) {
        return std::count_if(screen.texts().begin(), screen.texts().end(),
                             [&](const auto& shown) { return shown.text == result; });
    };
    const std::string record = fmt::format("{}승 {}무 {}패", count("승"), count("무"), count("패"));
    if (!screen.showsText(record)) throw Failure("the slots add up to " + record);
}

const Command kCommands[] = {
    {"expectStandings", expectStandings}, {"expectScheduleResults", expectScheduleResults},
    {"given leagueGames", playGames},     {"given leagueLegs", setLegs},
    {"given strength", replaceRoster},    {"given grade", setGrade},
    {"given starter", setStarter},
};

}  // namespace
}  // namespace dugout::drive
