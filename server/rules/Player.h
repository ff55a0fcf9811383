#pragma once

#include "server/rules/Card.h"

namespace server {

class World;

enum class Feeling { Normal, Good, Great, Poor, Bad, Awful };
ENUM_NAMES(Feeling, "N", "G1", "G2", "B1", "B2", "B3")

/// A player's orders: 1 to 5, with 3 as the usual.
struct Strategy {
    int bat = 3, bunt = 3, run = 3, pit = 3, ball = 3, check = 3;
    bool cp = false;
    FIELDS(bat, bunt, run, pit, ball, check, cp)
};

/// A card in a team's hands. What all of this makes of his ratings is worked out by Squad.
struct Player {
    /// The card's id: a team has one of each card at most.
    int id = 0;
    int lv = 1;
    /// Towards the next level.
    int exp = 0;
    Stats trained, instructed;
    int upgradeCnt = 0;
    int instructCnt = 0;
    bool instructing = false;
    /// 0 to 100.
    int tiredness = 0;
    /// Games until a starter is rested, and until an injury has healed.
    int spState = 0, injuryState = 0;
    Feeling feeling = Feeling::Normal;
    /// Up to two codes.
    std::vector<std::string> skills;
    Strategy strategy;
    bool isNew = false;
    bool lock = false;
    FIELDS(id, lv, exp, trained, instructed, upgradeCnt, instructCnt, instructing, tiredness, spState, injuryState,
           feeling, skills, strategy, isNew, lock)

    /// Each level after the first gives one training point.
    int unspentPoints() const;
};

enum class Situation { Always, BasesEmpty, ScoringPosition, EarlyInnings, LateInnings, Leading, Trailing };
ENUM_NAMES(Situation, "ALWAYS", "BASES_EMPTY", "SCORING_POSITION", "EARLY_INNINGS", "LATE_INNINGS", "LEADING",
           "TRAILING")

/// A bonus that counts in games only, while its situation holds.
struct Skill {
    std::string code, title, descr;
    bool ofPitcher = false;
    Situation situation = Situation::Always;
    Stats bonus;
    /// For the art.
    std::string icon;
    FIELDS(code, title, descr, ofPitcher, situation, bonus, icon)
};

const Skill& skillOf(World& world, std::string_view code);
/// One that suits the player and that he does not have.
const Skill& drawSkill(World& world, const Player& player);

/// At level 1, with skills drawn.
Player newPlayer(World& world, const Card& card);

int maxLevel(World& world, const Card& card);
int expForNextLevel(World& world, const Player& player);
/// Returns the number of levels gained.
int gainExp(World& world, Player& player, int exp);

/// What season cards of the latest year get on every rating. Those cannot be upgraded.
int seasonBonus(World& world, const Card& card);
bool canUpgrade(World& world, const Player& player);

/// What a card is worth in AP. Markets price from it; releasing and refunding pay a share.
int cardValue(World& world, const Card& card);
int releaseAp(World& world, const Player& player);
int refundAp(World& world, const Card& card);

}  // namespace server
