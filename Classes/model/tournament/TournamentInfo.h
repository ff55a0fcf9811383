#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/Tournament.h"

// What the application, bracket and result screens of a tournament are built from.
namespace dugout {

class JSONNode;

// One team in one round of the bracket.
struct TmSlot {
    explicit TmSlot(const JSONNode& node);

    int roundNo;
    int slotNo;  // From 1, within the round.
    int teamId;
    std::string teamName;
    std::string badgeCode;
    int score;
    std::string status;  // "WIN", "LOSE", or anything else while undecided.
    int pollCnt;
};

// One page of one half of the bracket: three rounds, from `startRoundNo` on.
struct TmRoundInfo {
    explicit TmRoundInfo(const JSONNode& node);

    // The teams of the first round shown.
    int getRound() const;
    const TmSlot* getSlot(int roundNo, int slotNo) const;
    bool isFirstRound() const { return startRoundNo == 1; }
    bool isFinalRound() const { return startRoundNo == tm->maxRoundNo; }
    int getTotalPollCnt() const;

    std::shared_ptr<Tournament> tm;
    int side;     // 0 side A, 1 side B.
    int groupNo;  // The block of eight of that half, from 1.
    int startRoundNo;
    int endRoundNo;  // The rounds below it have been played.
    int mySide;      // -1 when the player's team is not in the bracket.
    bool pollEnabled;
    bool resultCheckEnabled;
    std::vector<std::shared_ptr<TmSlot>> slots;
};

struct TmApplyInfo {
    explicit TmApplyInfo(const JSONNode& node);

    std::shared_ptr<Tournament> tm;
    std::string condDescr;
    std::string ruleDescr;
    std::string rewardDescr;
    int currTeamCnt;
    int applyAp;
    int applyTicketCnt;
    bool applyTime;  // An application phase is open.
};

struct TmResultInfo {
    explicit TmResultInfo(const JSONNode& node);

    std::shared_ptr<Tournament> tm;
    bool winnerExist;
    std::string winnerTeamName;
    std::string winnerBadgeCode;
    bool applied;
    int myLastRoundNo;  // maxRoundNo + 1 for the champion.
    std::string myTeamName;
    std::string myBadgeCode;
    bool pollRewardReceivable;
    bool rewardReceivable;
    int applyAp;
    int applyTicketCnt;
    std::string condDescr;
    int currTeamCnt;
    std::string ruleDescr;
    std::string rewardDescr;
};

}  // namespace dugout
