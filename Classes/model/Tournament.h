#pragma once

#include <cstdint>
#include <string>

namespace dugout {

class JSONNode;

// The schedule of a knockout. Dates are milliseconds of the game clock, periods seconds.
struct Tournament {
    enum class Status {
        FIRST_APPLY_WAIT,
        FIRST_APPLY,
        SECOND_APPLY_WAIT,
        SECOND_APPLY,
        PLAYING,
        ROUND_END,
        REWARD,
        FINISHED,
    };

    explicit Tournament(const JSONNode& node);

    Status getStatus(int64_t now) const;
    // When the phase running at `now` ends; 0 once the rounds are over.
    int64_t getPhaseEnd(int64_t now) const;
    // The banner's name for a phase; a finished tournament still reads "REWARD".
    static const char* getStatusName(Status status);
    // -1 before the first round.
    int getRoundNo(int64_t now) const;
    // The round that the phase at `now` speaks of, as both the bracket's banner and the main screen's tile name it:
    // while a round is played, that round ("16", "8", ... or "final"); in the pause after it, the round whose teams it
    // has decided ("8", ..., "semiFinal" once the final's teams are known, "final" once the final is over). Empty
    // outside the rounds.
    std::string getRoundName(int64_t now) const;
    int getMaxTeamCnt() const { return getMaxSlotNo(1); }
    // How many teams a round starts with.
    int getMaxSlotNo(int round) const;

    int year;
    int no;
    int64_t baseDate;  // Start of the first round.
    int64_t totalStartDate;
    int64_t totalEndDate;
    int firstApplyTime;
    int firstApplyPeriod;  // From totalStartDate on.
    int secondApplyTime;   // Up to baseDate.
    int playingPeriod;     // The opening part of each round.
    int roundPeriod;
    int maxRoundNo;
    std::string typeName;
    int startHour;
    std::string dateStr;
    bool today;
    std::string tmTypeCode;
};

}  // namespace dugout
