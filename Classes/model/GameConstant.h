#pragma once

#include <set>
#include <string>

namespace dugout {

class JSONNode;

// The rules that the server may tune without a new client. Each is named like its key in the reply.
class GameConstant {
public:
    // Takes all of the values or, when it throws JSONError, none.
    static void init(const JSONNode& constants);

    // An overall is the weighted sum of five ratings times weightScale.
    static inline int contactWeight = 0, powerWeight = 0, battingEyeWeight = 0, speedWeight = 0, dfWeight = 0;
    static inline int movementWeight = 0, controlWeight = 0, oslgWeight = 0, mtWeight = 0, staminaWeight = 0;
    static inline float weightScale = 0;

    // What condition adds to every rating.
    static inline int feelingG2Overall = 0, feelingG1Overall = 0;
    static inline int feelingB1Overall = 0, feelingB2Overall = 0, feelingB3Overall = 0;
    static inline int tired = 0, tiredCritical = 0;
    static inline float injuryOverall = 0;  // The share of the native overall that an injury takes.

    static inline int constDf = 0;  // Fielding value gained per point of defence.
    static inline int dfGradeS = 0, dfGradeA = 0, dfGradeB = 0, dfGradeC = 0;

    static inline int overallGradeXR = 2000, overallGradeR = 1900, overallGradeSSS = 1800;
    static inline int overallGradeSS = 1600, overallGradeS = 1500, overallGradeA = 1400;
    static inline int overallGradeB = 1300, overallGradeC = 1200, overallGradeD = 1100;

    static inline int upgradeStatNormal = 1, upgradeStatSeason = 5, upgradeStatSpecial = 2, upgradeStatMonster = 3;
    static inline int maxUpgradeCnt = 5;

    static inline int maxStat = 0;
    static inline int maxFriend = 0, maxFriendRequest = 0;
    static inline int maxRosterSeasonPlayer = 0;
    static inline int giftExpireDays = 14;
    static inline int minTeamNameLength = 2, maxTeamNameLength = 6;
    static inline int extendMaxEnergy = 10;
    static inline int remainEnergyExtendTimeLimit = 312000;  // Seconds.
    static inline int gradeChampion = 99;

    static std::set<int> filterOveralls;
    static std::set<std::string> filterTeamCodes;
    static std::set<int> filterYears;

    static std::string localPushTitle;
    static std::string localPushEnergyMsg;
    static std::string localPushTicketMsg;
    static std::string localPushSrMsg;

    // Part of every reply, though only the server computes with them.
    static inline float constContact1 = 0, constPower1 = 0, constPower2 = 0, constControl1 = 0;
    static inline float constMovement2 = 0, constOslg2 = 0, constOslg3 = 0;
    static inline int constContact2 = 0, constPower3 = 0, constControl2 = 0, constMovement1 = 0, constOslg1 = 0;
    static inline int goodBOOverall = 0, badBullpenOverall = 0;
};

}  // namespace dugout
