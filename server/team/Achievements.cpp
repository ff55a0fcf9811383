/*
 * Counts the deeds of teams and pays ap and badges when the counts reach the goals in the data
 * file. Deed events raise the counts in a team's Progress; completeAchievements later compares
 * them with each Series and notes every payment in paidAt. The length of paidAt is therefore the
 * number of levels paid, and paying, listing and achievementSteps all start from it. Teams run by
 * the computer are neither counted nor paid.
 */
#include "server/team/Achievements.h"

#include <fmt/format.h>

#include "server/http/Routes.h"
#include "server/live/Games.h"
#include "server/rules/Events.h"
#include "server/rules/Items.h"

namespace server {
namespace {

// A goal is a total since the beginning, as counts are not reset between levels: with goals of 10
// and 30, the second takes 20 more deeds after the first.
struct Level {
    int goal = 0;
    int ap = 0;
    FIELDS(goal, ap)
};

/// Ever higher goals for one kind of deed. The last level also earns the badge.
struct Series {
    // The deed is the key to both maps in Progress, so it should belong to one series: two with
    // the same deed would share their paid levels.
    std::string deed, title;
    /// "{}" stands for the goal.
    std::string descr;
    std::string badge;
    // Goals have to rise, because payment stops at the first one not reached. At least one level
    // is needed, since achievementSteps takes the size less one.
    std::vector<Level> levels;
    FIELDS(deed, title, descr, badge, levels)

    std::string describe(std::size_t level) const { return fmt::format(fmt::runtime(descr), levels[level].goal); }
    bool isLast(std::size_t level) const { return level + 1 == levels.size(); }
};

struct AchievementTuning {
    static constexpr auto kFile = "achievements.json";
    /// What each kind of deed counts, for whoever writes a goal.
    std::map<std::string, std::string> deeds;
    std::vector<Series> series;
    FIELDS(deeds, series)
};

struct Progress {
    static constexpr auto kKind = "achievements";
    int id = 0;
    /// Both by kind of deed: how many, and when each level was paid for.
    std::map<std::string, int> counts;
    // Index 0 is level 1. Entries are appended in order of level, so the size is also the index of
    // the next level to pay.
    std::map<std::string, std::vector<Time>> paidAt;
    FIELDS(id, counts, paidAt)
};

// Only counts. A goal reached here is paid at the next completeAchievements.
void countDeed(World& world, const Deed& deed) {
    if (!deed.team.computer) world.of<Progress>(deed.team.id).counts[std::string(deed.kind)] += deed.amount;
}

void countCard(World& world, const CardAcquired& event) {
    publish(world, Deed{event.team, "CARD"});
}

// The records are handed back through the event to whoever published it.
void completeAfterGame(World& world, const GamePlayed& event) {
    for (Json& record : completeAchievements(world, event.team)) event.completeAchvs.push_back(std::move(record));
}

// The count is capped for display, so 12 deeds towards a goal of 10 show as 10. "complete" goes by
// the count and not by payment: a level that is reached but unpaid is complete with an empty date.
Json levelJson(const Series& series, std::size_t level, int count, const std::string& paidOn) {
    const int goal = series.levels[level].goal;
    return {{"lv", level + 1},
            {"badgeCode", series.badge},
            {"title", series.title},
            {"descr", series.describe(level)},
            {"currCnt", std::min(count, goal)},
            {"goalCnt", goal},
            {"last", series.isLast(level)},
            {"complete", count >= goal},
            {"rewardDateStr", paidOn}};
}

Json listAchievements(World& world, Team& me, const Request&) {
    // A copy, because the lookups with [] below add empty entries for deeds not yet done, and
    // those should stay out of the saved progress.
    Progress progress = world.of<Progress>(me.id);
    Json doing = Json::array(), complete = Json::array();
    for (const Series& series : world.tuning<AchievementTuning>().series) {
        const int count = progress.counts[series.deed];
        const std::vector<Time>& paidAt = progress.paidAt[series.deed];
        // More levels may have been paid than the data file now lists, and the surplus has no
        // Level to describe it.
        const std::size_t paid = std::min(paidAt.size(), series.levels.size());
        // Runs from the highest paid level down and stops cleanly at 0 although the index is
        // unsigned: 3 paid levels give 2, 1, 0.
        for (std::size_t level = paid; level-- > 0;) {
            complete.push(levelJson(series, level, count, Date(paidAt[level]).text()));
        }
        if (paid < series.levels.size()) doing.push(levelJson(series, paid, count, ""));
    }
    return {{"doingAchvs", doing}, {"completeAchvs", complete}};
}

const Listen deeds{countDeed};
const Listen cards{countCard};
const Listen games{completeAfterGame};
const Routes routes{
    {GET, "/achievements", listAchievements},
};

}  // namespace

Json::Array completeAchievements(World& world, Team& team) {
    Json::Array records;
    if (team.computer) return records;
    Progress& progress = world.of<Progress>(team.id);
    for (const Series& series : world.tuning<AchievementTuning>().series) {
        std::vector<Time>& paidAt = progress.paidAt[series.deed];
        // Starting behind the paid levels keeps any from being paid twice. One call can pay
        // several: with goals of 10, 30 and 60, a count of 35 and nothing paid, it pays levels 1
        // and 2.
        for (std::size_t level = paidAt.size(); level < series.levels.size(); ++level) {
            if (progress.counts[series.deed] < series.levels[level].goal) break;
            paidAt.push_back(world.now);
            earn(team, {.ap = series.levels[level].ap});
            // addBadge runs for the last level alone, since && stops before it on the others.
            records.push_back({{"title", series.title},
                               {"lv", level + 1},
                               {"maxLv", series.levels.size()},
                               {"descr", series.describe(level)},
                               {"ap", series.levels[level].ap},
                               {"recvBadge", series.isLast(level) && addBadge(world, team, series.badge)},
                               {"badgeCode", series.badge}});
        }
    }
    return records;
}

// Uses find and a local default, so that asking about a team without progress does not create a
// record for it.
std::vector<AchievementStep> achievementSteps(World& world, const Team& team) {
    const Progress* found = world.find<Progress>(team.id);
    const Progress progress = found ? *found : Progress{};
    std::vector<AchievementStep> steps;
    for (const Series& series : world.tuning<AchievementTuning>().series) {
        const auto count = progress.counts.find(series.deed);
        const auto paidAt = progress.paidAt.find(series.deed);
        const std::size_t paid = paidAt == progress.paidAt.end() ? 0 : paidAt->second.size();
        // A finished series stays at its last level: with 3 levels all paid, the index is 2 and
        // not 3.
        const std::size_t level = std::min(paid, series.levels.size() - 1);
        const int done = count == progress.counts.end() ? 0 : count->second;
        steps.push_back({.level = static_cast<int>(level) + 1,
                         .descr = series.describe(level),
                         .count = std::min(done, series.levels[level].goal),
                         .goal = series.levels[level].goal,
                         .done = paid >= series.levels.size()});
    }
    return steps;
}

}  // namespace server
