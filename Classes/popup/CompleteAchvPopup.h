#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kiv/popup/Popup.h"

namespace dugout {

struct CompleteAchv;

// Announces achievements in turn, each followed by its badge when it brings one.
class CompleteAchvPopup : public Popup {
public:
    using Achievements = std::vector<std::shared_ptr<CompleteAchv>>;

    // Without a callback the end is told by kAchievementPopupClosed. An empty list opens nothing and ends at once.
    static CompleteAchvPopup* create(Achievements achievements, CallFunc onFinished = {});
    bool init(Achievements achievements, CallFunc onFinished);

private:
    void showAp();
    void showPart(const std::string& layout, NodeContext& ctx);
    void onPartFinished();

    Achievements achievements_;
    CallFunc onFinished_;
    size_t index_ = 0;
    bool badgeShown_ = false;
};

}  // namespace dugout
