/*
 * Rates a team's players under a line-up. The constructor fetches the item stats and the deck
 * bonus once, then takes each player through the season and deck bonuses, judgePlace and rate, in
 * that order, because each step feeds the next. The other methods of Squad read the finished
 * ratings, except restingAs, which replaces the rest states.
 */
#include "server/rules/Squad.h"

#include <algorithm>
#include <cmath>

#include "server/base/World.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Constants.h"
#include "server/rules/Scripts.h"

namespace server {
namespace {

bool contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::vector<const Card*> cardsOf(World& world, const Lineup& lineup) {
    std::vector<const Card*> cards;
    for (const int id : lineup.playerIds()) cards.push_back(&cardOf(world, id));
    return cards;
}

// The first case that fits decides, and cases do not add up. The bad ones come first, so a player
// in great form who is critically tired still gets feelingB3Overall.
int conditionBonus(const RatedPlayer& player, const Constants& constants) {
    const Player& own = player.own;
    if (own.injuryState != 0) {
        // The loss is a share of nativeOverall, which rate must therefore have set already. At an
        // injuryOverall of 0.1, a player of 80 would lose 8.
        const float loss = static_cast<float>(player.nativeOverall) * static_cast<float>(constants.injuryOverall);
        return -static_cast<int>(std::round(loss));
    }
    if (own.feeling == Feeling::Awful || own.tiredness >= constants.tiredCritical) return constants.feelingB3Overall;
    if (own.feeling == Feeling::Bad || own.tiredness >= constants.tired) return constants.feelingB2Overall;
    if (own.feeling == Feeling::Poor || player.badBullpen) return constants.feelingB1Overall;
    if (own.feeling == Feeling::Great) return constants.feelingG2Overall;
    if (own.feeling == Feeling::Good || player.goodBO) return constants.feelingG1Overall;
    return 0;
}

void judgePlace(RatedPlayer& player, const Lineup& lineup) {
    const Card& card = player.card;
    // A player outside the batting order matches no slot and keeps goodBO false.
    for (std::size_t slot = 0; slot < lineup.startings.size(); ++slot) {
        if (lineup.startings[slot].playerId == card.id) player.goodBO = likesSlot(card.preference, slot);
    }
    player.badBullpen = (card.role == Role::RP && contains(lineup.cpIds, card.id)) ||
                        (card.role == Role::CP && contains(lineup.rpIds, card.id));
}

// Needs the season and deck bonuses and the verdict of judgePlace to be in place.
void rate(RatedPlayer& player, const Stats& itemStats, const Constants& constants) {
    const Card& card = player.card;
    const Stats native = card.stats + player.own.trained + player.own.instructed;
    const Stats equipped = native + itemStats;
    // Must come before conditionBonus is called, along with nativeOverall, which includes it.
    player.upgradeStat = player.own.upgradeCnt * constants.upgradeStat(card.type);
    player.nativeOverall = constants.overall(native, card.isPitcher()) + player.upgradeStat;

    const int bonus =
        player.upgradeStat + player.seasonBufStat + player.deckBufStat + conditionBonus(player, constants);
    // The items count through the stats that the overall is computed from, while the bonus is
    // added on top, here and to the stats alike.
    player.overall = constants.overall(equipped, card.isPitcher()) + bonus;
    player.stats = equipped + bonus;
    // Fielding follows the change in df since the bare card: with a constDf of 2, a df raised from
    // 60 to 65 adds 10.
    const int fieldingBonus = constants.constDf * (player.stats.df - card.stats.df);
    for (std::size_t role = 0; role < card.fielding.size(); ++role) {
        // 0 means that he cannot play there, so a role he can play never falls below 1, and one he
        // cannot play gets no bonus.
        if (card.fielding[role] > 0) player.fielding[role] = std::max(card.fielding[role] + fieldingBonus, 1);
    }
}

}  // namespace

Squad::Squad(World& world, const Team& team) : Squad(world, team, rosterOf(world, team).lineup) {}

Squad::Squad(World& world, const Team& team, Lineup lineup)
    : team_(&team), lineup_(std::move(lineup)), itemStats_(equipmentStats(world, team)) {
    const Constants& constants = world.tuning<Constants>();
    // Judged once on the line-up passed in, which need not be the roster's own.
    const DeckBonus deck = deckBonus(world, lineup_.deck, cardsOf(world, lineup_));
    const Roster& roster = rosterOf(world, team);
    players_.reserve(roster.players.size());
    for (const Player& own : roster.players) {
        RatedPlayer& player = players_.emplace_back(cardOf(world, own.id), own);
        player.seasonBufStat = seasonBonus(world, player.card);
        // The deck's stat goes only to the players that the script names.
        player.deckBufStat = contains(deck.playerIds, own.id) ? deck.stat : 0;
        judgePlace(player, lineup_);
        rate(player, itemStats_, constants);
    }
}

const RatedPlayer& Squad::player(int playerId) const {
    for (const RatedPlayer& player : players_) {
        if (player.card.id == playerId) return player;
    }
    throw Refusal{"NOT_EXIST_TEAM_PLAYER"};
}

std::vector<const RatedPlayer*> Squad::firstTeam() const {
    // The pointers lead into this Squad, so they are good only as long as it lives.
    std::vector<const RatedPlayer*> players;
    for (const int id : lineup_.playerIds()) players.push_back(&player(id));
    return players;
}

const RatedPlayer& Squad::startingPitcher() const {
    // An index outside spIds throws std::out_of_range, which also covers a line-up without
    // starters.
    return player(lineup_.spIds.at(lineup_.nextSpNo));
}

int Squad::overall() const {
    int sum = 0;
    // Items, season bonus and condition are left out, so the figure does not move when players
    // tire or get hurt.
    for (const RatedPlayer* player : firstTeam()) sum += player->pureOverall();
    return sum;
}

Squad& Squad::restingAs(const std::map<int, int>& spStates) {
    for (RatedPlayer& player : players_) {
        const auto rest = spStates.find(player.card.id);
        // A player missing from the map counts as rested; the roster's own value is not kept for
        // him.
        player.own.spState = rest == spStates.end() ? 0 : rest->second;
    }
    return *this;
}

bool likesSlot(BattingPreference preference, std::size_t slot) {
    using enum BattingPreference;
    // Slot 1 is the last for Top, 4 the last for CleanUp, and all later slots suit Bottom.
    return preference == (slot < 2 ? Top : slot < 5 ? CleanUp : Bottom);
}

bool isDeckAvailable(World& world, const Lineup& lineup) {
    // A line-up without a deck passes, as there is nothing to fulfil.
    return lineup.deck.grade.empty() || !deckBonus(world, lineup.deck, cardsOf(world, lineup)).playerIds.empty();
}

}  // namespace server
