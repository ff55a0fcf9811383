#pragma once

#include "model/ladder/LadderMainInfo.h"

namespace dugout {

// A page of a group's standings in the running season.
struct LadderLeaderboard {
    explicit LadderLeaderboard(const JSONNode& node);

    int year;
    int no;
    // The player's own row; null when the team is not in this group.
    std::shared_ptr<LadderTeam> team;
    std::vector<std::shared_ptr<LadderTeam>> teams;
    std::shared_ptr<LadderGroup> group;
    LadderGroupList groups;
    int page;
    int listSize;
    int version;
};

// A team that gained the most points today.
struct LadderJumpUp {
    explicit LadderJumpUp(const JSONNode& node);

    int teamId, rank, gameCnt, point, delta;
    std::string teamName, badgeCode;
};

struct LadderJumpUpBoard {
    explicit LadderJumpUpBoard(const JSONNode& node);

    std::string today;
    std::shared_ptr<LadderGroup> group;
    LadderGroupList groups;
    std::vector<std::shared_ptr<LadderJumpUp>> teams;
};

// The winner of a group in a past season.
struct LadderWinner {
    explicit LadderWinner(const JSONNode& node);

    int seasonNo, teamId, winCnt, drawCnt, loseCnt, point;
    std::string teamName, badgeCode;
};

struct LadderWinnerBoard {
    explicit LadderWinnerBoard(const JSONNode& node);

    std::shared_ptr<LadderGroup> group;
    LadderGroupList groups;
    std::vector<std::shared_ptr<LadderWinner>> winners;
};

}  // namespace dugout
