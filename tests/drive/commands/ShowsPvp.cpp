// What the challenge's and the competition's screens show, against the server's records of each.

#include "server/pvp/Arenas.h"
#include "tests/drive/Command.h"
#include "tests/drive/commands/Shows.h"

namespace dugout::drive {
namespace {

using server::Competition;
using server::Team;

// Callers get a reference and need no null check: a team without a competition record ends in a
// Failure here, not in a note on the part.
const Competition& competitionOf(Check& check) {
    const auto* competition = check.world.find<Competition>(check.me.id);
    if (!competition) throw Failure("the team has not been to the competition");
    return *competition;
}

// By wins and then by fewer losses; a team without a game has no rank.
int competitionRank(Check& check, const Competition& entry) {
    // competitionMain turns this 0 into its text for no games, while competitionRankRow expects
    // the row to show the 0 itself.
    if (entry.games() == 0) return 0;
    int rank = 1;
    for (const Competition* other : check.world.all<Competition>({"season", entry.seasonNo})) {
        // Without this skip, an unplayed team (0 wins, 0 losses) would count as ahead of one with
        // 0 wins and 1 loss.
        if (other->games() == 0) continue;
        // Only strictly better records count, so the entry never counts itself and equal records
        // share a rank: 5-2, 5-2 and 5-3 in wins and losses rank 1, 1 and 3. Draws play no part.
        if (other->winCnt > entry.winCnt || (other->winCnt == entry.winCnt && other->loseCnt < entry.loseCnt)) ++rank;
    }
    return rank;
}

// The team's own panel: its rank and record, or that it has played no game yet.
void competitionMain(Check& check, const Part& part) {
    const Competition& own = competitionOf(check);
    const int rank = competitionRank(check, own);
    check.expect(part, {check.me.name,
                        rank == 0 ? "아직 경기가 없습니다"
                                  : fmt::format("{}위 · {}", rank, record(own.winCnt, own.drawCnt, own.loseCnt))});
}

void competitionRankRow(Check& check, const Part& part) {
    const Competition& own = competitionOf(check);
    for (const Competition* entry : check.world.all<Competition>({"season", own.seasonNo})) {
        const server::Team& team = server::teamOf(check.world, entry->id);
        // The row is matched to its record by the team name it shows; the first match in the
        // season decides the result.
        if (!part.shows(team.name)) continue;
        return check.expect(part, {std::to_string(competitionRank(check, *entry)), team.name,
                                   fmt::format("{} {} {}", entry->winCnt, entry->drawCnt, entry->loseCnt)});
    }
    check.note(part, "no team of the competition");
}

const server::Pvp& challengeOf(Check& check) {
    const auto* pvp = check.world.find<server::Pvp>(check.me.id);
    if (!pvp) throw Failure("the team has not been to the challenge");
    return *pvp;
}

// The challenge ranks by points.
int challengeRank(Check& check, const server::Pvp& pvp) {
    const std::vector<server::Pvp*> all = check.world.all<server::Pvp>({"season", pvp.seasonNo});
    // Ties share a rank here too: 30, 20, 20 and 10 points rank 1, 2, 2 and 4. Unlike in the
    // competition, a team without a game is ranked as well.
    return 1 + static_cast<int>(std::count_if(all.begin(), all.end(),
                                              [&](const server::Pvp* other) { return other->point > pvp.point; }));
}

void challengeMain(Check& check, const Part& part) {
    const server::Pvp& pvp = challengeOf(check);
    check.expect(part, {"우리 구단", check.me.name,
                        fmt::format("{}위 · {}점 · {}", challengeRank(check, pvp), pvp.point,
                                    record(pvp.winCnt, pvp.drawCnt, pvp.loseCnt))});
}

void challengeRankRow(Check& check, const Part& part) {
    const server::Pvp& mine = challengeOf(check);
    for (const server::Pvp* pvp : check.world.all<server::Pvp>({"season", mine.seasonNo})) {
        const Team& team = server::teamOf(check.world, pvp->id);
        if (!part.shows(team.name)) continue;
        return check.expect(
            part, {std::to_string(challengeRank(check, *pvp)), team.name,
                   fmt::format("{} {} {}", pvp->winCnt, pvp->drawCnt, pvp->loseCnt), std::to_string(pvp->point)});
    }
    check.note(part, "no team of the challenge");
}

// The competition's screen shows its own recent games in the same rows.
const server::Arena& recentGamesOf(Check& check) {
    // Both screens use the same row part, so the presence of the competition's main panel tells
    // which record the games come from.
    if (check.partsOf("competitionMain").empty()) return challengeOf(check);
    const auto* competition = check.world.find<server::Competition>(check.me.id);
    if (!competition) throw Failure("the team has not been to the competition");
    return *competition;
}

void challengeRecentGame(Check& check, const Part& part) {
    for (const server::PvpRecentGame& game : recentGamesOf(check).recentGames) {
        // Any status other than WIN or DRAW reads as a loss.
        const std::string result = game.winStatus == "WIN" ? "승" : game.winStatus == "DRAW" ? "무" : "패";
        const Texts wanted{game.date, game.otherTeamName, fmt::format("{}:{}", game.homeScore, game.awayScore), result};
        // The four texts must stand next to each other in this order, but the row may hold others
        // around them. Any recent game may match, so the order of the rows is not checked.
        if (std::search(part.texts.begin(), part.texts.end(), wanted.begin(), wanted.end()) != part.texts.end()) return;
    }
    check.note(part, fmt::format("[{}] is none of the recent games", fmt::join(part.texts, " ")));
}

// recentGamesOf also looks for "competitionMain" by name; if the key changes only here, the
// competition's recent games are compared with the challenge's.
const Readings kReadings{
    {"challengeMain", challengeMain},
    {"challengeRankSlot", challengeRankRow},
    {"challengeRecentGameSlot", challengeRecentGame},
    {"competitionMain", competitionMain},
    {"competitionRankSlot", competitionRankRow},
};

}  // namespace
}  // namespace dugout::drive
