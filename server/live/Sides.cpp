/*
 * Turns an entry's lineup into the form that the simulation plays with: nine batters in batting
 * order, then a list of pitchers. Each player's ratings are summed once from his base stats, the
 * entry's boost, his constant skills and the tactic. The order of the pitchers matters, because
 * the staff takes the first as the starter and the last as the closer.
 */
#include "server/live/Sides.h"

#include <algorithm>

#include "server/base/World.h"
#include "server/live/Duel.h"
#include "server/rules/TeamColor.h"

namespace server {
namespace {

// What a pitcher loses of his stamina for each point of tiredness, and for each game of rest that he still needs.
constexpr double kTirednessCost = 0.005, kShortRestCost = 0.1;

// The team's colour shifts each player's own orders by as much as it differs from the usual.
Strategy ordersOf(World& world, const Team& team, const RatedPlayer& player) {
    Strategy orders = player.own.strategy;
    const TeamColor* color = team.computer ? nullptr : world.find<TeamColor>(team.id);
    if (!color) return orders;
    // The clamp keeps an order in its range: one that is already 5 stays 5 however far the colour
    // pushes it up.
    const auto shift = [](int& order, int by) { order = std::clamp(order + lean(by), 1, 5); };
    shift(orders.bat, color->bat);
    shift(orders.bunt, color->bunt);
    shift(orders.run, color->run);
    shift(orders.pit, player.card.role == Role::SP ? color->sp : color->rp);
    return orders;
}

Athlete makeAthlete(World& world, const Entry& entry, int playerId, Position position = Position::DH) {
    const RatedPlayer& player = entry.squad.player(playerId);
    Athlete athlete{
        .card = &player.card, .strategy = ordersOf(world, entry.squad.team(), player), .position = position};
    Stats bonus = entry.boost;
    for (const std::string& code : player.own.skills) {
        const Skill& skill = skillOf(world, code);
        athlete.skills.push_back(&skill);
        // Other skills are only listed, since the simulation adds their bonus while their
        // situation holds; adding it here too would count it twice.
        if (skill.situation == Situation::Always) bonus = bonus + skill.bonus;
    }
    if (entry.tactic && !entry.tactic->canceled) {
        athlete.isKeyPlayer = entry.tactic->playerId == playerId;
        // The key player gets the team's bonus and his own on top.
        bonus = bonus + entry.tactic->teamBonus + (athlete.isKeyPlayer ? entry.tactic->bonus : Stats{});
    }
    athlete.stats = player.stats + bonus;
    athlete.fielding = player.fieldingAt(position) + bonus.df;
    // A tiredness of 20 leaves a freshness of 0.9.
    athlete.freshness = 1 - kTirednessCost * player.own.tiredness;
    return athlete;
}

}  // namespace

Side makeSide(World& world, const Entry& entry, GameType type) {
    const Lineup& lineup = entry.squad.lineup();
    Side side;
    for (std::size_t slot = 0; slot < side.batters.size(); ++slot) {
        const Starter& starter = lineup.startings.at(slot);
        side.batters[slot] = makeAthlete(world, entry, starter.playerId, starter.pos);
    }

    const int starterId = lineup.spIds.at(static_cast<std::size_t>(entry.spNo.value_or(lineup.nextSpNo)));
    Athlete& starter = side.pitchers.emplace_back(makeAthlete(world, entry, starterId));
    // Only these modes show a starter as resting.
    if (type == GameType::League || type == GameType::Tournament) {
        // Multiplies what tiredness has left: 0.9 with an `spState` of 2 becomes 0.72.
        starter.freshness *= 1 - kShortRestCost * entry.squad.player(starterId).own.spState;
    }
    for (const int id : lineup.rpIds) side.pitchers.push_back(makeAthlete(world, entry, id));
    side.pitchers.push_back(makeAthlete(world, entry, lineup.cpIds.at(0)));
    return side;
}

}  // namespace server
