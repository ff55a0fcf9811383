// What the competition's main screen shows, against the server's records of the competition.

#include "server/pvp/Arenas.h"
#include "tests/drive/Command.h"
#include "tests/drive/commands/Shows.h"

namespace dugout::drive {
namespace {

using server::Competition;

const Competition& competitionOf(Check& check) {
    const auto* competition = check.world.find<Competition>(check.me.id);
    if (!competition) throw Failure("the team has not been to the competition");
    return *competition;
}

// By wins and then by fewer losses; a team without a game has no rank.
int competitionRank(Check& check, const Competition& entry) {
    if (entry.games() == 0) return 0;
    int rank = 1;
    for (const Competition* other : check.world.all<Competition>({"season", entry.seasonNo})) {
        if (other->games() == 0) continue;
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
        if (!part.shows(team.name)) continue;
        return check.expect(part, {std::to_string(competitionRank(check, *entry)), team.name,
                                   fmt::format("{} {} {}", entry->winCnt, entry->drawCnt, entry->loseCnt)});
    }
    check.note(part, "no team of the competition");
}

const Readings kReadings{
    {"competitionMain", competitionMain},
    {"competitionRankSlot", competitionRankRow},
};

}  // namespace
}  // namespace dugout::drive
