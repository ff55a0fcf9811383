#pragma once

#include "server/rules/Player.h"
#include "server/rules/Reward.h"
#include "server/rules/Squad.h"
#include "server/rules/Wallet.h"
#include "server/rules/WireGames.h"

// The knockout that runs one after another: applications from the moment the last one is over, then one round each
// `roundPeriod`, then rewards. Whatever teams are missing when round 1 begins are made up by the computer; one that no
// team has a place in when round 1 begins is not played, and one whose rewards have been collected by the team that
// looks in is over: what others have not collected goes to their gift boxes.
namespace server {

struct CupPrize {
    std::string rank;
    Reward reward;
    FIELDS(rank, reward)
};

/// What the manager may buy for the next game in the waiting room.
struct CupEquipment {
    std::string apItem, apItemName, cashItem, cashItemName;
    int ap = 0, cash = 0;
    /// Added to every rating of the team for that game.
    int apBufStat = 0, cashBufStat = 0;
    FIELDS(apItem, apItemName, cashItem, cashItemName, ap, cash, apBufStat, cashBufStat)
};

struct CupTuning {
    static constexpr auto kFile = "tournament.json";
    std::string typeName, tmTypeCode;
    int maxRoundNo = 4;
    /// In seconds: applications open `firstApplyTime` before round 1.
    int firstApplyTime = 0, firstApplyPeriod = 0, secondApplyTime = 0;
    int playingPeriod = 0, roundPeriod = 0, rewardPeriod = 0;
    /// How long an application waits to be given its place.
    int placeSeconds = 0;
    /// Of the computer teams, the weakest and the step between them.
    int strength = 56, strengthStep = 1;
    Price price;
    int tickets = 0;
    std::string condDescr, ruleDescr;
    /// The champion's first, then the runner-up's and so on; the last is for any team that took part.
    std::vector<CupPrize> rewards;
    /// A right guess at the champion, under its line of the reward table.
    std::string pollRank;
    Reward pollReward;
    CupEquipment equipment;
    /// In cash: firing the team up, which adds `arousalBufStat` to every rating, and learning the rival's starter.
    int arousalCash = 0, arousalBufStat = 0, scoutCash = 0;
    FIELDS(typeName, tmTypeCode, maxRoundNo, firstApplyTime, firstApplyPeriod, secondApplyTime, playingPeriod,
           roundPeriod, rewardPeriod, placeSeconds, strength, strengthStep, price, tickets, condDescr, ruleDescr,
           rewards, pollRank, pollReward, equipment, arousalCash, arousalBufStat, scoutCash)

    int teamCount() const { return 1 << maxRoundNo; }
};

enum class CupPhase { FirstApplyWait, FirstApply, SecondApplyWait, SecondApply, Playing, RoundEnd, Reward, Finished };

/// One team in one round. Slots are numbered within each half, except in the final, whose two are 1 and 2.
struct CupSlot {
    int roundNo = 0, side = 0, slotNo = 0;
    int teamId = 0;
    int score = 0;
    /// "WIN", "LOSE", or empty until the round's game is over.
    std::string status;
    int pollCnt = 0;
    int gameId = 0;
    FIELDS(roundNo, side, slotNo, teamId, score, status, pollCnt, gameId)
};

enum class CupItem { None, Ap, Cash };
ENUM_NAMES(CupItem, "NONE", "AP", "CASH")

/// What the manager has prepared in the waiting room for the team's game of `roundNo`.
struct CupPlan {
    int roundNo = 0;
    /// The starter's index in the rotation, or -1 for the rotation's own.
    int spNo = -1;
    bool rivalScouted = false;
    CupItem equipment = CupItem::None;
    bool aroused = false;
    FIELDS(roundNo, spNo, rivalScouted, equipment, aroused)
};

/// What a team that applied has done in the running tournament.
struct CupEntry {
    int teamId = 0;
    /// 0 once it has its place.
    Time placeAt = 0;
    bool placed = false, failed = false;
    /// The team has been told how its application ended.
    bool announced = false;
    Price paid;
    int ticketsPaid = 0;
    int lastGameId = 0;
    bool lastGameSeen = false;
    bool rewardTaken = false;
    CupPlan plan;
    /// The players' orders in the tournament's games, by player id, over those of the roster.
    std::map<int, Strategy> strategies;
    FIELDS(teamId, placeAt, placed, failed, announced, paid, ticketsPaid, lastGameId, lastGameSeen, rewardTaken, plan,
           strategies)
};

/// A guess at the champion, which any team may make once.
struct CupVote {
    int teamId = 0;
    /// The final's slot.
    int no = 0;
    bool rewardTaken = false;
    FIELDS(teamId, no, rewardTaken)
};

/// The running tournament, for everybody.
struct Cup {
    static constexpr auto kKind = "cup";
    int id = 0;
    int year = 0, no = 0;
    Time baseDate = 0;
    std::vector<CupEntry> entries;
    std::vector<CupSlot> slots;
    std::vector<CupVote> votes;
    /// The rounds whose games have been played.
    int roundsPlayed = 0;
    int finalGameId = 0;
    /// Made once and kept for every tournament.
    std::vector<int> computerIds;
    /// Teams whose application to an earlier tournament came to nothing while they waited to hear of it: the next
    /// question of that wait hears so, unless the team has looked at this one since.
    std::vector<int> unheardFailures;
    /// The clock when it was last brought up to date. A clock set back takes the timetable back with it.
    Time settledAt = 0;
    FIELDS(id, year, no, baseDate, entries, slots, votes, roundsPlayed, finalGameId, computerIds, unheardFailures,
           settledAt)

    Time totalStartDate(const CupTuning& tuning) const;
    Time totalEndDate(const CupTuning& tuning) const;
    Time roundStart(const CupTuning& tuning, int roundNo) const;
    CupPhase phase(const CupTuning& tuning, Time now) const;
    /// From 1, and 0 before round 1.
    int roundNo(const CupTuning& tuning, Time now) const;

    CupEntry* entryOf(int teamId);
    /// Of a team that has its place.
    CupEntry* placedEntryOf(int teamId);
    int placedCount() const;
    CupVote* voteOf(int teamId);
    const CupSlot* slot(int roundNo, int side, int slotNo) const;
    /// The team's slot of its first round, or null when it has none.
    const CupSlot* firstSlotOf(int teamId) const;
    /// The last round that the team reached; maxRoundNo + 1 for the champion.
    int lastRoundOf(int teamId, int maxRoundNo) const;
    int championId(int maxRoundNo) const;
};

/// The running tournament, brought up to date: a new one once the last is over, places given, the bracket drawn and
/// the rounds that are due played. After the final the next one opens as soon as `asking` has nothing left to
/// collect, or without a team that asks, as soon as nobody has. When the clock has gone back since, the timetable
/// goes back as far: what was played stays played, and what is left comes as long after as it would have.
Cup& currentCup(World& world, const Team* asking = nullptr);
/// Moves the timetable of the running tournament so that `now` is `into` after the start of the phase; the bracket
/// and rounds already played stay as they are.
void moveCup(World& world, Cup& cup, CupPhase phase, int roundNo, Time into);

TournamentSchedule cupSchedule(World& world, const Cup& cup);

/// The team as it plays in the tournament: with the orders that were set for it there.
Squad cupSquad(World& world, Cup& cup, const Team& team);

/// What the team has won by the last round it reached.
const Reward& prizeOf(const CupTuning& tuning, const Cup& cup, int teamId);

/// The slot of the team's game still to be played, and its rival's when that is known.
const CupSlot* nextSlotOf(const Cup& cup, int teamId);
const CupSlot* rivalSlotOf(World& world, const Cup& cup, const CupSlot& slot);

}  // namespace server
