#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "model/Clamped.h"
#include "model/friend/FriendTeam.h"

// What the clan screens are built from. Each record is read from a node of a reply.
namespace dugout {

class JSONNode;
struct SimplePlayer;
struct Tactic;
struct Team;
struct ClanMissionProgressInfo;

// A clan as lists, searches, leaderboards and clan pages show it.
struct Clan {
    explicit Clan(const JSONNode& node);

    int clanId;
    std::string clanName;
    int teamCnt;
    bool recruitable;
    std::string stadiumName;
    std::string stadiumImgPath;
    int maxTeamCnt;
    int rank;
    int point;
    int winCnt;
    int drawCnt;
    int loseCnt;
};
using ClanList = std::vector<std::shared_ptr<Clan>>;

// A stadium a clan can take as its home.
struct Stadium {
    explicit Stadium(const JSONNode& node);

    int stadiumId;
    std::string stadiumName;
    std::string imgPath;
    std::string region;
    int maxTeamCnt;  // Of a clan at this stadium.
};
using StadiumList = std::vector<std::shared_ptr<Stadium>>;

// A member team, with its season inside the clan.
struct ClanTeam {
    explicit ClanTeam(const JSONNode& node);

    int getGameCnt() const { return clampedSum({winCnt, drawCnt, loseCnt}); }

    int teamId;
    std::string date;  // Of joining.
    int point;
    int winCnt;
    int drawCnt;
    int loseCnt;
    int activityPoint;
    std::shared_ptr<FriendTeam> team;
};
using ClanTeamList = std::vector<std::shared_ptr<ClanTeam>>;

struct ClanApplicant {
    explicit ClanApplicant(const JSONNode& node);

    int teamId;
    std::string date;
    std::shared_ptr<FriendTeam> team;
};

// Read from the array itself.
struct ClanApplicantList {
    explicit ClanApplicantList(const JSONNode& array);

    std::vector<std::shared_ptr<ClanApplicant>> applicants;
};

// A clan with all its members.
struct ClanTeams {
    explicit ClanTeams(const JSONNode& node);

    std::shared_ptr<Clan> clan;
    ClanTeamList teams;
};

// The state of a team without a clan.
struct ClanApplyInfo {
    explicit ClanApplyInfo(const JSONNode& node);

    bool isApplying() const { return applyClan != nullptr; }

    int createAp;
    bool enabled;     // The grade allows joining or founding a clan.
    bool restricted;  // Barred from applying for a while.
    int restrictedHours;
    int64_t restrictionResetDate;  // ms; 0 when none.
    std::shared_ptr<Clan> applyClan;
    std::string applyDate;
    bool recommendEnabled;
};

struct ClanCreateInfo {
    explicit ClanCreateInfo(const JSONNode& node);

    int createAp;
    StadiumList stadiums;
    // In characters.
    int minClanNameLength;
    int maxClanNameLength;
};

struct ClanSeason {
    explicit ClanSeason(const JSONNode& node);

    int year;
    int no;
    std::string startDateStr;
    std::string endDateStr;
    int64_t endDate;  // ms
};

// A clan's page: the user's own, or another clan's.
struct ClanMainInfo {
    explicit ClanMainInfo(const JSONNode& node);

    std::shared_ptr<Clan> clan;
    std::string masterTeamName;
    std::string masterBadgeCode;
    bool clanMaster;  // The user's team is the master.
    int applicantCnt;
    std::shared_ptr<ClanSeason> season;
    ClanTeamList clanTeams;
    bool myClan;
    bool playEnabled;
    bool rewardEnabled;
    std::string greeting;
    bool greetingRestricted;
    int version;  // Of the layouts: 1 or 2.
    bool missionComplete;
    bool existPlayingGame;
};

struct ClanManageInfo {
    explicit ClanManageInfo(const JSONNode& node);

    std::shared_ptr<Clan> clan;
    int changeNameCash;
    int changeStadiumCash;
    bool recruitable;  // Edited in place by the administration.
    StadiumList stadiums;
    int stadiumId;
};

// One stadium's ranking.
struct ClanLeaderboard {
    explicit ClanLeaderboard(const JSONNode& node);

    int year;
    int no;
    int stadiumId;
    std::string stadiumName;
    ClanList clans;
    std::shared_ptr<Clan> myClan;
    StadiumList stadiums;
};

// One past season of the clan.
struct ClanHistoryData {
    explicit ClanHistoryData(const JSONNode& node);

    int year;
    int no;
    int rank;
    int point;
    int winCnt;
    int drawCnt;
    int loseCnt;
    std::string stadiumName;
};

struct ClanHistory {
    explicit ClanHistory(const JSONNode& node);

    std::string crtDate;
    int champCnt;
    bool badgeReceivable;
    std::vector<std::shared_ptr<ClanHistoryData>> list;
};

// One past season of the user's team inside the clan.
struct ClanTeamHistoryData {
    explicit ClanTeamHistoryData(const JSONNode& node);

    int year;
    int no;
    int winCnt;
    int drawCnt;
    int loseCnt;
    int point;
    std::string stadiumName;
};

struct ClanTeamHistory {
    explicit ClanTeamHistory(const JSONNode& node);

    std::string regDate;
    bool master;
    std::vector<std::shared_ptr<ClanTeamHistoryData>> list;
};

struct ClanActivity {
    explicit ClanActivity(const JSONNode& node);

    // 0 while either figure is 0.
    float getPointRatio() const;

    int activityPoint;
    int rewardActivityPoint;
    bool rewardEnabled;
    ClanTeamList clanTeams;
    int version;
};

struct ClanKeyPlayerInfo {
    explicit ClanKeyPlayerInfo(const JSONNode& node);

    std::string teamName;
    std::string badgeCode;
    int tacticTimeout;  // Seconds.
    std::vector<std::pair<std::shared_ptr<SimplePlayer>, std::shared_ptr<Tactic>>> keyPlayers;
    int version;
    std::shared_ptr<Team> team;  // The user's team, when the reply brings it.
};

// Where the user came from, so that the screen opened from it can lead back.
struct ClanViewData {
    // "APPLY", "SEARCH", "LEADERBOARD", "MAIN", "CONTRIBUTE" or "MISSION".
    std::string type;
    std::shared_ptr<ClanMainInfo> mainInfo;
    Vec2 listPos{0, 0};
    std::shared_ptr<ClanLeaderboard> leaderboard;
    std::string keyword;
    ClanList clans;
    Vec2 searchPos{-1, -1};  // (-1, -1): none.
    std::shared_ptr<ClanActivity> activity;
    std::shared_ptr<ClanMissionProgressInfo> missionProgress;

    // Replaces the clans with those of the array.
    void loadClans(const JSONNode& array);
};

}  // namespace dugout
