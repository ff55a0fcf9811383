// What the tournament's bracket, final, banner and the main screen's tile show, against the server's running
// tournament.

#include <bit>
#include <ctime>
#include <functional>
#include <map>

#include "engine/scene/Protocols.h"
#include "server/tournament/Cup.h"
#include "tests/drive/Command.h"
#include "tests/drive/commands/Shows.h"

namespace dugout::drive {
namespace {

using server::Cup;
using server::CupSlot;

// A page of the bracket holds three rounds of one half, from eight slots of its first round.
constexpr int kPageRounds = 3;
constexpr int kPageSlots = 8;

const Cup& cupOf(Check& check) {
    const Cup* cup = check.world.find<Cup>(0);
    if (!cup || cup->slots.empty()) throw Failure("no bracket has been drawn");
    return *cup;
}

int maxRoundOf(Check& check) {
    return check.world.tuning<server::CupTuning>().maxRoundNo;
}

std::string nameOf(Check& check, const CupSlot* slot) {
    return slot ? server::teamOf(check.world, slot->teamId).name : "미정";
}

// The page's first round, from its heading, as "A조 · 16강부터".
int startRoundShown(Check& check, int side) {
    const std::string before = side == 0 ? "A조 · " : "B조 · ";
    const std::string after = "강부터";
    for (const std::string& text : check.screen.texts) {
        if (!text.starts_with(before) || !text.ends_with(after)) continue;
        const std::string number = text.substr(before.size(), text.size() - before.size() - after.size());
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) continue;
        const auto teams = static_cast<unsigned>(std::stoi(number));
        if (teams < 2 || !std::has_single_bit(teams)) continue;
        return maxRoundOf(check) + 1 - std::countr_zero(teams);
    }
    return 0;
}

// The slots of a page's rounds, in order, then the scores of each pair that has played, the pairs of the first round
// first.
Texts bracketPage(Check& check, const Cup& cup, int side, int start, int group) {
    const int maxRoundNo = maxRoundOf(check);
    Texts texts;
    for (int depth = 0; depth < kPageRounds && start + depth < maxRoundNo; ++depth) {
        const int count = kPageSlots >> depth;
        for (int no = count * (group - 1) + 1; no <= count * group; ++no)
            texts.push_back(nameOf(check, cup.slot(start + depth, side, no)));
    }
    for (int depth = 0; depth < kPageRounds && start + depth < maxRoundNo; ++depth) {
        const int roundNo = start + depth;
        const int count = kPageSlots >> depth;
        for (int pair = 0; pair < count / 2; ++pair) {
            const CupSlot* first = cup.slot(roundNo, side, count * (group - 1) + pair * 2 + 1);
            const CupSlot* second = cup.slot(roundNo, side, count * (group - 1) + pair * 2 + 2);
            if (roundNo > cup.roundsPlayed || !first || !second) continue;
            texts.push_back(std::to_string(first->score));
            texts.push_back(std::to_string(second->score));
        }
    }
    return texts;
}

// The theme's gold, in which a pair's winner has its score.
constexpr Color3 kGold{0xFF, 0xC2, 0x3D};

// The lines that join each pair of the page to the next round, by the depth of their round, in the order of the pairs.
std::map<int, std::vector<const Node*>> linesOf(const Node* page, int side) {
    std::map<int, std::vector<const Node*>> lines;
    std::function<void(const Node*)> visit = [&](const Node* node) {
        const std::string& name = node->getName();
        for (int depth = 1; depth <= kPageRounds; ++depth) {
            if (name.ends_with(fmt::format("tournament_line_{}_{}", side, depth))) lines[depth].push_back(node);
        }
        for (const Ref<Node>& child : node->getChildren()) visit(child);
    };
    visit(page);
    return lines;
}

// The colours of the scores under a line, the first pair's first.
std::vector<Color3> scoreColours(const Node* line) {
    std::vector<Color3> colours;
    std::function<void(const Node*)> visit = [&](const Node* node) {
        const auto* colour = dynamic_cast<const ColorProtocol*>(node);
        if (colour && dynamic_cast<const LabelProtocol*>(node)) colours.push_back(colour->getColor());
        for (const Ref<Node>& child : node->getChildren()) visit(child);
    };
    visit(line);
    return colours;
}

// Each pair played has the winner's score in gold, and only the winner's.
void expectWinners(Check& check, const Part& part, const Cup& cup, int side, int start, int group) {
    const auto lines = linesOf(part.node, side);
    const int maxRoundNo = maxRoundOf(check);
    for (int depth = 0; depth < kPageRounds && start + depth < maxRoundNo; ++depth) {
        const int roundNo = start + depth;
        const int count = kPageSlots >> depth;
        const auto found = lines.find(depth + 1);
        for (int pair = 0; pair < count / 2 && roundNo <= cup.roundsPlayed; ++pair) {
            const CupSlot* first = cup.slot(roundNo, side, count * (group - 1) + pair * 2 + 1);
            const CupSlot* second = cup.slot(roundNo, side, count * (group - 1) + pair * 2 + 2);
            if (!first || !second) continue;
            const std::vector<Color3> colours = found != lines.end() && pair < static_cast<int>(found->second.size())
                                                    ? scoreColours(found->second[static_cast<size_t>(pair)])
                                                    : std::vector<Color3>{};
            if (colours.size() != 2 || (colours[0] == kGold) != (first->status == "WIN") ||
                (colours[1] == kGold) != (second->status == "WIN")) {
                check.note(part, fmt::format("the pair of {} and {} does not mark its winner", nameOf(check, first),
                                             nameOf(check, second)));
            }
        }
    }
}

// A page of the bracket: each slot's team, and the scores of every pair played with its winner marked. A page of a
// large bracket shows one block of eight; the one whose teams are on screen is compared.
void bracket(Check& check, const Part& part, int side) {
    const Cup& cup = cupOf(check);
    const int start = startRoundShown(check, side);
    if (start < 1) return check.note(part, "the heading names no round of the bracket");
    const int groups = std::max(1, (1 << (maxRoundOf(check) - start)) / kPageSlots);
    Texts first;
    for (int group = 1; group <= groups; ++group) {
        const Texts wanted = bracketPage(check, cup, side, start, group);
        if (part.texts == wanted) return expectWinners(check, part, cup, side, start, group);
        if (group == 1 || part.shows(wanted.front())) first = wanted;
    }
    check.note(part, fmt::format("[{}] is not [{}]", fmt::join(part.texts, " "), fmt::join(first, " ")));
}

const CupSlot* finalSlot(Check& check, const Cup& cup, int no) {
    return cup.slot(maxRoundOf(check), no - 1, no);
}

// A team of the final: its name, whether it won once the final is played, and its votes.
void finalTeam(Check& check, const Part& part) {
    const Cup& cup = cupOf(check);
    const CupSlot* first = finalSlot(check, cup, 1);
    const CupSlot* second = finalSlot(check, cup, 2);
    const int total = (first ? first->pollCnt : 0) + (second ? second->pollCnt : 0);
    for (const CupSlot* slot : {first, second}) {
        if (!slot || !part.shows(nameOf(check, slot))) continue;
        Texts wanted{nameOf(check, slot)};
        if (cup.roundsPlayed >= maxRoundOf(check)) wanted.push_back(slot->status == "WIN" ? "우승" : "준우승");
        wanted.push_back(
            fmt::format("{}표 · {:.2f}%", withCommas(slot->pollCnt), total > 0 ? 100.0 * slot->pollCnt / total : 0.0));
        return check.expect(part, wanted);
    }
    check.note(part, "no team of the final");
}

// The played final: side A's team on the left, and the score of each, in two digits.
void finalScore(Check& check, const Part& part) {
    const Cup& cup = cupOf(check);
    const CupSlot* first = finalSlot(check, cup, 1);
    const CupSlot* second = finalSlot(check, cup, 2);
    if (!first || !second || cup.roundsPlayed < maxRoundOf(check)) return check.note(part, "the final is not played");
    if (part.texts.empty() || part.texts.front() != nameOf(check, first))
        check.note(part, fmt::format("{} is not on the left", nameOf(check, first)));
    const auto digits = [](int score) { return fmt::format("{}{}", score / 10 % 10, score % 10); };
    check.expect(part, {nameOf(check, second)});
    check.expect(part, {"결승전", fmt::format("{} : {}", digits(first->score), digits(second->score))});
}

// "21:40" on this machine's clock.
std::string clockText(server::Time time) {
    const std::time_t seconds = static_cast<std::time_t>(time / server::kSecond);
    std::tm local{};
    localtime_r(&seconds, &local);
    return fmt::format("{:02}:{:02}", local.tm_hour, local.tm_min);
}

// What the timetable does at this moment, as the main screen's tile and the bracket's banner say it, and when the
// phase ends (0 once the rounds are over). In the pause after a round, the round named is the one whose teams the
// bracket holds as decided.
struct Phase {
    std::string tile, banner;
    server::Time end = 0;
};

Phase phaseOf(Check& check) {
    const auto& tuning = check.world.tuning<server::CupTuning>();
    const Cup& cup = server::currentCup(check.world);
    const server::Time now = check.world.now, start = cup.totalStartDate(tuning);
    const auto seconds = [](int count) { return server::Time{count} * server::kSecond; };
    const auto teams = [&](int roundNo) { return 1 << (tuning.maxRoundNo - roundNo + 1); };
    switch (cup.phase(tuning, now)) {
        using enum server::CupPhase;
        case FirstApplyWait: {
            const server::Date opening(cup.baseDate);
            return {opening.dayNumber == server::Date(now).dayNumber
                        ? clockText(start) + "부터 참가 신청"
                        : fmt::format("{}월 {}일 {}시 개막", opening.month, opening.day, opening.hour),
                    "참가 신청 시작까지", start};
        }
        case FirstApply: {
            const server::Time end = start + seconds(tuning.firstApplyPeriod);
            return {clockText(end) + "까지 1차 접수", "1차 참가 신청 마감까지", end};
        }
        case SecondApplyWait: {
            const server::Time end = cup.baseDate - seconds(tuning.secondApplyTime);
            return {clockText(end) + "부터 2차 접수", "2차 참가 신청 시작까지", end};
        }
        case SecondApply: return {clockText(cup.baseDate) + "까지 2차 접수", "2차 참가 신청 마감까지", cup.baseDate};
        case Playing: {
            const int round = cup.roundNo(tuning, now);
            return {round == tuning.maxRoundNo ? "결승 진행 중" : fmt::format("{}강 진행 중", teams(round)),
                    "경기 진행 중 · 결과 발표까지", cup.roundStart(tuning, round) + seconds(tuning.playingPeriod)};
        }
        case RoundEnd: {
            const int round = cup.roundNo(tuning, now);
            if (cup.roundsPlayed != round)
                throw Failure(fmt::format("the pause after round {} finds {} rounds played", round, cup.roundsPlayed));
            const server::Time end = cup.roundStart(tuning, round + 1);
            if (round == tuning.maxRoundNo) return {"결승전 종료", "결승전 종료 · 시상까지", end};
            if (round + 1 == tuning.maxRoundNo) return {"결승 진출 팀 확정", "결승 진출 팀 확정 · 결승전까지", end};
            const std::string decided = fmt::format("{}강 확정", teams(round + 1));
            return {decided, decided + " · 다음 라운드까지", end};
        }
        case Reward:
        case Finished: return {"대회 종료 · 결과 확인", "대회 종료 · 순위에 따라 보상을 받으세요", 0};
    }
    return {};
}

// The main screen's tile.
void mainTile(Check& check, const Part& part) {
    check.expect(part, {phaseOf(check).tile});
}

// The banner above the application, the bracket and the final: the phase, and the time left to its end to a second.
void banner(Check& check, const Part& part) {
    const Phase phase = phaseOf(check);
    check.expect(part, {phase.banner});
    if (phase.end == 0) return;
    const server::Time left = std::max<server::Time>(phase.end - check.world.now, 0) / server::kSecond;
    constexpr server::Time kDay = 86400;
    if (left >= kDay) return check.expect(part, {fmt::format("{}일", left / kDay)});
    for (const server::Time shown : {left - 1, left, left + 1}) {
        const server::Time seconds = std::max<server::Time>(shown, 0);
        if (part.shows(fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60))) return;
    }
    check.note(part, fmt::format("[{}] shows no {} seconds left", fmt::join(part.texts, " "), left));
}

const Readings kReadings{
    {"main_tournamentNews", mainTile},
    {"tournamentNotify_ment", banner},
    {"tournament_roundA", [](Check& check, const Part& part) { bracket(check, part, 0); }},
    {"tournament_roundB", [](Check& check, const Part& part) { bracket(check, part, 1); }},
    {"tournament_finalSlot", finalTeam},
    {"tournament_final_end", finalScore},
};

}  // namespace
}  // namespace dugout::drive
