#pragma once

#include <memory>
#include <string>
#include <vector>

namespace dugout {

class JSONNode;

// One level of an achievement.
struct Achv {
    explicit Achv(const JSONNode& node);

    int lv;
    std::string badgeCode;
    std::string title;
    std::string descr;
    int currCnt;
    int goalCnt;
    bool last;
    bool complete;
    std::string rewardDateStr;  // Empty until the reward is paid.
};

struct AchvList {
    explicit AchvList(const JSONNode& node);

    std::vector<std::shared_ptr<Achv>> doingAchvs;
    std::vector<std::shared_ptr<Achv>> completeAchvs;
};

}  // namespace dugout
