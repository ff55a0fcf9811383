/*
 * Turns a plate-appearance code into its two Korean labels and good flag through a linear search
 * of a static table, which is built on the first call.
 */
#include "model/live/BatterResult.h"

#include <utility>

namespace dugout {

BatterResult BatterResult::of(std::string_view code) {
    static constexpr std::pair<std::string_view, BatterResult> kResults[] = {
        {"HIT", {"안타", "안  타", true}}, {"2B", {"2루타", "2루타", true}},   {"3B", {"3루타", "3루타", true}},
        {"HR", {"홈런", "홈  런", true}},  {"BB", {"볼넷", "볼  넷", true}},   {"HBP", {"사구", "사  구", true}},
        {"SH", {"희번", "희  번", true}},  {"SF", {"희플", "희  플", true}},   {"SO", {"삼진", "삼  진", false}},
        {"GO", {"땅볼", "땅  볼", false}}, {"FLY", {"뜬공", "뜬  공", false}}, {"DP", {"병살", "병  살", false}},
    };
    for (const auto& [known, result] : kResults) {
        if (known == code) return result;
    }
    // Both labels are empty here and good is false.
    return {};
}

}  // namespace dugout
