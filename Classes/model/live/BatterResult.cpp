#include "model/live/BatterResult.h"

#include <utility>

namespace dugout {

BatterResult BatterResult::of(std::string_view code) {
    static constexpr std::pair<std::string_view, BatterResult> kResults[] = {
        {"HIT", {"안타", true}}, {"2B", {"2루타", true}}, {"3B", {"3루타", true}},  {"HR", {"홈런", true}},
        {"BB", {"볼넷", true}},  {"HBP", {"사구", true}}, {"SH", {"희번", true}},   {"SF", {"희플", true}},
        {"SO", {"삼진", false}}, {"GO", {"땅볼", false}}, {"FLY", {"뜬공", false}}, {"DP", {"병살", false}},
    };
    for (const auto& [known, result] : kResults) {
        if (known == code) return result;
    }
    return {};
}

}  // namespace dugout
