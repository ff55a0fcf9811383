// What the ladder's main screen and boards show, against the server's entrants and past winners.

#include "server/ladder/Ladder.h"
#include "tests/drive/Command.h"
#include "tests/drive/commands/Shows.h"

namespace dugout::drive {
namespace {

using server::Team;

// Several teams may bear the same name, so each team found under a text is tried until one has a
// ladder entrant whose seasonNo is not 0. Matching the name alone could settle on a team that has
// no place in the ladder.
server::LadderEntrant* entrantShown(Check& check, const Part& part) {
    for (const std::string& text : part.texts) {
        for (Team* team : check.world.all<Team>({"name", text})) {
            if (auto* entrant = check.world.find<server::LadderEntrant>(team->id); entrant && entrant->seasonNo != 0)
                return entrant;
        }
    }
    return nullptr;
}

void ladderMain(Check& check, const Part& part) {
    const server::LadderEntrant* entrant = check.world.find<server::LadderEntrant>(check.me.id);
    if (!entrant) return check.note(part, "the team is not in the ladder");
    // While prizeSeasonNo is set, the screen is expected to show the stored prizeRank; otherwise
    // the rank is computed live. mainSummaries makes the same choice for its tile, so the two
    // should change together.
    const bool prize = entrant->prizeSeasonNo != 0;
    check.expect(
        part, {"순위", fmt::format("{}위", prize ? entrant->prizeRank : server::rankOf(check.world, *entrant)), "점수",
               withCommas(entrant->point), "전적", record(entrant->winCnt, entrant->drawCnt, entrant->loseCnt)});
}

// A row of the table: the rank, the name and the points, with the record between them where `full`.
void ladderRow(Check& check, const Part& part, bool full) {
    const server::LadderEntrant* entrant = entrantShown(check, part);
    if (!entrant) return check.note(part, "no team of the ladder");
    // Rank 3 with 1250 points and a record of 10, 2 and 4 gives "3", the name, "10", "2", "4",
    // "1,250점" where `full`, and the same without the three counts otherwise. The rank is the live
    // one here, even for a team with a prize pending.
    Texts wanted{std::to_string(server::rankOf(check.world, *entrant)), server::teamOf(check.world, entrant->id).name};
    if (full) {
        for (const int count : {entrant->winCnt, entrant->drawCnt, entrant->loseCnt})
            wanted.push_back(std::to_string(count));
    }
    wanted.push_back(withCommas(entrant->point) + "점");
    check.expect(part, wanted);
}

// Today's gain; the order of the board is not checked.
void ladderJumpRow(Check& check, const Part& part) {
    const server::LadderEntrant* entrant = entrantShown(check, part);
    if (!entrant) return check.note(part, "no team of the ladder");
    check.expect(part, {server::teamOf(check.world, entrant->id).name, fmt::format("{}경기", entrant->todayGames),
                        fmt::format("+{}", entrant->todayDelta), withCommas(entrant->point) + "점"});
}

void ladderWinnerRow(Check& check, const Part& part) {
    // Gives 0 when no text has the form "12시즌"; unless a winner is stored under season 0, the row
    // then ends in the note.
    const int season = part.numberBefore("시즌");
    const auto* honours = check.world.find<server::LadderHonours>(0);
    // Without honours the loop runs over an empty container, so that case also reaches the note.
    // The conditional yields a temporary, which the range-for keeps alive until the loop ends.
    for (const auto& [group, winners] : honours ? honours->winners : decltype(honours->winners){}) {
        for (const server::LadderWinner& winner : winners) {
            // The groups are searched in turn because the group is not read from the row; season
            // and team name together pick the winner.
            if (winner.seasonNo != season || !part.shows(winner.teamName)) continue;
            return check.expect(part, {fmt::format("{}시즌", season), winner.teamName, std::to_string(winner.winCnt),
                                       std::to_string(winner.drawCnt), std::to_string(winner.loseCnt),
                                       withCommas(winner.point) + "점"});
        }
    }
    check.note(part, "no winner of that season");
}

const Readings kReadings{
    {"ladderMain", ladderMain},
    {"ladderMainTop10Slot", [](Check& check, const Part& part) { ladderRow(check, part, false); }},
    {"ladderLeaderboardSlot", [](Check& check, const Part& part) { ladderRow(check, part, true); }},
    {"ladderLeaderboardSlot_Jump", ladderJumpRow},
    {"ladderLeaderboardSlot_Champ", ladderWinnerRow},
};

}  // namespace
}  // namespace dugout::drive
