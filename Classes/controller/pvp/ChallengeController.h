#pragma once

#include <memory>

#include "controller/ScreenController.h"

namespace dugout {

struct PvpGameInfo;

// The challenge's own screen: the table's top, the team's record and starting pitcher, the latest games and the time
// left in the season. Games start here, and the challenge's roster opens from here.
class ChallengeController : public ScreenController {
public:
    static void changeView(const JSONNode& reply);

    bool init(NodeContext* ctx) override;
    void onViewChanged() override;
    bool processError(const std::string& resultCode, const JSONNode& errorParams) override;

private:
    void startCountdown();
    void onTick(int64_t remainingMs);
    void onSeasonEnd();
    // The new season's screen.
    void processInfo(const JSONNode& reply);
    void onPlayBtnClick();
    void onRosterBtnClick();
    void processPlay(const JSONNode& reply);
    void processRoster(const JSONNode& reply);

    std::shared_ptr<PvpGameInfo> gameInfo_;
    // 0 while no popup of the entry is open, 1 the last season's record, 2 its reward.
    int popupStep_ = 0;
};

}  // namespace dugout
