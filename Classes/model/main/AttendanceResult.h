#pragma once

#include <map>
#include <memory>
#include <string>

namespace dugout {

class JSONNode;
struct Reward;

// The month's attendance calendar and what today brings. An image path is empty for none.
struct AttendanceResult {
    explicit AttendanceResult(const JSONNode& node);

    int month;
    int day;
    int maxDay;
    std::map<int, std::string> rewardImgPaths;  // By day.
    std::string todayRewardName;
    std::string todayRewardImgPath;
    std::shared_ptr<Reward> reward;  // May be null.
};

}  // namespace dugout
