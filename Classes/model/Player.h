#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/Clamped.h"
#include "model/PlayerTypes.h"
#include "model/Stats.h"

namespace dugout {

class JSONNode;

struct Skill {
    explicit Skill(const JSONNode& node);

    std::string title;
    std::string descr;
    std::string imgPath;
};

// One pitch of a pitcher's repertoire.
struct Ball {
    std::string name;
    char grade = 0;  // A lower-case letter.

    bool operator==(const Ball&) const = default;
};

// A player card as printed. Subclasses add what an owner has made of it.
struct Player {
    Player() = default;
    explicit Player(const JSONNode& node);
    Player(const Player&) = default;
    Player& operator=(const Player&) = default;
    virtual ~Player() = default;

    bool isFielder() const { return playerCategory == PlayerCategory::FIELDER; }
    // The five ratings that count for this card's category.
    std::span<const StatField> getCategoryStats() const;
    // What one upgrade adds to every rating of a card of that kind.
    static int getUpgradeStat(PlayerType type);

    // A rating as shown: its base plus the bonuses of that type.
    int getStat(int Stats::*stat, StatType type) const { return clampedSum({base.*stat, getStatUp(stat, type)}); }
    virtual int getStatUp(int Stats::*, StatType) const { return 0; }
    virtual int getOverall(StatType type) const;

    int getContact(StatType type) const { return getStat(&Stats::contact, type); }
    int getPower(StatType type) const { return getStat(&Stats::power, type); }
    int getBattingEye(StatType type) const { return getStat(&Stats::battingEye, type); }
    int getSpeed(StatType type) const { return getStat(&Stats::speed, type); }
    int getDf(StatType type) const { return getStat(&Stats::df, type); }
    int getMovement(StatType type) const { return getStat(&Stats::movement, type); }
    int getControl(StatType type) const { return getStat(&Stats::control, type); }
    int getOslg(StatType type) const { return getStat(&Stats::oslg, type); }
    int getMt(StatType type) const { return getStat(&Stats::mt, type); }
    int getStamina(StatType type) const { return getStat(&Stats::stamina, type); }

    int getContactUp(StatType type) const { return getStatUp(&Stats::contact, type); }
    int getPowerUp(StatType type) const { return getStatUp(&Stats::power, type); }
    int getBattingEyeUp(StatType type) const { return getStatUp(&Stats::battingEye, type); }
    int getSpeedUp(StatType type) const { return getStatUp(&Stats::speed, type); }
    int getDfUp(StatType type) const { return getStatUp(&Stats::df, type); }
    int getMovementUp(StatType type) const { return getStatUp(&Stats::movement, type); }
    int getControlUp(StatType type) const { return getStatUp(&Stats::control, type); }
    int getOslgUp(StatType type) const { return getStatUp(&Stats::oslg, type); }
    int getMtUp(StatType type) const { return getStatUp(&Stats::mt, type); }
    int getStaminaUp(StatType type) const { return getStatUp(&Stats::stamina, type); }

    // Fielding value at a position; 0 where the player cannot play.
    int getOriginalDfStat(DefPos pos) const { return fielding[static_cast<size_t>(pos)]; }
    virtual int getDfStat(DefPos pos, StatType) const { return getOriginalDfStat(pos); }
    virtual DefPos getTopDefPos() const;
    // 's', 'a', 'b', 'c' or 'd'; 0 for a value of 0.
    static char getDfGrade(int value);
    char getDfGrade(DefPos pos) const { return getDfGrade(getDfStat(pos, StatType::CURRENT)); }

    // The band, 1 to 7, that an overall falls in.
    static int getCost(int overall);
    int getCost() const { return getCost(getOverall(StatType::CURRENT)); }
    int getNativeCost() const { return getCost(getOverall(StatType::NATIVE)); }
    // An ordinary card of no great worth.
    bool isNormalType() const;

    virtual int getTiredness() const { return 0; }
    virtual PlayerState getState() const { return PlayerState::NORMAL; }
    virtual std::string getFeeling() const { return "N"; }
    virtual bool isNew() const { return false; }
    virtual bool isLvUp() const { return false; }
    virtual int getUpgradeCnt() const { return 0; }
    virtual int getInstructCnt() const { return 0; }
    virtual Skill* getSkill1() const { return nullptr; }
    virtual Skill* getSkill2() const { return nullptr; }

    std::string getPosStr() const;
    std::string getPosName() const;
    std::string getPreferBOName() const;
    std::string getHandStr() const;
    std::vector<Ball> getBalls() const;

    int playerId = 0;
    int personId = 0;  // Shared by all cards of one person.
    std::string name;
    std::string imgPath;
    std::string teamCode;
    int year = 0;
    std::string seasonCode;
    PlayerType playerType = PlayerType::NORMAL;
    PlayerCategory playerCategory = PlayerCategory::FIELDER;
    ThrowHand throwHand = ThrowHand::RIGHT;
    BattingHand battingHand = BattingHand::RIGHT;
    PitchingType pitchingType = PitchingType::OVERHAND;
    PitPos pitPos = PitPos::SP;
    int cost = 0;  // As the server sent it; `getCost` derives its own.
    int maxLv = 0;
    std::string preferBO;
    std::string ballStr;
    Stats base;
    std::array<int, std::size(kDefPositions)> fielding{};

    // Split ratings.
    int contactR = 0, contactL = 0, contactS = 0;
    int powerR = 0, powerL = 0, powerS = 0;
    int controlR = 0, controlL = 0;
    int movementR = 0, movementL = 0;
    int oslgR = 0, oslgL = 0;

protected:
    // The keys that every form of a card carries.
    void readIdentity(const JSONNode& node);
    // The overall of a card of this category with those ratings.
    int weigh(const Stats& ratings) const;
};

// The summary of a card that line-ups and feeds carry: its overalls come ready-made and it has no ratings.
struct SimplePlayer : Player {
    explicit SimplePlayer(const JSONNode& node);

    int getOverall(StatType type) const override { return type == StatType::CURRENT ? overall : nativeOverall; }
    DefPos getTopDefPos() const override { return topDefPos; }
    int getTiredness() const override { return tiredness; }
    PlayerState getState() const override { return state; }
    std::string getFeeling() const override { return feeling; }
    bool isLvUp() const override { return lvUp; }
    int getUpgradeCnt() const override { return upgradeCnt; }
    int getInstructCnt() const override { return instructCnt; }

    int tiredness;
    int nativeOverall;
    int deckOverall;
    int overall;
    bool disordered;
    int upgradeCnt;
    int instructCnt;
    PlayerState state;
    bool lvUp;
    DefPos topDefPos;
    std::string feeling;
};

}  // namespace dugout
