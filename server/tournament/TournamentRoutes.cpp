/*
 * Answers the tournament's requests: applying, the bracket pages, the waiting room before a game,
 * votes, results and rewards. Handlers begin by getting the Cup from currentCup, which may play
 * rounds or replace the tournament, so pointers to entries, slots and votes are taken after that
 * call. What a team prepares is kept in its CupEntry: the plan for one round and the orders for
 * the whole tournament. The games played later read both. Each preparation is charged when its
 * message is answered, and rewards are marked on the entry or the vote once taken.
 */
#include <algorithm>

#include <fmt/format.h>

#include "server/http/Routes.h"
#include "server/live/Games.h"
#include "server/rules/Events.h"
#include "server/rules/Items.h"
#include "server/rules/Roster.h"
#include "server/rules/Squad.h"
#include "server/rules/Wire.h"
#include "server/team/Achievements.h"
#include "server/team/Strategies.h"
#include "server/tournament/Cup.h"

namespace server {
namespace {

constexpr char kInvalidStatus[] = "INVALID_TOURNAMENT_STATUS";
// A page runs over three rounds of one half and narrows from 8 slots to 4 and then 2. The final
// has a page to itself.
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

// The prizes by the round reached, and the vote's.
std::string rewardDescr(World& world) {
    const CupTuning& tuning = tuningOf(world);
    std::vector<std::string> lines;
    for (const CupPrize& prize : tuning.rewards) {
        lines.push_back(prize.rank);
        lines.push_back(rewardName(world, prize.reward));
    }
    lines.push_back(tuning.pollRank);
    lines.push_back(rewardName(world, tuning.pollReward));
    return fmt::format("{}", fmt::join(lines, kLineBreak));
}

Json applyFieldsJson(World& world, const Cup& cup) {
    const CupTuning& tuning = tuningOf(world);
    return {{"tm", cupSchedule(world, cup)},     {"condDescr", tuning.condDescr},    {"ruleDescr", tuning.ruleDescr},
            {"rewardDescr", rewardDescr(world)}, {"currTeamCnt", cup.placedCount()}, {"applyAp", tuning.price.ap},
            {"applyTicketCnt", tuning.tickets}};
}

Json applyInfoJson(World& world, Team& me, Cup& cup) {
    // A team that has applied cannot do so again, unless it is only to hear that an earlier application failed.
    const CupEntry* entry = cup.entryOf(me.id);
    // A failed entry stays in the list until applyReply has reported it, so it must not close the
    // button.
    const bool open = isApplyPhase(phaseOf(world, cup)) && (!entry || entry->failed);
    return applyFieldsJson(world, cup).merge({{"type", "APPLY"}, {"applyTime", open}});
}

Json slotJson(World& world, const CupSlot& slot) {
    const Team& team = teamOf(world, slot.teamId);
    return {{"roundNo", slot.roundNo},     {"slotNo", slot.slotNo}, {"teamId", slot.teamId}, {"teamName", team.name},
            {"badgeCode", team.badgeCode}, {"score", slot.score},   {"status", slot.status}, {"pollCnt", slot.pollCnt}};
}

// The final's slot 1 comes from side A, slot 2 from side B.
const CupSlot* finalSlot(const Cup& cup, int maxRoundNo, int no) {
    // Null until that half's winner is known, since its slot is added when the round before the
    // final is played.
    return cup.slot(maxRoundNo, no - 1, no);
}

int mySideOf(const Cup& cup, const Team& me) {
    const CupSlot* first = cup.firstSlotOf(me.id);
    // -1 stands for a team without a place in the bracket; pageJson turns it into side 0.
    return first ? first->side : -1;
}

// The block of eight in the first round of a page that holds the team's way through the bracket.
int groupOf(const Cup& cup, const Team& me, int startRoundNo) {
    const CupSlot* first = cup.firstSlotOf(me.id);
    if (!first) return 1;
    // Follows the team's path from round 1 to the page's first round, halving the slot number once
    // per round. From slot 29, a page starting at round 1 gives group 28 / 8 + 1 = 4. On a page
    // starting at round 4 the slot has become (28 >> 3) + 1 = 4, which lies in group 1.
    const int slotNo = ((first->slotNo - 1) >> (startRoundNo - 1)) + 1;
    return (slotNo - 1) / kPageSlots + 1;
}

// Gathers the slots of one page. When startRoundNo is the last round, side and groupNo play no
// part, and the reply gives them as 0 and 1.
Json roundInfoJson(World& world, Team& me, Cup& cup, int startRoundNo, int side, int groupNo) {
    const CupTuning& tuning = tuningOf(world);
    const int maxRoundNo = tuning.maxRoundNo;
    const bool isFinal = startRoundNo == maxRoundNo;
    Json::Array slots;
    for (const CupSlot& slot : cup.slots) {
        // The final's page takes that round alone. Other pages take one half and three rounds, and
        // leave out the final even when it falls within those three.
        if (isFinal ? slot.roundNo != maxRoundNo
                    : slot.roundNo == maxRoundNo || slot.side != side || slot.roundNo < startRoundNo ||
                          slot.roundNo >= startRoundNo + kPageRounds) {
            continue;
        }
        // The group's share halves with each round of the page: group 2 covers slots 9 to 16, then
        // 5 to 8, then 3 and 4.
        const int size = kPageSlots >> (slot.roundNo - startRoundNo);
        if (!isFinal && (slot.slotNo <= size * (groupNo - 1) || slot.slotNo > size * groupNo)) continue;
        slots.push_back(slotJson(world, slot));
    }
    const CupEntry* entry = cup.placedEntryOf(me.id);
    // Votes are open from the moment both finalists are known until the final has been played. The
    // vote handler applies the same test.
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
            {"slots", slots}};
}

// Rounds 1 to 3 share the page that starts at 1, and rounds 4 to 6 the one that starts at 4. The
// final, or a number past it such as RoundEnd gives after the last round, leads to the final's
// page.
int pageOf(const CupTuning& tuning, int roundNo) {
    if (roundNo >= tuning.maxRoundNo) return tuning.maxRoundNo;
    return (roundNo - 1) / kPageRounds * kPageRounds + 1;
}

Json pageJson(World& world, Team& me, Cup& cup, int startRoundNo) {
    // A team outside the bracket is shown the first group of side 0.
    const int side = std::max(mySideOf(cup, me), 0);
    return roundInfoJson(world, me, cup, startRoundNo, side, groupOf(cup, me, startRoundNo));
}

Json resultInfoJson(World& world, Team& me, Cup& cup) {
    const int maxRoundNo = tuningOf(world).maxRoundNo;
    Json info = applyFieldsJson(world, cup).merge({{"type", "RESULT"}});
    const int championId = cup.championId(maxRoundNo);
    info.set("winnerExist", championId != 0);
    // championId is 0 while there is no winner, and no team may be looked up by it.
    if (championId != 0) {
        const Team& champion = teamOf(world, championId);
        info.merge({{"winnerTeamName", champion.name}, {"winnerBadgeCode", champion.badgeCode}});
    }
    const CupVote* vote = cup.voteOf(me.id);
    const CupSlot* picked = vote ? finalSlot(cup, maxRoundNo, vote->no) : nullptr;
    // The same conditions as in collectPollReward, so the button and the handler agree.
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
    Cup& cup = currentCup(world, &me);
    // Seen this one, the team has left the screens of an earlier one, whose wait would have heard how it ended.
    std::erase(cup.unheardFailures, me.id);
    return tournamentReply(world, me, cup);
}

// Reports one of three states: placed, failed or still waiting. The client repeats its application
// to learn the outcome, and each repeat arrives here again.
Json applyReply(World& world, Team& me, Cup& cup, CupEntry& entry) {
    if (entry.placed) {
        // From now on apply refuses the team, and startCup will not list it among the unheard
        // failures.
        entry.announced = true;
        // The screen the team is shown next: the bracket once the tournament has begun.
        return tournamentReply(world, me, cup).merge({{"applyStatus", "SUCCESS"}, {"team", teamJson(world, me)}});
    }
    if (entry.failed) {
        // Removing the entry lets the team apply again. `entry` refers to the element erased here,
        // so it must not be read afterwards.
        std::erase_if(cup.entries, [&](const CupEntry& each) { return each.teamId == me.id; });
        return {{"applyStatus", "FAILED"}};
    }
    const Time left = entry.placeAt - world.now;
    // Rounded up to whole seconds and at least 1: with 2.1 seconds left the client is told 3, so
    // it does not ask again too early.
    return {{"applyStatus", "WAIT"}, {"checkDelay", std::max<Time>(1, (left + kSecond - 1) / kSecond)}};
}

// Serves both the first application and the questions that follow it. A team with an entry is told
// its state and pays nothing more; one without an entry goes through the checks, pays and joins
// the list.
Json apply(World& world, Team& me, const Request&) {
    const CupTuning& tuning = tuningOf(world);
    Cup& cup = currentCup(world, &me);
    if (CupEntry* entry = cup.entryOf(me.id)) {
        require(!entry->announced, "CANNOT_TOURNAMENT_APPLY");
        return applyReply(world, me, cup, *entry);
    }
    // A failure left over from an earlier tournament is told once and dropped, without applying to
    // this one. The next request is then a fresh application.
    if (std::erase(cup.unheardFailures, me.id) > 0) return {{"applyStatus", "FAILED"}};
    require(isApplyPhase(phaseOf(world, cup)), "NOT_TOURNAMENT_APPLY_TIME");
    // Counts those still waiting as well as those placed, so no more teams pay than there are
    // places.
    require(static_cast<int>(cup.entries.size()) < tuning.teamCount(), "EXCEED_TOURNAMENT_TEAM_LIMIT");
    pay(world, me, tuning.price);
    spendTickets(world, me, tuning.tickets);
    // Added after both payments, so a throw in either leaves no entry behind. The entry notes what
    // was paid, and a refund returns that even if the tuning has changed since.
    cup.entries.push_back({.teamId = me.id,
                           .placeAt = world.now + tuning.placeSeconds * kSecond,
                           .paid = tuning.price,
                           .ticketsPaid = tuning.tickets});
    // Without a wait, placeAt is already due, and this second call gives the place at once, so the
    // reply is not WAIT.
    if (tuning.placeSeconds == 0) currentCup(world, &me);
    // The entry is read from the list again because the call above works on the same Cup.
    return applyReply(world, me, cup, cup.entries.back());
}

void requireRounds(World& world, const Cup& cup) {
    const CupPhase phase = phaseOf(world, cup);
    require(phase == CupPhase::Playing || phase == CupPhase::RoundEnd, kInvalidStatus);
}

Json showRound(World& world, Team& me, const Request& request) {
    const CupTuning& tuning = tuningOf(world);
    Cup& cup = currentCup(world, &me);
    requireRounds(world, cup);
    const std::string key = request.text("roundCode");
    // The page that ends just before the final: with 7 rounds it starts at 4, with 4 rounds at 1.
    // In its first round a half has at most 8 slots, so group 1 holds them all.
    const int lastPage = std::max(tuning.maxRoundNo - kPageRounds, 1);
    Json info;
    if (key == "@final") {
        info = roundInfoJson(world, me, cup, tuning.maxRoundNo, 0, 1);
    } else if (key == "@sidea" || key == "@sideb") {
        info = roundInfoJson(world, me, cup, lastPage, key == "@sideb" ? 1 : 0, 1);
    } else {
        // A number leads to the page holding that round, on the asking team's own side and group.
        info = pageJson(world, me, cup, pageOf(tuning, request.integer("roundCode", 1, tuning.maxRoundNo)));
    }
    return {{"info", std::move(info)}};
}

Json showTeam(World& world, Team& me, const Request& request) {
    const Cup& cup = currentCup(world, &me);
    const int teamId = request.integer("teamId");
    // Limits the lookup to teams that are in the bracket.
    require(cup.firstSlotOf(teamId) != nullptr, "NOT_EXIST_TEAM");
    Team& team = teamOf(world, teamId);
    return {{"info", teamDetailJson(world, me, team)}, {"roster", rosterJson(world, team)}};
}

Json showRoster(World& world, Team& me, const Request&) {
    return rosterJson(world, cupSquad(world, currentCup(world, &me), me));
}

// The waiting room's messages, numbered within the round of the game that they are about.
enum TmFeedNo { kCompareFeed = 1, kStarterFeed, kRivalFeed, kEquipmentFeed, kArousalFeed, kStrategyFeed };

std::string roundName(const CupTuning& tuning, int roundNo) {
    if (roundNo == tuning.maxRoundNo) return "결승전";
    // Named after the number of teams still in: with four rounds, round 1 gives 2 << 3 = 16 and
    // round 3 gives 2 << 1 = 4.
    return fmt::format("{}강전", 2 << (tuning.maxRoundNo - roundNo));
}

Json tmFeed(int roundNo, int feedNo, std::string creator, std::string msg, Json data = nullptr) {
    Json feed{{"feedNo", feedNo},
              {"creator", std::move(creator)},
              {"msg", std::move(msg)},
              {"type", "TOURNAMENT"},
              {"roundNo", roundNo}};
    // A message without data is a plain statement; with data it carries what the client needs to
    // show a choice or a button.
    if (!data.isNull()) feed.set("data", std::move(data));
    return feed;
}

std::string nameOf(const RatedPlayer& player) {
    return player.card.name;
}

// What the manager says of the team's next game and may prepare for it, while it has one.
Json tmFeedsJson(World& world, Team& me, Cup& cup) {
    const CupTuning& tuning = tuningOf(world);
    Json::Array feeds;
    CupEntry* entry = cup.placedEntryOf(me.id);
    const CupSlot* next = entry ? nextSlotOf(cup, me.id) : nullptr;
    const CupSlot* rival = next ? rivalSlotOf(world, cup, *next) : nullptr;
    // No messages without a game ahead: the team is not placed, is out, has won, or its bracket is
    // not drawn yet.
    if (!rival) return Json(feeds);
    const int roundNo = next->roundNo;
    // Read as a blank plan if the stored one is for another round. Showing the messages does not
    // change the entry; planOf does that when one is answered.
    const CupPlan plan = entry->plan.roundNo == roundNo ? entry->plan : CupPlan{};
    Team& other = teamOf(world, rival->teamId);
    const Squad mine = cupSquad(world, cup, me);
    const Squad theirs = cupSquad(world, cup, other);
    feeds.push_back(
        tmFeed(roundNo, kCompareFeed, "감독",
               fmt::format("{} 상대는 {}입니다. 전력을 비교해 보세요.", roundName(tuning, roundNo), other.name),
               {{"type", "TM_COMPARE"},
                {"homeTeamName", me.name},
                {"homeBadgeCode", me.badgeCode},
                {"homeOverall", mine.overall()},
                {"awayTeamName", other.name},
                {"awayBadgeCode", other.badgeCode},
                {"awayOverall", theirs.overall()}}));

    const std::vector<int>& rotation = mine.lineup().spIds;
    // The same range test as before the game itself: a starter whose index no longer fits the
    // rotation is not announced.
    if (plan.spNo >= 0 && plan.spNo < std::ssize(rotation)) {
        feeds.push_back(tmFeed(roundNo, kStarterFeed, "투수 코치",
                               fmt::format("{} 선수가 선발로 나갑니다.",
                                           nameOf(mine.player(rotation[static_cast<std::size_t>(plan.spNo)])))));
    } else {
        // The pitchers are listed in rotation order, and the answer is the position counted from
        // 1.
        feeds.push_back(tmFeed(roundNo, kStarterFeed, "투수 코치", "이번 경기에 누구를 선발로 내보낼까요?",
                               {{"type", "TM_SP"}, {"players", Json::array(rotation, [&](int id) {
                                                        return simplePlayerJson(world, mine.player(id));
                                                    })}}));
    }

    if (plan.rivalScouted) {
        const RatedPlayer& starter = theirs.startingPitcher();
        Json players = Json::array();
        players.push(simplePlayerJson(world, starter));
        feeds.push_back(tmFeed(roundNo, kRivalFeed, "전력 분석원",
                               fmt::format("상대 선발은 {} 선수로 보입니다.", nameOf(starter)),
                               {{"type", "TM_OTHER_SP"}, {"players", std::move(players)}}));
    } else {
        feeds.push_back(tmFeed(roundNo, kRivalFeed, "전력 분석원", "상대가 누구를 선발로 낼지 알아볼까요?",
                               {{"type", "TM_OTHER_SP_ASK"}, {"buttonLabel", "알아보기"}, {"cash", tuning.scoutCash}}));
    }

    const CupEquipment& equipment = tuning.equipment;
    if (plan.equipment == CupItem::None) {
        feeds.push_back(tmFeed(roundNo, kEquipmentFeed, "장비 담당", "이번 경기에 쓸 장비를 준비할까요?",
                               {{"type", "TM_EQUIPMENT"},
                                {"ap", equipment.ap},
                                {"cash", equipment.cash},
                                {"apBufStat", equipment.apBufStat},
                                {"cashBufStat", equipment.cashBufStat},
                                {"apItemImgPath", itemImage(equipment.apItem)},
                                {"cashItemImgPath", itemImage(equipment.cashItem)},
                                {"apItemName", equipment.apItemName},
                                {"cashItemName", equipment.cashItemName}}));
    } else {
        // The figures named here come from the same tuning that is added when the game is played.
        const bool ap = plan.equipment == CupItem::Ap;
        feeds.push_back(tmFeed(
            roundNo, kEquipmentFeed, "장비 담당",
            fmt::format("{}을(를) 준비했습니다. 모든 능력치 +{}", ap ? equipment.apItemName : equipment.cashItemName,
                        ap ? equipment.apBufStat : equipment.cashBufStat)));
    }

    if (plan.aroused) {
        feeds.push_back(tmFeed(roundNo, kArousalFeed, "주장",
                               fmt::format("선수들의 사기가 올랐습니다. 모든 능력치 +{}", tuning.arousalBufStat)));
    } else {
        feeds.push_back(
            tmFeed(roundNo, kArousalFeed, "주장", "선수단을 한데 모아 투지를 끌어올릴까요?",
                   {{"type", "TM_AROUSAL"}, {"buttonLabel", "선수단 깨우기"}, {"cash", tuning.arousalCash}}));
    }

    feeds.push_back(tmFeed(roundNo, kStrategyFeed, "감독", "토너먼트에서 쓸 작전을 따로 짤 수 있습니다.",
                           {{"type", "TEAM_STRATEGY"}, {"buttonLabel", "작전 짜기"}}));
    return Json(feeds);
}

Json showFeeds(World& world, Team& me, const Request&) {
    return tmFeedsJson(world, me, currentCup(world, &me));
}

// The plan of the team's next game, which must be the round that the message was about.
CupPlan& planOf(World& world, Team& me, Cup& cup, int roundNo) {
    CupEntry* entry = cup.placedEntryOf(me.id);
    const CupSlot* next = entry ? nextSlotOf(cup, me.id) : nullptr;
    require(next && next->roundNo == roundNo && rivalSlotOf(world, cup, *next), "OLD_TOURNAMENT_FEED");
    // The first answer for a new round discards the plan of the round before, with its starter,
    // equipment and arousal.
    if (entry->plan.roundNo != roundNo) entry->plan = {.roundNo = roundNo};
    // The reference leads into cup.entries, so entries must not be added or removed while it is in
    // use.
    return entry->plan;
}

Json replyFeed(World& world, Team& me, const Request& request) {
    const CupTuning& tuning = tuningOf(world);
    Cup& cup = currentCup(world, &me);
    CupPlan& plan = planOf(world, me, cup, request.integer("roundNo"));
    const int feedNo = request.integer("feedNo", kCompareFeed, kStrategyFeed);
    const int answerNo = request.integer("answerNo");
    // Each preparation can be made once per round. The test comes before the switch, so a repeated
    // answer is not charged again; the refusal carries the current messages so that the client can
    // catch up.
    const bool answered = (feedNo == kStarterFeed && plan.spNo >= 0) || (feedNo == kRivalFeed && plan.rivalScouted) ||
                          (feedNo == kEquipmentFeed && plan.equipment != CupItem::None) ||
                          (feedNo == kArousalFeed && plan.aroused);
    if (answered)
        throw Refusal{"ALREADY_REPLY", {{"team", teamJson(world, me)}, {"feeds", tmFeedsJson(world, me, cup)}}};
    switch (feedNo) {
        case kStarterFeed: {
            const Roster& roster = rosterOf(world, me);
            const std::vector<int>& rotation = roster.lineup.spIds;
            require(answerNo >= 1 && answerNo <= std::ssize(rotation));
            // One who still has to rest cannot start.
            require(rosterOf(world, me).player(rotation[static_cast<std::size_t>(answerNo - 1)]).spState == 0);
            // Answers count from 1 and the plan from 0: answer 3 stores index 2.
            plan.spNo = answerNo - 1;
            break;
        }
        case kRivalFeed:
            pay(world, me, {.cash = tuning.scoutCash});
            plan.rivalScouted = true;
            break;
        case kEquipmentFeed: {
            // 1 chooses the AP item, and whatever else is sent chooses the cash one.
            const bool ap = answerNo == 1;
            pay(world, me, ap ? Price{.ap = tuning.equipment.ap} : Price{.cash = tuning.equipment.cash});
            plan.equipment = ap ? CupItem::Ap : CupItem::Cash;
            break;
        }
        case kArousalFeed:
            pay(world, me, {.cash = tuning.arousalCash});
            plan.aroused = true;
            break;
        // The comparison and strategy messages pass the range check above but have no answer to
        // take.
        default: throw Refusal{kInvalidParameter};
    }
    return teamAndRosterJson(world, me, {{"feeds", tmFeedsJson(world, me, cup)}});
}

// The orders of the tournament's games, kept apart from the roster's own.
Json changeStrategy(World& world, Team& me, const Request& request) {
    Cup& cup = currentCup(world, &me);
    CupEntry* entry = cup.placedEntryOf(me.id);
    require(entry && nextSlotOf(cup, me.id), "OLD_TOURNAMENT_FEED");
    Roster& roster = rosterOf(world, me);
    for (const auto& [id, strategy] : readStrategies(request)) {
        // Looked up before the orders are stored, because readStrategies does not check whose
        // players the ids are.
        roster.player(id);
        // Players not named in the request keep the tournament orders they had.
        entry->strategies[id] = strategy;
    }
    return Json::object();
}

Json gameReply(World& world, Json result) {
    if (result.isNull()) return Json::object();
    return {{"gameResult", std::move(result)}, {"gameTip", gameTip(world)}};
}

Json showLastGame(World& world, Team& me, const Request&) {
    Cup& cup = currentCup(world, &me);
    CupEntry* entry = cup.placedEntryOf(me.id);
    if (!entry || entry->lastGameId == 0) return Json::object();
    // The first look returns the stored result and later ones the rerun; the team's next game
    // resets the mark.
    const bool seen = std::exchange(entry->lastGameSeen, true);
    return gameReply(world, seen ? rerunResultJson(world, entry->lastGameId, me.id)
                                 : storedResultJson(world, entry->lastGameId, me.id));
}

Json showFinal(World& world, Team& me, const Request&) {
    const Cup& cup = currentCup(world, &me);
    // Stays 0 until the final has been played. The game is kept once for everybody, so teams that
    // were not in it may watch too.
    if (cup.finalGameId == 0) return Json::object();
    return gameReply(world, rerunResultJson(world, cup.finalGameId, me.id));
}

Json vote(World& world, Team& me, const Request& request) {
    const CupTuning& tuning = tuningOf(world);
    Cup& cup = currentCup(world, &me);
    requireRounds(world, cup);
    // With the round before the final played and the final still to come, both of its slots exist,
    // so finalSlot below cannot return null.
    require(cup.roundsPlayed == tuning.maxRoundNo - 1, kInvalidStatus);
    require(!cup.voteOf(me.id), "ALREADY_VOTE");
    const int no = request.integer("no", 1, 2);
    // finalSlot takes a const Cup, but this one is not const, so the vote may be added through the
    // cast.
    ++const_cast<CupSlot*>(finalSlot(cup, tuning.maxRoundNo, no))->pollCnt;
    cup.votes.push_back({.teamId = me.id, .no = no});
    return {{"info", roundInfoJson(world, me, cup, tuning.maxRoundNo, 0, 1)}};
}

Json rewardReply(World& world, Team& me, const Receipt& receipt) {
    // Runs after the reward has been granted, so the achievements are checked against what the
    // team now has.
    return teamAndRosterJson(world, me, {{"reward", receipt}, {"completeAchvs", completeAchievements(world, me)}});
}

Json collectReward(World& world, Team& me, const Request& request) {
    const CupTuning& tuning = tuningOf(world);
    Cup& cup = currentCup(world, &me);
    // Once a team has taken everything due to it, its next request makes currentCup open the
    // following tournament, and asking again is then refused here for the phase.
    require(phaseOf(world, cup) == CupPhase::Reward, kInvalidStatus);
    CupEntry* entry = cup.placedEntryOf(me.id);
    require(entry && !entry->rewardTaken, "ALREADY_RECEIVED_REWARD");
    const Receipt receipt = grant(world, me, prizeOf(tuning, cup, me.id), request);
    // Set after the grant, so if that throws the reward can still be collected.
    entry->rewardTaken = true;
    return rewardReply(world, me, receipt);
}

Json collectPollReward(World& world, Team& me, const Request&) {
    const CupTuning& tuning = tuningOf(world);
    Cup& cup = currentCup(world, &me);
    require(phaseOf(world, cup) == CupPhase::Reward, kInvalidStatus);
    CupVote* vote = cup.voteOf(me.id);
    // Null without a vote. A wrong guess, a reward already taken and no vote at all are refused
    // with the same code.
    const CupSlot* picked = vote ? finalSlot(cup, tuning.maxRoundNo, vote->no) : nullptr;
    require(picked && picked->status == "WIN" && !vote->rewardTaken, "ALREADY_RECEIVED_REWARD");
    vote->rewardTaken = true;
    return rewardReply(world, me, grant(world, me, tuning.pollReward));
}

void addTournament(World& world, const MainSummary& summary) {
    // Building the main summary also brings the tournament up to date, as currentCup is called
    // here for the team that looks.
    summary.info.set("tm", cupSchedule(world, currentCup(world, &summary.team)));
}

const Listen summary{addTournament};

const Routes routes{
    {GET, "/tournament", showTournament},
    {POST, "/tournament/apply", apply},
    {GET, "/tournament/rounds/{roundCode}", showRound},
    {GET, "/tournament/teams/{teamId}", showTeam},
    {GET, "/tournament/roster", showRoster},
    {GET, "/tournament/feeds", showFeeds},
    {POST, "/tournament/feeds/{roundNo}/{feedNo}/{answerNo}", replyFeed},
    {POST, "/tournament/strategy", changeStrategy},
    {GET, "/tournament/result", showLastGame},
    {GET, "/tournament/final", showFinal},
    {POST, "/tournament/poll/{no}", vote},
    {POST, "/tournament/reward", collectReward},
    {POST, "/tournament/pollReward", collectPollReward},
};

}  // namespace
}  // namespace server
