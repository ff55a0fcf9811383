#pragma once

#include "kiv/popup/Popup.h"

namespace dugout {

struct LadderGroup;

// The prizes of a group by final rank.
class LadderRewardInfoPopup : public Popup {
public:
    // The group must outlive the popup.
    static LadderRewardInfoPopup* create(const LadderGroup& group) { return make<LadderRewardInfoPopup>(group); }
    bool init(const LadderGroup& group);

    // Rank and prize, line by line; a bar in a prize breaks it in two. A last rank without a prize is left out.
    struct Line {
        std::string rank;
        std::string reward;
        bool twoLines = false;
    };
    static std::vector<Line> readTable(const std::string& rewardDescr);

private:
    void initList();

    const LadderGroup* group_ = nullptr;
};

}  // namespace dugout
