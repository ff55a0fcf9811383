#include <algorithm>

#include <fmt/format.h>

#include "server/http/Routes.h"
#include "server/live/Games.h"
#include "server/rules/Events.h"
#include "server/rules/Roster.h"
#include "server/rules/Squad.h"
#include "server/rules/Wire.h"
#include "server/team/Achievements.h"
#include "server/tournament/Cup.h"

namespace server {
namespace {

constexpr char kInvalidStatus[] = "INVALID_TOURNAMENT_STATUS";
constexpr int kPageRounds = 3;
// The slots of a page's first round.
constexpr int kPageSlots = 8;

const CupTuning& tuningOf(World& world) {
    return world.tuning<CupTuning>();
}

CupPhase phaseOf(World& world, const Cup& cup) {
    return cup.phase(tuningOf(world), world.now);
}

bool isApplyPhase(CupPhase phase) {
    return phase == CupPhase::FirstApply || phase == CupPhase::SecondApply;
}

std::string rewardDescr(World& world) {
    std::vector<std::string> lines;
    for (const CupPrize& prize : tuningOf(world).rewards) {
        lines.push_back(prize.rank);
        lines.push_back(rewardName(world, prize.reward));
    }
    return fmt::format("{}", fmt::join(lines, kLineBreak));
}

Json applyFieldsJson(World& world, const Cup& cup) {
    const CupTuning& tuning = tuningOf(world);
    return {{"tm", cupSchedule(world, cup)},     {"condDescr", tuning.condDescr},    {"ruleDescr", tuning.ruleDescr},
            {"rewardDescr", rewardDescr(world)}, {"currTeamCnt", cup.placedCount()}, {"applyAp", tuning.price.ap},
            {"applyTicketCnt", tuning.tickets}};
}

Json applyInfoJson(World& world, Team& me, Cup& cup) {
    // A team that has applied cannot do so again.
    const bool open = isApplyPhase(phaseOf(world, cup)) && !cup.entryOf(me.id);
    return applyFieldsJson(world, cup).merge({{"type", "APPLY"}, {"applyTime", open}});
}

Json slotJson(World& world, const CupSlot& slot) {
    const Team& team = teamOf(world, slot.teamId);
    return {{"roundNo", slot.roundNo},     {"slotNo", slot.slotNo}, {"teamId", slot.teamId}, {"teamName", team.name},
            {"badgeCode", team.badgeCode}, {"score", slot.score},   {"status", slot.status}, {"pollCnt", slot.pollCnt}};
}

// The final's slot 1 comes from side A, slot 2 from side B.
const CupSlot* finalSlot(const Cup& cup, int maxRoundNo, int no) {
    return cup.slot(maxRoundNo, no - 1, no);
}

int mySideOf(const Cup& cup, const Team& me) {
    const CupSlot* first = cup.firstSlotOf(me.id);
    return first ? first->side : -1;
}

// The block of eight in the first round of a page that holds the team's way through the bracket.
int groupOf(const Cup& cup, const Team& me, int startRoundNo) {
    const CupSlot* first = cup.firstSlotOf(me.id);
    if (!first) return 1;
    const int slotNo = ((first->slotNo - 1) >> (startRoundNo - 1)) + 1;
    return (slotNo - 1) / kPageSlots + 1;
}

Json roundInfoJson(World& world, Team& me, Cup& cup, int startRoundNo, int side, int groupNo) {
    const CupTuning& tuning = tuningOf(world);
    const int maxRoundNo = tuning.maxRoundNo;
    const bool isFinal = startRoundNo == maxRoundNo;
    Json::Array slots;
    for (const CupSlot& slot : cup.slots) {
        if (isFinal ? slot.roundNo != maxRoundNo
                    : slot.roundNo == maxRoundNo || slot.side != side || slot.roundNo < startRoundNo ||
                          slot.roundNo >= startRoundNo + kPageRounds) {
            continue;
        }
        const int size = kPageSlots >> (slot.roundNo - startRoundNo);
        if (!isFinal && (slot.slotNo <= size * (groupNo - 1) || slot.slotNo > size * groupNo)) continue;
        slots.push_back(slotJson(world, slot));
    }
    const CupEntry* entry = cup.placedEntryOf(me.id);
    const bool pollOpen = cup.roundsPlayed == maxRoundNo - 1;
    return {{"type", "ROUND"},
            {"tm", cupSchedule(world, cup)},
            {"side", isFinal ? 0 : side},
            {"groupNo", isFinal ? 1 : groupNo},
            {"startRoundNo", startRoundNo},
            {"endRoundNo", cup.roundsPlayed + 1},
            {"mySide", mySideOf(cup, me)},
            {"pollEnabled", pollOpen},
            {"resultCheckEnabled", entry && entry->lastGameId != 0},
            {"slots", std::move(slots)}};
}

int pageOf(const CupTuning& tuning, int roundNo) {
    if (roundNo >= tuning.maxRoundNo) return tuning.maxRoundNo;
    return (roundNo - 1) / kPageRounds * kPageRounds + 1;
}

Json pageJson(World& world, Team& me, Cup& cup, int startRoundNo) {
    const int side = std::max(mySideOf(cup, me), 0);
    return roundInfoJson(world, me, cup, startRoundNo, side, groupOf(cup, me, startRoundNo));
}

Json resultInfoJson(World& world, Team& me, Cup& cup) {
    const int maxRoundNo = tuningOf(world).maxRoundNo;
    Json info = applyFieldsJson(world, cup).merge({{"type", "RESULT"}});
    const int championId = cup.championId(maxRoundNo);
    info.set("winnerExist", championId != 0);
    if (championId != 0) {
        const Team& champion = teamOf(world, championId);
        info.merge({{"winnerTeamName", champion.name}, {"winnerBadgeCode", champion.badgeCode}});
    }
    const CupVote* vote = cup.voteOf(me.id);
    const CupSlot* picked = vote ? finalSlot(cup, maxRoundNo, vote->no) : nullptr;
    info.set("pollRewardReceivable", picked && picked->status == "WIN" && !vote->rewardTaken);
    const CupEntry* entry = cup.placedEntryOf(me.id);
    info.merge({{"applied", entry != nullptr},
                {"myLastRoundNo", entry ? cup.lastRoundOf(me.id, maxRoundNo) : 0},
                {"myTeamName", me.name},
                {"myBadgeCode", me.badgeCode},
                {"rewardReceivable", entry && !entry->rewardTaken}});
    return info;
}

// During a round's play its page, and once it is over the page of the round to come.
Json tournamentReply(World& world, Team& me, Cup& cup) {
    const CupTuning& tuning = tuningOf(world);
    switch (phaseOf(world, cup)) {
        using enum CupPhase;
        case Playing: return {{"info", pageJson(world, me, cup, pageOf(tuning, cup.roundNo(tuning, world.now)))}};
        case RoundEnd: return {{"info", pageJson(world, me, cup, pageOf(tuning, cup.roundNo(tuning, world.now) + 1))}};
        case Reward:
        case Finished: return {{"info", resultInfoJson(world, me, cup)}};
        default: return {{"info", applyInfoJson(world, me, cup)}};
    }
}

Json showTournament(World& world, Team& me, const Request&) {
    return tournamentReply(world, me, currentCup(world));
}

Json applyReply(World& world, Team& me, Cup& cup, CupEntry& entry) {
    if (entry.placed) {
        entry.announced = true;
        return {{"applyStatus", "SUCCESS"}, {"team", teamJson(world, me)}, {"info", applyInfoJson(world, me, cup)}};
    }
    if (entry.failed) {
        std::erase_if(cup.entries, [&](const CupEntry& each) { return each.teamId == me.id; });
        return {{"applyStatus", "FAILED"}};
    }
    const Time left = entry.placeAt - world.now;
    return {{"applyStatus", "WAIT"}, {"checkDelay", std::max<Time>(1, (left + kSecond - 1) / kSecond)}};
}

Json apply(World& world, Team& me, const Request&) {
    const CupTuning& tuning = tuningOf(world);
    Cup& cup = currentCup(world);
    if (CupEntry* entry = cup.entryOf(me.id)) {
        require(!entry->announced, "CANNOT_TOURNAMENT_APPLY");
        return applyReply(world, me, cup, *entry);
    }
    require(isApplyPhase(phaseOf(world, cup)), "NOT_TOURNAMENT_APPLY_TIME");
    require(static_cast<int>(cup.entries.size()) < tuning.teamCount(), "EXCEED_TOURNAMENT_TEAM_LIMIT");
    pay(world, me, tuning.price);
    spendTickets(world, me, tuning.tickets);
    cup.entries.push_back({.teamId = me.id,
                           .placeAt = world.now + tuning.placeSeconds * kSecond,
                           .paid = tuning.price,
                           .ticketsPaid = tuning.tickets});
    if (tuning.placeSeconds == 0) currentCup(world);
    return applyReply(world, me, cup, cup.entries.back());
}

void requireRounds(World& world, const Cup& cup) {
    const CupPhase phase = phaseOf(world, cup);
    require(phase == CupPhase::Playing || phase == CupPhase::RoundEnd, kInvalidStatus);
}

Json showRound(World& world, Team& me, const Request& request) {
    const CupTuning& tuning = tuningOf(world);
    Cup& cup = currentCup(world);
    requireRounds(world, cup);
    const std::string key = request.text("roundCode");
    const int lastPage = std::max(tuning.maxRoundNo - kPageRounds, 1);
    Json info;
    if (key == "@final") {
        info = roundInfoJson(world, me, cup, tuning.maxRoundNo, 0, 1);
    } else if (key == "@sidea" || key == "@sideb") {
        info = roundInfoJson(world, me, cup, lastPage, key == "@sideb" ? 1 : 0, 1);
    } else {
        info = pageJson(world, me, cup, pageOf(tuning, request.integer("roundCode", 1, tuning.maxRoundNo)));
    }
    return {{"info", std::move(info)}};
}

Json showTeam(World& world, Team& me, const Request& request) {
    const Cup& cup = currentCup(world);
    const int teamId = request.integer("teamId");
    require(cup.firstSlotOf(teamId) != nullptr, "NOT_EXIST_TEAM");
    Team& team = teamOf(world, teamId);
    return {{"info", teamDetailJson(world, me, team)}, {"roster", rosterJson(world, team)}};
}

Json showRoster(World& world, Team& me, const Request&) {
    return rosterJson(world, me);
}

// The waiting room: what the manager says of the team's next game, while it has one.
Json showFeeds(World& world, Team& me, const Request&) {
    const CupTuning& tuning = tuningOf(world);
    Cup& cup = currentCup(world);
    Json::Array feeds;
    const CupSlot* next = nullptr;
    for (const CupSlot& slot : cup.slots) {
        if (slot.teamId == me.id && slot.status.empty() && (!next || slot.roundNo > next->roundNo)) next = &slot;
    }
    const CupSlot* rival = nullptr;
    if (next) {
        const bool isFinal = next->roundNo == tuning.maxRoundNo;
        const int side = isFinal ? 1 - next->side : next->side;
        const int slotNo = isFinal ? 3 - next->slotNo : next->slotNo % 2 == 1 ? next->slotNo + 1 : next->slotNo - 1;
        rival = cup.slot(next->roundNo, side, slotNo);
    }
    if (rival) {
        Team& other = teamOf(world, rival->teamId);
        const int teams = 2 << (tuning.maxRoundNo - next->roundNo);
        const std::string round = next->roundNo == tuning.maxRoundNo ? "결승전" : fmt::format("{}강전", teams);
        feeds.push_back(Json{{"feedNo", next->roundNo},
                             {"creator", "감독"},
                             {"msg", fmt::format("{} 상대는 {}입니다. 전력을 비교해 보세요.", round, other.name)},
                             {"type", "TOURNAMENT"},
                             {"roundNo", next->roundNo},
                             {"data", Json{{"type", "TM_COMPARE"},
                                           {"homeTeamName", me.name},
                                           {"homeBadgeCode", me.badgeCode},
                                           {"homeOverall", Squad(world, me).overall()},
                                           {"awayTeamName", other.name},
                                           {"awayBadgeCode", other.badgeCode},
                                           {"awayOverall", Squad(world, other).overall()}}}});
    }
    return Json(std::move(feeds));
}

Json gameReply(World& world, Json result) {
    if (result.isNull()) return Json::object();
    return {{"gameResult", std::move(result)}, {"gameTip", gameTip(world)}};
}

Json showLastGame(World& world, Team& me, const Request&) {
    Cup& cup = currentCup(world);
    CupEntry* entry = cup.placedEntryOf(me.id);
    if (!entry || entry->lastGameId == 0) return Json::object();
    const bool seen = std::exchange(entry->lastGameSeen, true);
    return gameReply(world, seen ? rerunResultJson(world, entry->lastGameId, me.id)
                                 : storedResultJson(world, entry->lastGameId, me.id));
}

Json showFinal(World& world, Team& me, const Request&) {
    const Cup& cup = currentCup(world);
    if (cup.finalGameId == 0) return Json::object();
    return gameReply(world, rerunResultJson(world, cup.finalGameId, me.id));
}

Json vote(World& world, Team& me, const Request& request) {
    const CupTuning& tuning = tuningOf(world);
    Cup& cup = currentCup(world);
    requireRounds(world, cup);
    require(cup.roundsPlayed == tuning.maxRoundNo - 1, kInvalidStatus);
    require(!cup.voteOf(me.id), "ALREADY_VOTE");
    const int no = request.integer("no", 1, 2);
    ++const_cast<CupSlot*>(finalSlot(cup, tuning.maxRoundNo, no))->pollCnt;
    cup.votes.push_back({.teamId = me.id, .no = no});
    return {{"info", roundInfoJson(world, me, cup, tuning.maxRoundNo, 0, 1)}};
}

Json rewardReply(World& world, Team& me, const Receipt& receipt) {
    return teamAndRosterJson(world, me, {{"reward", receipt}, {"completeAchvs", completeAchievements(world, me)}});
}

Json collectReward(World& world, Team& me, const Request& request) {
    const CupTuning& tuning = tuningOf(world);
    Cup& cup = currentCup(world);
    require(phaseOf(world, cup) == CupPhase::Reward, kInvalidStatus);
    CupEntry* entry = cup.placedEntryOf(me.id);
    require(entry && !entry->rewardTaken, "ALREADY_RECEIVED_REWARD");
    const int fromTop = tuning.maxRoundNo + 1 - cup.lastRoundOf(me.id, tuning.maxRoundNo);
    const CupPrize& prize = tuning.rewards.at(std::clamp<size_t>(fromTop, 0, tuning.rewards.size() - 1));
    const Receipt receipt = grant(world, me, prize.reward, request);
    entry->rewardTaken = true;
    return rewardReply(world, me, receipt);
}

Json collectPollReward(World& world, Team& me, const Request&) {
    const CupTuning& tuning = tuningOf(world);
    Cup& cup = currentCup(world);
    require(phaseOf(world, cup) == CupPhase::Reward, kInvalidStatus);
    CupVote* vote = cup.voteOf(me.id);
    const CupSlot* picked = vote ? finalSlot(cup, tuning.maxRoundNo, vote->no) : nullptr;
    require(picked && picked->status == "WIN" && !vote->rewardTaken, "ALREADY_RECEIVED_REWARD");
    vote->rewardTaken = true;
    return rewardReply(world, me, grant(world, me, tuning.pollReward));
}

void addTournament(World& world, const MainSummary& summary) {
    summary.info.set("tm", cupSchedule(world, currentCup(world)));
}

const Listen summary{addTournament};

const Routes routes{
    {GET, "/tournament", showTournament},
    {POST, "/tournament/apply", apply},
    {GET, "/tournament/rounds/{roundCode}", showRound},
    {GET, "/tournament/teams/{teamId}", showTeam},
    {GET, "/tournament/roster", showRoster},
    {GET, "/tournament/feeds", showFeeds},
    {GET, "/tournament/result", showLastGame},
    {GET, "/tournament/final", showFinal},
    {POST, "/tournament/poll/{no}", vote},
    {POST, "/tournament/reward", collectReward},
    {POST, "/tournament/pollReward", collectPollReward},
};

}  // namespace
}  // namespace server
