#pragma once

#include <memory>
#include <string>

#include "kiv/popup/Popup.h"

namespace dugout {

class TeamRoster;
struct Reward;
struct Team;

// The receipt for a reward. After OK it presents the badges, the players and the gift boxes, each box with a receipt
// of its own; then it makes the team and the roster current, where they are given, and calls back.
class CommonRecvRewardPopup : public Popup {
public:
    // `type` chooses the heading. Without a reward nothing opens: the commit and the call happen at once.
    static CommonRecvRewardPopup* create(std::string type, std::shared_ptr<Team> team,
                                         std::shared_ptr<TeamRoster> roster, std::shared_ptr<Reward> reward,
                                         CallFunc onFinished = {}, int depth = 1);
    bool init(std::string type, std::shared_ptr<Team> team, std::shared_ptr<TeamRoster> roster,
              std::shared_ptr<Reward> reward, CallFunc onFinished, int depth);

    // What the end of a receipt does. Either may be null.
    static void commit(std::shared_ptr<Team> team, std::shared_ptr<TeamRoster> roster);

    void onBackBtnClick(Node* sender) override;

private:
    NodeList makeLines() const;
    void onOkBtnClick();
    void showNextBadge();
    void showPlayers();
    void showNextGiftBox();
    void present(const std::string& layout, NodeContext& ctx, CallFunc next);
    void finish();

    std::string type_;
    std::shared_ptr<Team> team_;
    std::shared_ptr<TeamRoster> roster_;
    std::shared_ptr<Reward> reward_;
    CallFunc onFinished_;
    int depth_ = 1;
    size_t badgeIndex_ = 0;
    size_t giftBoxIndex_ = 0;
    Weak<Popup> presentation_;
};

}  // namespace dugout
