// What the tournament's bracket and final show, against the server's running tournament.

#include <bit>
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

const Readings kReadings{
    {"tournament_roundA", [](Check& check, const Part& part) { bracket(check, part, 0); }},
    {"tournament_roundB", [](Check& check, const Part& part) { bracket(check, part, 1); }},
    {"tournament_finalSlot", finalTeam},
    {"tournament_final_end", finalScore},
};

}  // namespace
}  // namespace dugout::drive
