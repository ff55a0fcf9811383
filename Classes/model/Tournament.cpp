/*
 * Works out where a knockout stands at a given time, purely from its parsed schedule. getStatus
 * picks the phase, getRoundNo the round, and getPhaseEnd and getRoundName build on both. Nothing
 * is stored between calls, so the caller supplies the time in milliseconds.
 */
#include "model/Tournament.h"

#include <algorithm>

#include "engine/file/JSONNode.h"

namespace dugout {
namespace {

// The largest power of two that a 32-bit int holds is 2^30.
constexpr int kMaxIntExponent = 30;

// Widens before multiplying: 30 days are 2,592,000 seconds, whose milliseconds overflow a 32-bit
// int.
int64_t toMs(int seconds) {
    return int64_t{seconds} * 1000;
}

}  // namespace

Tournament::Tournament(const JSONNode& node)
    : year(node["year"].asInt()),
      no(node["no"].asInt()),
      baseDate(node["baseDate"].asLong()),
      totalStartDate(node["totalStartDate"].asLong()),
      totalEndDate(node["totalEndDate"].asLong()),
      firstApplyTime(node["firstApplyTime"].asInt()),
      firstApplyPeriod(node["firstApplyPeriod"].asInt()),
      secondApplyTime(node["secondApplyTime"].asInt()),
      playingPeriod(node["playingPeriod"].asInt()),
      roundPeriod(node["roundPeriod"].asInt()),
      maxRoundNo(node["maxRoundNo"].asInt()),
      typeName(node["typeName"].asString()),
      startHour(node["startHour"].asInt()),
      dateStr(node["dateStr"].asString()),
      today(node["today"].asBool()),
      tmTypeCode(node.getString("tmTypeCode")) {}

// A phase includes its first millisecond and excludes its last bound.
Tournament::Status Tournament::getStatus(int64_t now) const {
    if (now < totalStartDate) return Status::FIRST_APPLY_WAIT;
    if (now >= totalEndDate) return Status::FINISHED;
    if (now < baseDate) {
        // Tested first, so the second application wins if the two windows overlap.
        if (now >= baseDate - toMs(secondApplyTime)) return Status::SECOND_APPLY;
        return now < totalStartDate + toMs(firstApplyPeriod) ? Status::FIRST_APPLY : Status::SECOND_APPLY_WAIT;
    }
    const int64_t elapsed = now - baseDate;
    // The test for roundPeriod also guards the divisions below.
    if (roundPeriod <= 0 || elapsed / toMs(roundPeriod) >= maxRoundNo) return Status::REWARD;
    // With rounds of 3600 s and 600 s of play, 4,000 s after baseDate is 400 s into round 2, hence
    // PLAYING; getPhaseEnd then gives baseDate plus 4,200 s.
    return elapsed % toMs(roundPeriod) < toMs(playingPeriod) ? Status::PLAYING : Status::ROUND_END;
}

int64_t Tournament::getPhaseEnd(int64_t now) const {
    switch (getStatus(now)) {
        using enum Status;
        case FIRST_APPLY_WAIT: return totalStartDate;
        case FIRST_APPLY: return totalStartDate + toMs(firstApplyPeriod);
        case SECOND_APPLY_WAIT: return baseDate - toMs(secondApplyTime);
        case SECOND_APPLY: return baseDate;
        case PLAYING: return baseDate + (getRoundNo(now) - 1) * toMs(roundPeriod) + toMs(playingPeriod);
        case ROUND_END: return baseDate + getRoundNo(now) * toMs(roundPeriod);
        case REWARD:
        case FINISHED: return 0;
    }
    return 0;
}

const char* Tournament::getStatusName(Status status) {
    // Indexed by the enum's value, so the order and number of names must follow Status.
    static constexpr const char* kNames[] = {"FIRST_APPLY_WAIT", "FIRST_APPLY", "SECOND_APPLY_WAIT",
                                             "SECOND_APPLY",     "PLAYING",     "ROUND_END",
                                             "REWARD",           "REWARD"};
    return kNames[static_cast<size_t>(status)];
}

// Counts from 1 and stays at maxRoundNo after the last round.
int Tournament::getRoundNo(int64_t now) const {
    if (now < baseDate) return -1;
    if (roundPeriod <= 0) return maxRoundNo;
    return static_cast<int>(std::min<int64_t>((now - baseDate) / toMs(roundPeriod) + 1, maxRoundNo));
}

// With maxRoundNo 4, round 1 reads "16" during play and "8" in the pause after it; the pause after
// round 3 reads "semiFinal".
std::string Tournament::getRoundName(int64_t now) const {
    const Status status = getStatus(now);
    if (status != Status::PLAYING && status != Status::ROUND_END) return {};
    const int round = getRoundNo(now);
    if (round >= maxRoundNo) return "final";
    if (status == Status::PLAYING) return std::to_string(getMaxSlotNo(round));
    if (round + 1 == maxRoundNo) return "semiFinal";
    return std::to_string(getMaxSlotNo(round + 1));
}

// With maxRoundNo 4, round 1 gives 2^4 = 16 and round 4 gives 2.
int Tournament::getMaxSlotNo(int round) const {
    return 1 << std::clamp(maxRoundNo - round + 1, 0, kMaxIntExponent);
}

}  // namespace dugout
