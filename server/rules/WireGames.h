#pragma once

#include "server/base/Fields.h"
#include "server/base/Time.h"

// The records around games and competitions, named as the client names them.
namespace server {

class Squad;
class World;

struct Tactic {
    std::string title, descr;
    FIELDS(title, descr)
};

/// What a side may choose from: a key player's id and his tactic.
using KeyPlayers = std::vector<std::pair<int, Tactic>>;

/// SimpleGameInfo, with each side's batters and starting pitcher.
Json gameInfoJson(std::string_view gameType, const Squad& home, const Squad& away);

/// TacticInfo, for the side that `atHome` names.
Json tacticInfoJson(World& world, std::string_view gameType, const Squad& home, const Squad& away,
                    const KeyPlayers& homeTactics, const KeyPlayers& awayTactics, bool atHome, Time endTime);

/// LadderMatchInfo, for the home side. "homePoint" and "awayPoint" may be set on it.
Json ladderMatchJson(World& world, std::string_view gameType, const Squad& home, const Squad& away,
                     const KeyPlayers& keyPlayers, Time endTime);

/// The main summary's "leagueInfo".
struct MainLeagueInfo {
    int grade = 0;
    std::string gradeName;
    int roundNo = 0, maxRoundNo = 0, rank = 0, winCnt = 0, drawCnt = 0, loseCnt = 0;
    FIELDS(grade, gradeName, roundNo, maxRoundNo, rank, winCnt, drawCnt, loseCnt)
};

/// The main summary's "ladderInfo".
struct MainLadderInfo {
    int rank = 0, point = 0;
    bool existNoti = false;
    std::string groupName;
    FIELDS(rank, point, existNoti, groupName)
};

/// Tournament: the main summary's "tm", from which the client works out phase and round.
struct TournamentSchedule {
    int year = 0, no = 0;
    /// When round 1 starts, when applications open and when it is all over.
    Time baseDate = 0, totalStartDate = 0, totalEndDate = 0;
    /// In seconds. The second application period is the last `secondApplyTime` before round 1.
    int firstApplyTime = 0, firstApplyPeriod = 0, secondApplyTime = 0, playingPeriod = 0, roundPeriod = 0;
    int maxRoundNo = 0;
    std::string typeName, tmTypeCode;
    int startHour = 0;
    std::string dateStr;
    bool today = false;
    FIELDS(year, no, baseDate, totalStartDate, totalEndDate, firstApplyTime, firstApplyPeriod, secondApplyTime,
           playingPeriod, roundPeriod, maxRoundNo, typeName, tmTypeCode, startHour, dateStr, today)
};

}  // namespace server
