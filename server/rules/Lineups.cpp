#include "server/rules/Lineups.h"

#include <algorithm>
#include <utility>

#include "server/base/Text.h"
#include "server/base/World.h"
#include "server/http/Request.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Constants.h"
#include "server/rules/Squad.h"

namespace server {
namespace {

using enum Position;

// The places that fewest can fill come first, so that a versatile player is not used up on an easy one.
constexpr Position kFillingOrder[] = {C, SS, B2, B3, CF, LF, RF, B1, DH};
// The search nearly always ends on its first path; this bounds it for a roster that has no valid line-up.
constexpr int kMaxSteps = 20000;

// One place of the first team and who could take it, best first.
struct Place {
    std::vector<const RatedPlayer*> candidates;
    const RatedPlayer* chosen = nullptr;
};

class Selection {
public:
    Selection(const Squad& squad, int maxSeasonCards) : squad_(squad), seasonCardsLeft_(maxSeasonCards) {}

    /// `merit` is negative for a player who cannot take the place.
    void addPlaces(std::size_t count, const std::function<int(const RatedPlayer&)>& merit) {
        std::multimap<int, const RatedPlayer*, std::greater<>> ranked;
        for (const RatedPlayer& player : squad_.players()) {
            if (const int value = merit(player); value >= 0) ranked.emplace(value, &player);
        }
        Place place;
        for (const auto& [value, player] : ranked) place.candidates.push_back(player);
        places_.insert(places_.end(), count, place);
    }

    /// Gives each place its best free candidate, going back on a choice that leaves a later place without any.
    bool fill(std::size_t index = 0) {
        if (index == places_.size()) return true;
        for (const RatedPlayer* candidate : places_[index].candidates) {
            const int seasonCards = candidate->card.type == CardType::Season;
            if (seasonCards > seasonCardsLeft_ || !persons_.insert(candidate->card.personId).second) continue;
            seasonCardsLeft_ -= seasonCards;
            places_[index].chosen = candidate;
            if (fill(index + 1)) return true;
            seasonCardsLeft_ += seasonCards;
            persons_.erase(candidate->card.personId);
            if (++steps_ > kMaxSteps) break;
        }
        return false;
    }

    /// The chosen players, in the order in which their places were added.
    const RatedPlayer& takeNext() { return *places_[taken_++].chosen; }

private:
    const Squad& squad_;
    std::vector<Place> places_;
    std::set<int> persons_;
    int seasonCardsLeft_;
    int steps_ = 0;
    std::size_t taken_ = 0;
};

// Fit players first, then by how a manager ranks them for the place, then by how well they would play it.
int merit(const RatedPlayer& player, bool eligible, int rank, int suitability) {
    constexpr int kHealthy = 100000, kRank = 1000;
    if (!eligible) return -1;
    return (player.own.injuryState == 0 ? kHealthy : 0) + rank * kRank + std::max(player.overall + suitability, 0);
}

bool isFitter(const RatedPlayer& a, const RatedPlayer& b) {
    if ((a.own.injuryState == 0) != (b.own.injuryState == 0)) return a.own.injuryState == 0;
    return a.overall > b.overall;
}

// Those who would hold their own position: the best of each fielding role, as many as it has places.
std::set<int> regularsOf(const Squad& squad) {
    std::map<Role, std::vector<const RatedPlayer*>> byRole;
    for (const RatedPlayer& player : squad.players()) {
        if (!player.card.isPitcher()) byRole[player.card.role].push_back(&player);
    }
    std::set<int> regulars, persons;
    for (auto& [role, players] : byRole) {
        std::stable_sort(players.begin(), players.end(),
                         [](const RatedPlayer* a, const RatedPlayer* b) { return isFitter(*a, *b); });
        std::size_t places = role == Role::OF ? 3 : 1;
        for (const RatedPlayer* player : players) {
            if (places == 0) break;
            if (!persons.insert(player->card.personId).second) continue;
            regulars.insert(player->own.id);
            --places;
        }
    }
    return regulars;
}

// A place goes first to one whose own position it is; else to a man from the bench, where a spare catcher waits
// rather than bats; last to a regular of another position, whose own place would then go to somebody worse.
int batterMerit(const RatedPlayer& player, Position position, const std::set<int>& regulars) {
    enum Rank { kRegularElsewhere, kSpareCatcher, kBench, kOwnPosition };
    const bool eligible = player.card.canPlay(position);
    const bool own = position != DH && roleAt(position) == player.card.role;
    const Rank rank = own                                             ? kOwnPosition
                      : regulars.contains(player.own.id)              ? kRegularElsewhere
                      : position == DH && player.card.role == Role::C ? kSpareCatcher
                                                                      : kBench;
    const int outOfPosition = position == DH ? 0 : player.card.stats.df - player.card.fieldingAt(roleAt(position));
    return merit(player, eligible, rank, -outOfPosition / 3);
}

int pitcherMerit(const RatedPlayer& player, Role role) {
    constexpr int kWrongBullpenRole = -4;
    const Role own = player.card.role;
    const bool eligible = player.card.isPitcher() && (own == Role::SP) == (role == Role::SP);
    return merit(player, eligible, 0, own == role ? 0 : kWrongBullpenRole);
}

int fitFor(const RatedPlayer& batter, std::size_t slot) {
    constexpr int kLikesTheSlot = 12;
    const Stats& stats = batter.stats;
    const int fit = slot < 2 ? stats.contact + (stats.battingEye + stats.speed) / 2 : stats.contact + stats.power;
    return fit + (likesSlot(batter.card.preference, slot) ? kLikesTheSlot : 0);
}

std::vector<Starter> battingOrder(const Squad& squad, std::vector<Starter> batters) {
    std::vector<Starter> order(batters.size());
    // The heart of the order chooses first.
    for (const std::size_t slot : {3, 2, 0, 4, 1, 5, 6, 7, 8}) {
        const auto best = std::max_element(batters.begin(), batters.end(), [&](const Starter& a, const Starter& b) {
            return fitFor(squad.player(a.playerId), slot) < fitFor(squad.player(b.playerId), slot);
        });
        order[slot] = *best;
        batters.erase(best);
    }
    return order;
}

Starter parseStarter(const std::string& text) {
    const std::vector<std::string> parts = split(text, ':');
    require(parts.size() == 2);
    const std::optional<Position> position = enumNamed<Position>(parts[0]);
    const std::optional<int> playerId = parseInt(parts[1]);
    require(position && playerId);
    return {*position, *playerId};
}

// Whether the team may field `lineup` once the places still held by `open` have been filled.
bool isValidBut(World& world, const Team& team, const Lineup& lineup, const std::set<int>& open) {
    if (lineup.startings.size() != Lineup::kBatters || lineup.spIds.size() != Lineup::kStarters ||
        lineup.rpIds.size() != Lineup::kRelievers || lineup.cpIds.size() != Lineup::kClosers) {
        return false;
    }
    Roster& roster = rosterOf(world, team);
    const std::vector<int> ids = lineup.playerIds();
    std::set<int> persons;
    std::set<Position> positions;
    int seasonCards = 0;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (open.contains(ids[i])) continue;
        if (!roster.find(ids[i])) return false;
        const Card& card = cardOf(world, ids[i]);
        if (!persons.insert(card.personId).second) return false;
        seasonCards += card.type == CardType::Season;
        if (i < Lineup::kBatters) {
            const Position position = lineup.startings[i].pos;
            if (!card.canPlay(position) || !positions.insert(position).second) return false;
        } else if (!card.isPitcher() || (card.role == Role::SP) != (i < Lineup::kBatters + Lineup::kStarters)) {
            return false;
        }
    }
    return seasonCards <= world.tuning<Constants>().maxRosterSeasonPlayer;
}

// Whom the automatic line-up fields at `position`, then its other batters.
std::vector<int> battersFor(const Lineup& automatic, Position position) {
    std::vector<int> batters;
    for (const bool samePosition : {true, false}) {
        for (const Starter& other : automatic.startings) {
            if ((other.pos == position) == samePosition) batters.push_back(other.playerId);
        }
    }
    return batters;
}

// The players whom `automatic` leaves out, the best first.
std::vector<int> benchByOverall(World& world, const Team& team, const Lineup& automatic) {
    const Squad squad(world, team, Lineup{});
    std::vector<const RatedPlayer*> bench;
    for (const RatedPlayer& player : squad.players()) {
        if (!automatic.includes(player.own.id)) bench.push_back(&player);
    }
    std::stable_sort(bench.begin(), bench.end(),
                     [](const RatedPlayer* a, const RatedPlayer* b) { return isFitter(*a, *b); });
    std::vector<int> ids;
    for (const RatedPlayer* player : bench) ids.push_back(player->own.id);
    return ids;
}

// `fresh` turning as `old` did: each starter whom both have keeps his place in the rotation, the others take the
// places left in their order, and the turn stays where it was. The rests that a mode keeps by player then still fall
// due in turn.
Lineup keepingRotation(Lineup fresh, const Lineup& old) {
    if (fresh.spIds.size() != old.spIds.size() || old.spIds.empty()) return fresh;
    std::vector<int> rotation(old.spIds.size(), 0), newcomers;
    for (const int id : fresh.spIds) {
        const auto place = std::find(old.spIds.begin(), old.spIds.end(), id);
        if (place == old.spIds.end()) {
            newcomers.push_back(id);
        } else {
            rotation[place - old.spIds.begin()] = id;
        }
    }
    if (std::ranges::count(rotation, 0) != std::ssize(newcomers)) return fresh;
    auto newcomer = newcomers.begin();
    for (int& id : rotation) {
        if (id == 0) id = *newcomer++;
    }
    fresh.spIds = std::move(rotation);
    fresh.nextSpNo = old.nextSpNo;
    return fresh;
}

}  // namespace

bool isValidLineup(World& world, const Team& team, const Lineup& lineup) {
    return isValidBut(world, team, lineup, {});
}

Lineup readLineup(World& world, const Team& team, const Request& request, const Lineup& current) {
    Lineup lineup = current;
    lineup.startings.clear();
    for (const std::string& entry : request.texts("startings")) lineup.startings.push_back(parseStarter(entry));
    lineup.spIds = request.integers("spIds");
    lineup.rpIds = request.integers("rpIds");
    lineup.cpIds = request.integers("cpIds");
    require(isValidLineup(world, team, lineup), "INVALID_ROSTER");
    return lineup;
}

Lineup autoLineup(World& world, const Team& team, const Lineup& current) {
    // Rated outside any line-up, so that nobody is preferred for the place that he has now.
    const Squad squad(world, team, Lineup{});
    Lineup lineup{.nextSpNo = current.nextSpNo, .deck = current.deck};
    const struct {
        Role role;
        std::size_t count;
        std::vector<int>& ids;
    } staffs[] = {{Role::SP, Lineup::kStarters, lineup.spIds},
                  {Role::CP, Lineup::kClosers, lineup.cpIds},
                  {Role::RP, Lineup::kRelievers, lineup.rpIds}};

    Selection selection(squad, world.tuning<Constants>().maxRosterSeasonPlayer);
    const std::set<int> regulars = regularsOf(squad);
    for (const Position position : kFillingOrder) {
        selection.addPlaces(1, [&](const RatedPlayer& player) { return batterMerit(player, position, regulars); });
    }
    for (const auto& staff : staffs) {
        selection.addPlaces(staff.count, [&](const RatedPlayer& player) { return pitcherMerit(player, staff.role); });
    }
    if (!selection.fill()) return current;

    std::vector<Starter> batters;
    for (const Position position : kFillingOrder) batters.push_back({position, selection.takeNext().card.id});
    lineup.startings = battingOrder(squad, std::move(batters));
    for (const auto& staff : staffs) {
        while (staff.ids.size() < staff.count) staff.ids.push_back(selection.takeNext().card.id);
    }
    // Starters take their turns in the order in which they will be rested.
    std::vector<int>& starters = lineup.spIds;
    std::stable_sort(starters.begin(), starters.end(),
                     [&](int a, int b) { return squad.player(a).own.spState < squad.player(b).own.spState; });
    std::rotate(starters.begin(), starters.end() - lineup.nextSpNo, starters.end());
    return lineup;
}

Lineup lineupWithout(World& world, const Team& team, const Lineup& lineup) {
    Roster& roster = rosterOf(world, team);
    std::set<int> open;
    for (const int id : lineup.playerIds()) {
        if (!roster.find(id)) open.insert(id);
    }
    if (open.empty()) return lineup;
    const std::set<int> leavers = open;
    const Lineup automatic = autoLineup(world, team, lineup);
    const std::vector<int> others = benchByOverall(world, team, automatic);
    Lineup patched = lineup;
    // Gives `place` to the first of `takers`, then of the others, who is not in the line-up yet and fits.
    const auto fillPlace = [&](int& place, std::vector<int> takers) {
        const int leaverId = place;
        open.erase(leaverId);
        takers.insert(takers.end(), others.begin(), others.end());
        for (const int taker : takers) {
            if (patched.includes(taker)) continue;
            place = taker;
            if (isValidBut(world, team, patched, open)) return true;
        }
        place = leaverId;
        open.insert(leaverId);
        return false;
    };
    const auto fillBatter = [&](Starter& starter) {
        if (fillPlace(starter.playerId, battersFor(automatic, starter.pos))) return true;
        // Nobody free can play his position: one of the line-up moves there, keeping his turn at bat, and his own
        // position goes to somebody free, as a manager moves his catcher from DH behind the plate.
        for (Starter& mover : patched.startings) {
            if (&mover == &starter || open.contains(mover.playerId) ||
                !cardOf(world, mover.playerId).canPlay(starter.pos)) {
                continue;
            }
            std::swap(mover.pos, starter.pos);
            if (fillPlace(starter.playerId, battersFor(automatic, starter.pos))) return true;
            std::swap(mover.pos, starter.pos);
        }
        return false;
    };

    bool filled = true;
    for (Starter& starter : patched.startings) {
        if (open.contains(starter.playerId)) filled = fillBatter(starter) && filled;
    }
    const struct {
        std::vector<int>& ids;
        std::vector<const std::vector<int>*> takers;
    } staffs[] = {{patched.spIds, {&automatic.spIds}},
                  {patched.rpIds, {&automatic.rpIds, &automatic.cpIds}},
                  {patched.cpIds, {&automatic.cpIds, &automatic.rpIds}}};
    for (const auto& staff : staffs) {
        for (int& id : staff.ids) {
            if (!open.contains(id)) continue;
            std::vector<int> takers;
            for (const std::vector<int>* ids : staff.takers) takers.insert(takers.end(), ids->begin(), ids->end());
            filled = fillPlace(id, std::move(takers)) && filled;
        }
    }
    if (filled) return patched;
    // A place stays empty: the batters, or the staff, that it belongs to become the automatic line-up's.
    const auto battersLeft = std::ranges::count_if(
        lineup.startings, [&](const Starter& starter) { return leavers.contains(starter.playerId); });
    Lineup mixed = lineup;
    if (battersLeft > 0) mixed.startings = automatic.startings;
    if (battersLeft < std::ssize(leavers)) {
        mixed.spIds = automatic.spIds;
        mixed.rpIds = automatic.rpIds;
        mixed.cpIds = automatic.cpIds;
    }
    for (const Lineup* fresh : {&std::as_const(mixed), &automatic}) {
        if (isValidLineup(world, team, *fresh)) return keepingRotation(*fresh, lineup);
    }
    // The main line-up never holds a player who leaves.
    return keepingRotation(roster.lineup, lineup);
}

void requireFitLineup(World& world, const Team& me, bool despiteInjuries) {
    Roster& roster = rosterOf(world, me);
    const Lineup& lineup = roster.lineup;
    const Player& starter = roster.player(lineup.spIds.at(lineup.nextSpNo));
    require(starter.spState == 0, "INVALID_STARTING_PITCHER");
    const bool injured = starter.injuryState > 0 ||
                         std::any_of(lineup.startings.begin(), lineup.startings.end(), [&](const Starter& batter) {
                             return roster.player(batter.playerId).injuryState > 0;
                         });
    require(despiteInjuries || !injured, "EXIST_INJURY_PLAYER");
}

}  // namespace server
