#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace dugout {

class JSONNode;

// A band of team grades whose teams are ranked together.
struct LadderGroup {
    explicit LadderGroup(const JSONNode& node);

    // Open to newcomers for a few seasons, rather than from a grade up.
    bool isNClass() const { return ladderGroupCode.starts_with('N'); }

    std::string ladderGroupCode;
    std::string name;
    int minGrade;
    int maxGrade;
    // Lines in pairs: the ranks, then what they get.
    std::string rewardDescr;
    bool joinable;
    std::string minGradeName;
    std::string maxGradeName;
    int groupState;
    int joinableCnt;
};

using LadderGroupList = std::vector<std::shared_ptr<LadderGroup>>;

// What every row of a board says of a team.
struct LadderEntry {
    explicit LadderEntry(const JSONNode& node);

    int teamId;
    std::string teamName;
    std::string badgeCode;
    int point;
};

struct LadderRecord : LadderEntry {
    explicit LadderRecord(const JSONNode& node);

    int winCnt;
    int drawCnt;
    int loseCnt;
};

struct LadderTeam : LadderRecord {
    explicit LadderTeam(const JSONNode& node);

    int rank;
};

struct LadderGameLog {
    explicit LadderGameLog(const JSONNode& node);

    std::string dateStr;
    int otherTeamId;
    std::string otherTeamName;
    std::string otherBadgeCode;
    int myScore;
    int otherScore;
    // What the game won or cost.
    int point;
};

// The season, as the player's team sees it.
struct LadderMainInfo {
    enum class Mode { JOIN, READY, REWARD, OTHER };
    // In `logs`, a day that has no points yet.
    static constexpr int kNoPoint = -1;

    explicit LadderMainInfo(const JSONNode& node);

    Mode mode;
    int year;
    int no;
    std::string startDateStr;
    std::string endDateStr;
    int feedCnt;
    int version;
    // The team is under a shield.
    bool isProtected;

    // Before joining.
    LadderGroupList groups;

    // After joining.
    std::shared_ptr<LadderTeam> team;
    std::shared_ptr<LadderGroup> group;
    int64_t endDate = 0;
    std::vector<std::shared_ptr<LadderGameLog>> atkGames;
    std::vector<std::shared_ptr<LadderGameLog>> defGames;
    // Each day's label and points.
    std::vector<std::pair<std::string, int>> logs;
    std::vector<std::shared_ptr<LadderTeam>> rankTeams;
};

}  // namespace dugout
