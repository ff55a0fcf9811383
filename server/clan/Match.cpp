/*
 * Brings a team's stored clan match up to date and finds a clan for it to meet. settleClanMatch is
 * the way in: it settles the season first, gives up a match whose season or clan no longer holds,
 * and renews the deadline of a timed phase. isDecided judges the two line-ups.
 */
#include "server/clan/Match.h"

#include <algorithm>
#include <cstdlib>

#include "server/clan/Clans.h"

namespace server {

bool ClanMatch::isDecided() const {
    const auto out = [](const std::vector<ClanMatchEntry>& side) {
        return std::ranges::all_of(side, [](const ClanMatchEntry& entry) { return entry.finished; });
    };
    // all_of holds for an empty list, so without the first test a match with no line-up would
    // count as decided.
    return !mine.empty() && (out(mine) || out(theirs));
}

const ClanMatchTuning& clanMatchTuning(World& world) {
    return world.tuning<ClanMatchTuning>();
}

ClanMatch& settleClanMatch(World& world, Team& me) {
    const ClanSeason& season = settleClans(world);
    ClanMatch& match = world.of<ClanMatch>(me.id);
    if (!match.isRunning()) return match;
    const Clan* clan = clanOf(world, me);
    // A search has no opponent yet, so otherClanId may still name the last match's and is not
    // checked while Matching.
    const bool stale = match.seasonNo != season.no || !clan || clan->id != match.clanId ||
                       (match.phase != ClanMatchPhase::Matching && !world.find<Clan>(match.otherClanId));
    if (stale) match.phase = ClanMatchPhase::None;
    const ClanMatchTuning& tuning = clanMatchTuning(world);
    switch (match.phase) {
        case ClanMatchPhase::Matching:
            match.phaseUntil = atMostAfter(match.phaseUntil, world.now, tuning.matchSeconds * kSecond);
            break;
        case ClanMatchPhase::KeyPlayer:
            match.phaseUntil = atMostAfter(match.phaseUntil, world.now, tuning.tacticSeconds * kSecond);
            break;
        case ClanMatchPhase::Playing:
            match.phaseUntil = atMostAfter(match.phaseUntil, world.now, tuning.playSeconds * kSecond);
            break;
        default: break;
    }
    return match;
}

Clan* findOpponentClan(World& world, const Clan& mine) {
    std::vector<Clan*> clans = world.all<Clan>();
    std::erase_if(clans, [&](const Clan* clan) { return clan->id == mine.id || clan->memberIds.empty(); });
    if (clans.empty()) return nullptr;
    std::stable_sort(clans.begin(), clans.end(), [&](const Clan* a, const Clan* b) {
        return std::abs(a->score.point - mine.score.point) < std::abs(b->score.point - mine.score.point);
    });
    // With 100 points against clans at 90, 130, 105 and 200, the draw is among 105, 90 and 130.
    clans.resize(std::min<std::size_t>(clans.size(), 3));
    return world.random.pick(clans);
}

}  // namespace server
