#pragma once

#include "server/rules/Card.h"

namespace server {

class World;

/// The rules that the client applies too, so that both arrive at the same ratings. Every member goes out under its
/// name as the replies' "constants".
struct Constants {
    static constexpr auto kFile = "constants.json";

    int contactWeight, powerWeight, battingEyeWeight, speedWeight, dfWeight;
    int movementWeight, controlWeight, oslgWeight, mtWeight, staminaWeight;
    double weightScale;
    int constDf;
    int feelingG2Overall, feelingG1Overall, feelingB1Overall, feelingB2Overall, feelingB3Overall;
    int tired, tiredCritical;
    double injuryOverall;
    int upgradeStatNormal, upgradeStatSeason, upgradeStatSpecial, upgradeStatMonster, maxUpgradeCnt;
    int maxRosterSeasonPlayer, maxStat, maxFriend, maxFriendRequest;
    int giftExpireDays, minTeamNameLength, maxTeamNameLength;
    int extendMaxEnergy, remainEnergyExtendTimeLimit, gradeChampion;
    /// What only the client needs; sent beside the others.
    Json client;
    FIELDS(contactWeight, powerWeight, battingEyeWeight, speedWeight, dfWeight, movementWeight, controlWeight,
           oslgWeight, mtWeight, staminaWeight, weightScale, constDf, feelingG2Overall, feelingG1Overall,
           feelingB1Overall, feelingB2Overall, feelingB3Overall, tired, tiredCritical, injuryOverall, upgradeStatNormal,
           upgradeStatSeason, upgradeStatSpecial, upgradeStatMonster, maxUpgradeCnt, maxRosterSeasonPlayer, maxStat,
           maxFriend, maxFriendRequest, giftExpireDays, minTeamNameLength, maxTeamNameLength, extendMaxEnergy,
           remainEnergyExtendTimeLimit, gradeChampion, client)

    /// The weighted mean of a side's five ratings.
    int overall(const Stats& stats, bool ofPitcher) const;
    /// What one upgrade adds to every rating.
    int upgradeStat(CardType type) const;
};

Json constantsJson(World& world);

}  // namespace server
