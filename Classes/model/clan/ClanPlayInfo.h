#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/file/JSONNode.h"

namespace dugout {

struct Clan;
struct CompleteAchv;
struct SimplePlayer;
struct SimpleTeam;
struct Team;

// A member team lined up for a clan match.
struct ClanPlayTeam {
    explicit ClanPlayTeam(const JSONNode& node);

    // The team of a failed lookup.
    static const std::shared_ptr<ClanPlayTeam> EMPTY;

    // It has played its game. In the second generation a winner that plays on has not.
    bool isFinished() const { return otherTeam != nullptr; }
    int getTeamId() const;

    std::shared_ptr<SimpleTeam> team;
    std::shared_ptr<SimplePlayer> sp;
    int overall;
    int homeScore;
    int awayScore;
    std::string winStatus;
    // The opponent it played; null before that.
    std::shared_ptr<SimpleTeam> otherTeam;
};

// One game of a second-generation match. The user's clan's team is the home team.
struct ClanGame {
    explicit ClanGame(const JSONNode& node);

    int homeScore;
    int awayScore;
    int homeTeamId;
    int awayTeamId;
};

// A running clan match, in either layout generation.
struct ClanPlayInfo {
    using Teams = std::vector<std::shared_ptr<ClanPlayTeam>>;

    explicit ClanPlayInfo(const JSONNode& node);

    static void readTeams(const JSONNode& reply, std::string_view key, Teams& list);

    const std::shared_ptr<ClanPlayTeam>& findMyTeam(int teamId) const;
    const std::shared_ptr<ClanPlayTeam>& findOtherTeam(int teamId) const;
    // 0 when every team of the other clan has played.
    int getNextOtherTeamId() const;
    // After a game that the user's team won or drew the same team plays on; 0 when nobody is left.
    int getNextMyTeamId() const;
    bool isLastGameTeam(const ClanPlayTeam& team) const;

    std::shared_ptr<Clan> myClan;
    std::shared_ptr<Clan> otherClan;
    int roundNo;
    int spNo;
    int version;

    // First generation.
    Teams myWaitTeams;
    Teams otherWaitTeams;
    Teams myFinishedTeams;
    Teams otherFinishedTeams;
    int oldPoint = 0;
    int newPoint = 0;

    // Second generation.
    Teams myTeams;
    Teams otherTeams;
    bool finished = false;
    std::vector<std::shared_ptr<ClanGame>> games;
    int pointDelta = 0;
    int bonusPoint = 0;

    std::vector<std::shared_ptr<CompleteAchv>> completeAchvs;
    std::shared_ptr<Team> team;
};

}  // namespace dugout
