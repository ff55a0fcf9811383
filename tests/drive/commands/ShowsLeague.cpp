// Where the league's schedule stands when it opens, against the round that the server plays next.

#include "server/league/Season.h"
#include "tests/drive/Command.h"
#include "tests/drive/commands/Shows.h"

namespace dugout::drive {
namespace {

// The schedule's tiles in a row.
constexpr int kScheduleColumns = 5;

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
    const int current = season->isRegular() ? std::min(season->roundsPlayed + 1, season->rounds()) : season->rounds();
    std::vector<int> rounds{current};
    if (current > kScheduleColumns) rounds.push_back(current - kScheduleColumns);
    for (const int round : rounds) {
        const Part* tile = gameTile(check, round);
        if (!tile || !whollyShown(tile->node))
            check.note(part, fmt::format("game {} is not in full view, with game {} to come", round, current));
    }
}

const Readings kReadings{
    {"leagueSchedule", scheduleScroll},
    {"leagueOtherSchedule", scheduleScroll},
};

}  // namespace
}  // namespace dugout::drive
