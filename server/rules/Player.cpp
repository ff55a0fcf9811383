/*
 * Works out what a card becomes in a team's hands: the skills it starts with, the levels and
 * training points it earns, and its price in AP. The figures come from tuning, mostly by the
 * card's type, so balance changes need no code. Functions that take a player find his card through
 * his id. Release and refund prices both start from the card's value.
 */
#include "server/rules/Player.h"

#include <algorithm>

#include "server/base/World.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Constants.h"

namespace server {
namespace {

struct TypeRules {
    int maxLv = 1;
    int skills = 0;
    int valuePercent = 100;
    FIELDS(maxLv, skills, valuePercent)
};

struct PlayerTuning {
    static constexpr auto kFile = "players.json";
    std::map<CardType, TypeRules> types;
    std::array<int, 7> valueByCost{};
    int releasePercent = 0, refundPercent = 0;
    int expPerLevel = 1;
    int seasonBufStat = 0;
    FIELDS(types, valueByCost, releasePercent, refundPercent, expPerLevel, seasonBufStat)
};

struct Skills {
    static constexpr auto kFile = "skills.json";
    std::vector<Skill> skills;
    FIELDS(skills)
};

const TypeRules& rulesOf(World& world, const Card& card) {
    return world.tuning<PlayerTuning>().types.at(card.type);
}

}  // namespace

int Player::unspentPoints() const {
    // A player at level 5 with 3 points trained over all his stats has 4 - 3 = 1 left.
    int points = lv - 1;
    for (const Stat& stat : kStats) points -= trained.*stat.value;
    return points;
}

const Skill& skillOf(World& world, std::string_view code) {
    for (const Skill& skill : world.tuning<Skills>().skills) {
        if (skill.code == code) return skill;
    }
    // An unknown code throws rather than returning a blank skill, so a code held by a player must
    // stay in the tuning file.
    throw std::out_of_range("no skill " + std::string(code));
}

const Skill& drawSkill(World& world, const Player& player) {
    const bool isPitcher = cardOf(world, player.id).isPitcher();
    std::vector<const Skill*> choices;
    for (const Skill& skill : world.tuning<Skills>().skills) {
        const bool known = std::find(player.skills.begin(), player.skills.end(), skill.code) != player.skills.end();
        if (skill.ofPitcher == isPitcher && !known) choices.push_back(&skill);
    }
    return *world.random.pick(choices);
}

Player newPlayer(World& world, const Card& card) {
    Player player{.id = card.id};
    // Each skill is stored before the next draw, which leaves out those the player already has;
    // drawing them all first could give duplicates. The id must be set by then, as the draw looks
    // up the card.
    for (int i = 0; i < rulesOf(world, card).skills; ++i) player.skills.push_back(drawSkill(world, player).code);
    return player;
}

int maxLevel(World& world, const Card& card) {
    return rulesOf(world, card).maxLv;
}

int expForNextLevel(World& world, const Player& player) {
    return player.lv * world.tuning<PlayerTuning>().expPerLevel;
}

int gainExp(World& world, Player& player, int exp) {
    const int levelBefore = player.lv;
    const int topLevel = maxLevel(world, cardOf(world, player.id));
    player.exp += exp;
    // The cost grows with the level and is paid before the level rises. At 100 per level, 350 exp
    // lifts a level 1 player by two: 100, then 200, with 50 kept.
    while (player.lv < topLevel && player.exp >= expForNextLevel(world, player)) {
        player.exp -= expForNextLevel(world, player);
        ++player.lv;
    }
    // Nothing is saved up at the top level, so raising the limit later starts such a player from
    // zero.
    if (player.lv >= topLevel) player.exp = 0;
    return player.lv - levelBefore;
}

int seasonBonus(World& world, const Card& card) {
    const bool inSeason = card.type == CardType::Season && card.year == world.tuning<Clubs>().lastYear;
    return inSeason ? world.tuning<PlayerTuning>().seasonBufStat : 0;
}

bool canUpgrade(World& world, const Player& player) {
    // The test is on the bonus, not the card type: season cards of earlier years can be upgraded,
    // and so can the latest if the tuned bonus is 0.
    return seasonBonus(world, cardOf(world, player.id)) == 0 &&
           player.upgradeCnt < world.tuning<Constants>().maxUpgradeCnt;
}

int cardValue(World& world, const Card& card) {
    // Costs must run from 1 to 7, the range of the table. Multiplying before dividing keeps the
    // precision: 250 at 150 percent gives 375.
    return world.tuning<PlayerTuning>().valueByCost[card.cost() - 1] * rulesOf(world, card).valuePercent / 100;
}

int releaseAp(World& world, const Player& player) {
    // Each upgrade adds the card's full value once more: 375 with two upgrades is worth 1125, and
    // a release share of 10 percent pays 112.
    const int worth = cardValue(world, cardOf(world, player.id)) * (1 + player.upgradeCnt);
    return worth * world.tuning<PlayerTuning>().releasePercent / 100;
}

int refundAp(World& world, const Card& card) {
    return cardValue(world, card) * world.tuning<PlayerTuning>().refundPercent / 100;
}

}  // namespace server
