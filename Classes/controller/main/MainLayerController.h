#pragma once

#include <cstdint>

#include "controller/ScreenController.h"

namespace dugout {

class Countdown;
struct MainInfo;

// The main screen: a summary of the team's competitions, the way into every mode, and what greets a login.
class MainLayerController : public ScreenController {
public:
    // Has the status bar fetch a fresh summary and show this screen, after any jobs that are queued.
    static void goToMain();

    bool init(NodeContext* ctx) override;
    void onEnter() override;
    void onExit() override;
    void onMsg(const Msg& msg) override;
    void onViewChanged() override;
    bool processError(const std::string& resultCode, const JSONNode& errorParams) override;

private:
    void bindButtons();
    void putScoutingCountdown(NodeContext& ctx, int64_t refreshTime);
    void showScoutingTime(int64_t remainingMs);

    void onNoticeBtnClick();
    void beginCastorel();
    void onCastorelClosed();
    void showReturnRewardPopup();
    void showAttendanceRewardPopup();
    void processAttendance(const JSONNode& data);

    Weak<Countdown> scoutingCountdown_;
    bool castorelShown_ = false;
};

}  // namespace dugout
