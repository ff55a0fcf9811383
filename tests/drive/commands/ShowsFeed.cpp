// What the club house's comparison of two teams shows, against the server's season totals of their players.

#include "server/league/Season.h"
#include "server/live/BoxScore.h"
#include "tests/drive/Command.h"
#include "tests/drive/commands/Shows.h"

namespace dugout::drive {
namespace {

// The team of the league whose name and rank a text gives, as "파도야구단 2위".
const server::Team* rankedTeam(Check& check, const server::Season& season, const std::string& text, int& rank) {
    const std::vector<server::Standing> table = season.table();
    for (const int id : season.teamIds) {
        const server::Team& team = server::teamOf(check.world, id);
        const int shown = server::standingOf(table, id).rank;
        if (text == fmt::format("{} {}위", team.name, shown)) {
            rank = shown;
            return &team;
        }
    }
    return nullptr;
}

server::PlayerRecord totalOf(Check& check, int teamId) {
    server::PlayerRecord total;
    if (const auto* stats = check.world.find<server::SeasonStats>(teamId)) {
        for (const auto& [playerId, record] : stats->regular) total += record;
    }
    return total;
}

// Both teams with their ranks, and each figure with the team's own on the left, the rival's on the right.
void teamComparison(Check& check, const Part& part) {
    const server::Season* season = check.world.find<server::Season>(check.me.id);
    if (!season || part.texts.size() < 2) return check.note(part, "the team plays no league");
    int homeRank = 0, awayRank = 0;
    const server::Team* home = rankedTeam(check, *season, part.texts[0], homeRank);
    const server::Team* away = rankedTeam(check, *season, part.texts[1], awayRank);
    if (!home || home->id != check.me.id || !away) return check.note(part, "not the team and a rival of its league");
    const server::PlayerRecord ours = totalOf(check, home->id), theirs = totalOf(check, away->id);
    Texts wanted{part.texts[0], part.texts[1]};
    const auto row = [&](const std::string& label, const std::string& mine, const std::string& other) {
        wanted.insert(wanted.end(), {mine, label, other});
    };
    row("타율", fmt::format("{:.3f}", ours.avg()), fmt::format("{:.3f}", theirs.avg()));
    row("평균자책점", fmt::format("{:.2f}", ours.era()), fmt::format("{:.2f}", theirs.era()));
    row("홈런", std::to_string(ours.batHr), std::to_string(theirs.batHr));
    row("도루", std::to_string(ours.batSb), std::to_string(theirs.batSb));
    row("볼넷", std::to_string(ours.batBb), std::to_string(theirs.batBb));
    check.expect(part, wanted);
}

const Readings kReadings{
    {"feed_compare", teamComparison},
};

}  // namespace
}  // namespace dugout::drive
