/*
 * Reads the attendance calendar from JSON, with the reward images keyed by day.
 */
#include "model/main/AttendanceResult.h"

#include "model/Parsing.h"
#include "model/Reward.h"

namespace dugout {

AttendanceResult::AttendanceResult(const JSONNode& node)
    : month(node["month"].asInt()),
      day(node["day"].asInt()),
      maxDay(node["maxDay"].asInt()),
      todayRewardName(node["todayRewardName"].asString()),
      todayRewardImgPath(readText(node, "todayRewardImgPath")),
      reward(node.getShared<Reward>("reward")) {
    // Without the key the loop runs over a default node. value_or returns by value, and the loop
    // keeps that node alive.
    for (const JSONNode& entry : node.find("rewardImgPaths").value_or(JSONNode())) {
        rewardImgPaths[entry["first"].asInt()] = readText(entry, "second");
    }
}

}  // namespace dugout
