/*
 * Runs the knockout on demand: no timer drives it here, but currentCup compares the clock with the
 * timetable and catches up on whatever is due. The timetable hangs on one stored moment, baseDate,
 * the start of round 1; phases and round starts are worked out from it and CupTuning, so moving it
 * moves them together. Applicants become placed entries, the draw turns these into round 1 slots,
 * and playing a round fills in scores and adds the winners' slots for the next. At the end
 * startCup settles prizes and refunds and overwrites the Cup in place.
 */
#include "server/tournament/Cup.h"

#include <algorithm>

#include <fmt/format.h>

#include "server/base/Listen.h"
#include "server/base/Upgrade.h"
#include "server/base/World.h"
#include "server/live/Games.h"
#include "server/rules/Gifts.h"
#include "server/rules/Roster.h"
#include "server/rules/TeamMaker.h"

namespace server {
namespace {

constexpr int kFinalVotesLow = 20, kFinalVotesHigh = 300;

Time seconds(int count) {
    return Time{count} * kSecond;
}

// Halves with each round: with maxRoundNo 4 it is 8 slots in round 1, 4 in round 2 and 2 in round
// 3. The final has one from each half and is paired separately in playRound.
int slotsPerHalf(const CupTuning& tuning, int roundNo) {
    return 1 << (tuning.maxRoundNo - roundNo);
}

void restAll(Roster& roster) {
    for (Player& player : roster.players) player.tiredness = player.spState = player.injuryState = 0;
}

// Both amounts are emptied as they are paid back, so a second call gives nothing. That matters
// because a failed applicant is refunded by placeApplicants and comes through here again in
// startCup.
void refund(World& world, CupEntry& entry) {
    Team& team = teamOf(world, entry.teamId);
    earn(team, std::exchange(entry.paid, {}));
    ticketsOf(world, team).value += std::exchange(entry.ticketsPaid, 0);
}

// A team that took part in a tournament played through and has not collected its reward.
bool hasRewardsLeft(const CupTuning& tuning, const Cup& cup, const CupEntry& entry) {
    return entry.placed && !entry.rewardTaken && cup.firstSlotOf(entry.teamId) && cup.roundsPlayed == tuning.maxRoundNo;
}

// A right guess at the champion, not yet rewarded.
bool hasRewardLeft(const CupTuning& tuning, const Cup& cup, const CupVote& vote) {
    // A vote for no 1 means side 0, slot 1, and no 2 means side 1, slot 2. The slot is null until
    // the round before the final has been played.
    const CupSlot* picked = cup.slot(tuning.maxRoundNo, vote.no - 1, vote.no);
    return picked && picked->status == "WIN" && !vote.rewardTaken;
}

// Of the team, or of anybody.
bool hasRewardsLeft(const CupTuning& tuning, const Cup& cup, const Team* team) {
    for (const CupEntry& entry : cup.entries) {
        if ((!team || entry.teamId == team->id) && hasRewardsLeft(tuning, cup, entry)) return true;
    }
    for (const CupVote& vote : cup.votes) {
        if ((!team || vote.teamId == team->id) && hasRewardLeft(tuning, cup, vote)) return true;
    }
    return false;
}

// The next tournament takes applications from now on. A team that did not play the last one to its end, never having
// had a place in its bracket or the bracket not having been played through, gets back whatever it still has paid; one
// still waiting to hear of its place hears that the application failed. What was won and not collected waits in the
// winners' gift boxes.
void startCup(World& world, Cup& cup) {
    const CupTuning& tuning = world.tuning<CupTuning>();
    // Entries, slots, votes, roundsPlayed and finalGameId start out empty; just what is named here
    // carries over. With baseDate put firstApplyTime ahead, totalStartDate is exactly now, so
    // applications are open at once. The new Cup is built aside because the loops below still read
    // the old one.
    Cup next{.id = cup.id,
             .no = cup.no + 1,
             .baseDate = world.now + seconds(tuning.firstApplyTime),
             .computerIds = cup.computerIds,
             .unheardFailures = cup.unheardFailures};
    for (CupEntry& entry : cup.entries) {
        if (hasRewardsLeft(tuning, cup, entry)) {
            sendGift(world, teamOf(world, entry.teamId), prizeOf(tuning, cup, entry.teamId));
        }
        const bool playedThrough = cup.firstSlotOf(entry.teamId) && cup.roundsPlayed == tuning.maxRoundNo;
        if (!playedThrough) refund(world, entry);
        if (cup.firstSlotOf(entry.teamId)) continue;
        // A team may still be listed from an earlier tournament, and it is to hear of a failure
        // once, so it is not added twice.
        if (!entry.announced && std::ranges::find(next.unheardFailures, entry.teamId) == next.unheardFailures.end()) {
            next.unheardFailures.push_back(entry.teamId);
        }
    }
    for (const CupVote& vote : cup.votes) {
        if (hasRewardLeft(tuning, cup, vote)) sendGift(world, teamOf(world, vote.teamId), tuning.pollReward);
    }
    next.year = Date(next.baseDate).year;
    next.settledAt = world.now;
    // Assigned in place: a caller's Cup& then refers to the new tournament, but pointers to the
    // old entries, slots or votes are no longer valid.
    cup = std::move(next);
}

// A clock set back, by hand or by time sync, moves the timetable by as much, so that no phase comes again and none is
// cut short.
void followClock(World& world, Cup& cup) {
    // Say settledAt is 100, baseDate 150 and the clock now reads 70: baseDate moves back by 30 to
    // 120, and round 1 is still 50 away. The waits in placeAt shift by the same amount.
    if (world.now < cup.settledAt) {
        const Time back = cup.settledAt - world.now;
        cup.baseDate -= back;
        for (CupEntry& entry : cup.entries) {
            if (entry.placeAt != 0) entry.placeAt -= back;
        }
    }
    cup.settledAt = world.now;
}

// Games saved while the timetable opened applications twelve hours before a start at a fixed hour may hold one whose
// applications would still be closed: it opens them now, and its applicants keep their places.
void convertTimetable(World& world, const Upgrade& upgrade) {
    if (upgrade.version != 3) return;
    const CupTuning& tuning = world.tuning<CupTuning>();
    Cup* cup = world.find<Cup>(0);
    // Left as they are: a save without a cup, a cup that has not been started, one whose bracket
    // is drawn, and one whose applications are already open.
    if (!cup || cup->baseDate == 0 || !cup->slots.empty() || world.now >= cup->totalStartDate(tuning)) return;
    cup->baseDate = world.now + seconds(tuning.firstApplyTime);
    cup->year = Date(cup->baseDate).year;
}

const Listen upgrade{convertTimetable};

// Applications are taken only before the start, so each has its place, while there is room, once its wait is over or
// once the bracket is drawn, whichever comes first: however late the next request comes.
void placeApplicants(World& world, Cup& cup) {
    const CupTuning& tuning = world.tuning<CupTuning>();
    // True from the start of round 1 until the bracket exists. Waits not yet over are then cut
    // short, so that drawBracket finds every application decided.
    const bool drawing = world.now >= cup.baseDate && cup.slots.empty();
    for (CupEntry& entry : cup.entries) {
        if (entry.placed || entry.failed || (world.now < entry.placeAt && !drawing)) continue;
        // Entries stand in the order in which they applied, so the earlier ones get the places
        // when there are too few. placedCount is asked again for each entry because the line below
        // raises it.
        if (cup.slots.empty() && cup.placedCount() < tuning.teamCount()) {
            entry.placed = true;
        } else {
            entry.failed = true;
            refund(world, entry);
        }
    }
}

// Makes just the teams that are still lacking and hands out the first `wanted` of the kept list.
// `wanted` must not be negative, which holds because placeApplicants places at most teamCount
// teams.
std::vector<int> computerTeams(World& world, Cup& cup, int wanted) {
    const CupTuning& tuning = world.tuning<CupTuning>();
    while (static_cast<int>(cup.computerIds.size()) < wanted) {
        // Strengths climb by a step per team and start over after sixteen: with 56 and 1, the
        // first team gets 56, the sixteenth 71 and the seventeenth 56 again.
        const int strength = tuning.strength + tuning.strengthStep * static_cast<int>(cup.computerIds.size() % 16);
        cup.computerIds.push_back(makeComputerTeam(world, strength).id);
    }
    return {cup.computerIds.begin(), cup.computerIds.begin() + wanted};
}

void drawBracket(World& world, Cup& cup) {
    const CupTuning& tuning = world.tuning<CupTuning>();
    std::vector<int> teamIds;
    for (const CupEntry& entry : cup.entries) {
        if (entry.placed) teamIds.push_back(entry.teamId);
    }
    for (const int id : computerTeams(world, cup, tuning.teamCount() - static_cast<int>(teamIds.size()))) {
        // The same computer teams return in later tournaments, so their players' tiredness,
        // spState and injuryState are cleared before they enter.
        restAll(rosterOf(world, teamOf(world, id)));
        teamIds.push_back(id);
    }
    world.random.shuffle(teamIds);
    const int half = tuning.teamCount() / 2;
    for (int i = 0; i < static_cast<int>(teamIds.size()); ++i) {
        // With 16 teams half is 8, so the shuffled index 11 becomes side 1, slot 4.
        cup.slots.push_back({.roundNo = 1, .side = i / half, .slotNo = i % half + 1, .teamId = teamIds[i]});
    }
}

// The slot must exist, since the pointer is dereferenced unchecked. The cast is sound because the
// Cup passed in is not const. The reference lasts until the next push to cup.slots.
CupSlot& slotAt(Cup& cup, int roundNo, int side, int slotNo) {
    return const_cast<CupSlot&>(*cup.slot(roundNo, side, slotNo));
}

// What the manager prepared in the waiting room for this round's game.
Entry prepared(World& world, Cup& cup, const Squad& squad, int roundNo) {
    const CupTuning& tuning = world.tuning<CupTuning>();
    Entry entry{.squad = squad};
    const CupEntry* own = squad.team().computer ? nullptr : cup.placedEntryOf(squad.team().id);
    // A plan made for another round counts for nothing, so last round's boosts and starter do not
    // carry over.
    if (!own || own->plan.roundNo != roundNo) return entry;
    const CupPlan& plan = own->plan;
    // The rotation may have changed since the choice was made; an index that no longer fits is
    // dropped and the entry's default stays.
    if (plan.spNo >= 0 && plan.spNo < std::ssize(squad.lineup().spIds)) entry.spNo = plan.spNo;
    int boost = plan.aroused ? tuning.arousalBufStat : 0;
    if (plan.equipment == CupItem::Ap) boost += tuning.equipment.apBufStat;
    if (plan.equipment == CupItem::Cash) boost += tuning.equipment.cashBufStat;
    // Equipment and arousal add up into one number, which then goes onto all the ratings alike.
    entry.boost = Stats{} + boost;
    return entry;
}

void playPair(World& world, Cup& cup, int roundNo, CupSlot& first, CupSlot& second) {
    const CupTuning& tuning = world.tuning<CupTuning>();
    const bool isFinal = roundNo == tuning.maxRoundNo;
    Team& home = teamOf(world, first.teamId);
    Team& away = teamOf(world, second.teamId);
    const bool watched = isFinal || !home.computer || !away.computer;
    const Squad hosts = cupSquad(world, cup, home), visitors = cupSquad(world, cup, away);
    Game game = playGame(world, prepared(world, cup, hosts, roundNo), prepared(world, cup, visitors, roundNo),
                         {.type = GameType::Tournament, .allowDraw = false, .watchable = watched});
    for (Team* team : {&home, &away}) {
        if (!team->computer) applyGame(world, game, *team, {.rotation = true});
    }
    first.score = game.home.runs;
    second.score = game.away.runs;
    // Draws are not allowed, so if the home team did not win, the away team did.
    const bool homeWon = game.isWonBy(home.id);
    first.status = homeWon ? "WIN" : "LOSE";
    second.status = homeWon ? "LOSE" : "WIN";
    for (Team* team : {&home, &away}) {
        if (team->computer) continue;
        CupEntry* entry = cup.placedEntryOf(team->id);
        if (!entry) continue;
        // Stored for each managed team under its own id. Resetting lastGameSeen makes showLastGame
        // give the stored result once more before it turns to the rerun.
        entry->lastGameId = storeGame(world, game, {"tournament", team->id});
        entry->lastGameSeen = false;
    }
    if (isFinal) {
        cup.finalGameId = storeGame(world, game, {"tournamentFinal", 0});
        return;
    }

    const CupSlot& winner = homeWon ? first : second;
    const bool toFinal = roundNo + 1 == tuning.maxRoundNo;
    CupSlot next{.roundNo = roundNo + 1,
                 .side = winner.side,
                 .slotNo = toFinal ? winner.side + 1 : (winner.slotNo + 1) / 2,
                 .teamId = winner.teamId};
    // The finalists start with a random count of votes, to which the teams' own votes are added.
    if (toFinal) next.pollCnt = world.random.between(kFinalVotesLow, kFinalVotesHigh);
    // The push may move the vector's storage, so `first`, `second` and `winner` must not be used
    // after it.
    cup.slots.push_back(next);
}

void playRound(World& world, Cup& cup, int roundNo) {
    const CupTuning& tuning = world.tuning<CupTuning>();
    if (roundNo == tuning.maxRoundNo) {
        playPair(world, cup, roundNo, slotAt(cup, roundNo, 0, 1), slotAt(cup, roundNo, 1, 2));
    } else {
        for (int side = 0; side < 2; ++side) {
            // Pairs 1 with 2, 3 with 4 and so on. With 8 slots the last pair begins at 7.
            for (int no = 1; no < slotsPerHalf(tuning, roundNo); no += 2) {
                playPair(world, cup, roundNo, slotAt(cup, roundNo, side, no), slotAt(cup, roundNo, side, no + 1));
            }
        }
    }
    cup.roundsPlayed = roundNo;
}

// A round's games are worked out when its playing period ends, not when it begins. With a
// roundPeriod of 600 and a playingPeriod of 400, round 1 falls due 400 seconds after baseDate and
// round 2 after 1000. The loop makes up several missed rounds in order, as each needs the winners
// of the one before.
void playDueRounds(World& world, Cup& cup) {
    const CupTuning& tuning = world.tuning<CupTuning>();
    if (cup.slots.empty()) return;
    while (cup.roundsPlayed < tuning.maxRoundNo &&
           world.now >= cup.roundStart(tuning, cup.roundsPlayed + 1) + seconds(tuning.playingPeriod)) {
        playRound(world, cup, cup.roundsPlayed + 1);
    }
}

}  // namespace

Time Cup::totalStartDate(const CupTuning& tuning) const {
    return baseDate - seconds(tuning.firstApplyTime);
}

Time Cup::totalEndDate(const CupTuning& tuning) const {
    // The round after the last does not exist, but its start is where the final's period ends and
    // the rewards begin.
    return roundStart(tuning, tuning.maxRoundNo + 1) + seconds(tuning.rewardPeriod);
}

Time Cup::roundStart(const CupTuning& tuning, int round) const {
    return baseDate + (round - 1) * seconds(tuning.roundPeriod);
}

// Each phase includes its first moment and excludes its last. SecondApply is tested before
// FirstApply and so wins if the two overlap. roundPeriod must not be 0, since it divides. With a
// roundPeriod of 600 and a playingPeriod of 400, 1500 seconds after baseDate is 300 into the third
// round, so Playing.
CupPhase Cup::phase(const CupTuning& tuning, Time now) const {
    using enum CupPhase;
    if (now < totalStartDate(tuning)) return FirstApplyWait;
    if (now >= totalEndDate(tuning)) return Finished;
    if (now < baseDate) {
        if (now >= baseDate - seconds(tuning.secondApplyTime)) return SecondApply;
        return now < totalStartDate(tuning) + seconds(tuning.firstApplyPeriod) ? FirstApply : SecondApplyWait;
    }
    const Time elapsed = now - baseDate;
    if (elapsed / seconds(tuning.roundPeriod) >= tuning.maxRoundNo) return Reward;
    return elapsed % seconds(tuning.roundPeriod) < seconds(tuning.playingPeriod) ? Playing : RoundEnd;
}

int Cup::roundNo(const CupTuning& tuning, Time now) const {
    if (now < baseDate) return 0;
    // Held at maxRoundNo, so during the rewards it still names the final.
    return static_cast<int>(std::min<Time>((now - baseDate) / seconds(tuning.roundPeriod) + 1, tuning.maxRoundNo));
}

// The pointer leads into `entries` and is lost once an entry is added or erased.
CupEntry* Cup::entryOf(int teamId) {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const CupEntry& e) { return e.teamId == teamId; });
    return found == entries.end() ? nullptr : &*found;
}

CupEntry* Cup::placedEntryOf(int teamId) {
    CupEntry* entry = entryOf(teamId);
    return entry && entry->placed ? entry : nullptr;
}

int Cup::placedCount() const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const CupEntry& e) { return e.placed; }));
}

CupVote* Cup::voteOf(int teamId) {
    const auto found = std::find_if(votes.begin(), votes.end(), [&](const CupVote& v) { return v.teamId == teamId; });
    return found == votes.end() ? nullptr : &*found;
}

const CupSlot* Cup::slot(int round, int side, int slotNo) const {
    for (const CupSlot& each : slots) {
        if (each.roundNo == round && each.side == side && each.slotNo == slotNo) return &each;
    }
    return nullptr;
}

// Everyone in the bracket has a slot in round 1, so this also tells whether a team took part at
// all.
const CupSlot* Cup::firstSlotOf(int teamId) const {
    for (const CupSlot& each : slots) {
        if (each.roundNo == 1 && each.teamId == teamId) return &each;
    }
    return nullptr;
}

// With four rounds the champion gets 5, the beaten finalist 4, a team beaten in round 1 gets 1,
// and one without a slot gets 0.
int Cup::lastRoundOf(int teamId, int maxRoundNo) const {
    int last = 0;
    for (const CupSlot& each : slots) {
        if (each.teamId != teamId) continue;
        last = std::max(last, each.roundNo == maxRoundNo && each.status == "WIN" ? maxRoundNo + 1 : each.roundNo);
    }
    return last;
}

int Cup::championId(int maxRoundNo) const {
    for (const CupSlot& each : slots) {
        if (each.roundNo == maxRoundNo && each.status == "WIN") return each.teamId;
    }
    return 0;
}

// The order matters. The clock is followed before it is compared with the timetable, and due
// rounds are played before an ended tournament is replaced, so that startCup can settle complete
// results. Applicants are placed before the draw, which takes placed entries alone. The returned
// reference stays the same when a new tournament replaces the old one.
Cup& currentCup(World& world, const Team* asking) {
    const CupTuning& tuning = world.tuning<CupTuning>();
    Cup& cup = world.of<Cup>();
    if (cup.baseDate == 0) startCup(world, cup);
    followClock(world, cup);
    // A bracket once drawn is played through, also when nobody looked in again until after its end.
    playDueRounds(world, cup);
    if (world.now >= cup.totalEndDate(tuning)) startCup(world, cup);
    placeApplicants(world, cup);
    if (world.now >= cup.baseDate && cup.slots.empty()) {
        // Computer teams do not play one out among themselves: with nobody placed the next one opens at once.
        if (cup.placedCount() == 0) {
            startCup(world, cup);
        } else {
            drawBracket(world, cup);
        }
    }
    // Asked again for a bracket drawn just above, whose first rounds may already be overdue.
    playDueRounds(world, cup);
    // Once the team that looks in has collected what it won, the next one need not wait for the reward phase to end.
    if (cup.phase(tuning, world.now) == CupPhase::Reward && !hasRewardsLeft(tuning, cup, asking)) startCup(world, cup);
    return cup;
}

// Solves the boundaries used in phase() for baseDate, so that the phase ends `left` from now;
// roundNo counts just for Playing and RoundEnd. With now 1000, left 100, round 2, a roundPeriod of
// 600 and a playingPeriod of 400, the end is 1100 and baseDate 1100 - 600 - 400 = 100. That puts
// now 300 into round 2.
void moveCup(World& world, Cup& cup, CupPhase phase, int roundNo, Time left) {
    const CupTuning& tuning = world.tuning<CupTuning>();
    const Time end = world.now + left;
    switch (phase) {
        using enum CupPhase;
        case FirstApplyWait: cup.baseDate = end + seconds(tuning.firstApplyTime); break;
        case FirstApply: cup.baseDate = end - seconds(tuning.firstApplyPeriod) + seconds(tuning.firstApplyTime); break;
        case SecondApplyWait: cup.baseDate = end + seconds(tuning.secondApplyTime); break;
        case SecondApply: cup.baseDate = end; break;
        case Playing:
            cup.baseDate = end - (roundNo - 1) * seconds(tuning.roundPeriod) - seconds(tuning.playingPeriod);
            break;
        case RoundEnd: cup.baseDate = end - roundNo * seconds(tuning.roundPeriod); break;
        case Reward:
        case Finished:
            cup.baseDate = end - tuning.maxRoundNo * seconds(tuning.roundPeriod) - seconds(tuning.rewardPeriod);
            break;
    }
    cup.year = Date(cup.baseDate).year;
}

// A Squad is built from the team's roster, so the tournament's orders are swapped into the roster
// while it is built and the players' own are put back afterwards. Orders for players who have left
// the roster are passed over.
Squad cupSquad(World& world, Cup& cup, const Team& team) {
    const CupEntry* entry = team.computer ? nullptr : cup.placedEntryOf(team.id);
    if (!entry || entry->strategies.empty()) return Squad(world, team);
    Roster& roster = rosterOf(world, team);
    std::map<int, Strategy> own;
    for (Player& player : roster.players) {
        const auto found = entry->strategies.find(player.id);
        if (found == entry->strategies.end()) continue;
        own[player.id] = std::exchange(player.strategy, found->second);
    }
    Squad squad(world, team);
    for (const auto& [id, strategy] : own) roster.player(id).strategy = strategy;
    return squad;
}

const Reward& prizeOf(const CupTuning& tuning, const Cup& cup, int teamId) {
    // The champion is 0 from the top and the runner-up 1. With four rounds and three rewards, a
    // team beaten in round 1 is 5 - 1 = 4 from the top and gets the last one, index 2. An empty
    // table makes at() throw.
    const int fromTop = tuning.maxRoundNo + 1 - cup.lastRoundOf(teamId, tuning.maxRoundNo);
    return tuning.rewards.at(std::clamp<size_t>(fromTop, 0, tuning.rewards.size() - 1)).reward;
}

// An empty status marks a game not yet played. The result is null for a team that is out, for the
// champion, and for one without a slot.
const CupSlot* nextSlotOf(const Cup& cup, int teamId) {
    const CupSlot* next = nullptr;
    for (const CupSlot& slot : cup.slots) {
        if (slot.teamId == teamId && slot.status.empty() && (!next || slot.roundNo > next->roundNo)) next = &slot;
    }
    return next;
}

const CupSlot* rivalSlotOf(World& world, const Cup& cup, const CupSlot& slot) {
    const bool isFinal = slot.roundNo == world.tuning<CupTuning>().maxRoundNo;
    const int side = isFinal ? 1 - slot.side : slot.side;
    // The final's slots 1 and 2 swap by 3 - slotNo, and their sides swap too. Elsewhere an odd
    // slot meets the next one and an even slot the one before: 3 meets 4, and 6 meets 5.
    const int slotNo = isFinal ? 3 - slot.slotNo : slot.slotNo % 2 == 1 ? slot.slotNo + 1 : slot.slotNo - 1;
    return cup.slot(slot.roundNo, side, slotNo);
}

TournamentSchedule cupSchedule(World& world, const Cup& cup) {
    const CupTuning& tuning = world.tuning<CupTuning>();
    // The hour, the date text and `today` all describe the start of round 1; `today` tells whether
    // it falls on the current day.
    const Date start(cup.baseDate);
    return {.year = cup.year,
            .no = cup.no,
            .baseDate = cup.baseDate,
            .totalStartDate = cup.totalStartDate(tuning),
            .totalEndDate = cup.totalEndDate(tuning),
            .firstApplyTime = tuning.firstApplyTime,
            .firstApplyPeriod = tuning.firstApplyPeriod,
            .secondApplyTime = tuning.secondApplyTime,
            .playingPeriod = tuning.playingPeriod,
            .roundPeriod = tuning.roundPeriod,
            .maxRoundNo = tuning.maxRoundNo,
            .typeName = tuning.typeName,
            .tmTypeCode = tuning.tmTypeCode,
            .startHour = start.hour,
            .dateStr = fmt::format("{}월 {}일 {}시", start.month, start.day, start.hour),
            .today = start.dayNumber == Date(world.now).dayNumber};
}

}  // namespace server
