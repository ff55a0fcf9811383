#pragma once

#include <cstdint>
#include <memory>

#include "controller/ScreenController.h"

namespace dugout {

class ApiRequest;
class Countdown;
struct Tournament;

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
    using Request = ApiRequest (*)(const ApiCallback& callback);
    using Entry = void (*)(const JSONNode& data);

    void bindButtons();
    // The button sends the request, and its reply goes to the entry of the next screen.
    void bindRequest(const std::string& btnId, Request request, Entry entry);
    void putScoutingCountdown(NodeContext& ctx, int64_t refreshTime);
    void showScoutingTime(int64_t remainingMs);
    // The tournament's tile follows its timetable for as long as the screen stays.
    void followTournament(const std::shared_ptr<Tournament>& tournament);
    void showTournamentPhase(int64_t remainingMs);

    // The batter on the left, or else the team's card.
    void showModel(bool shown);
    void onNoticeBtnClick();
    void beginCastorel();
    // False when the window was not up.
    bool endCastorel();
    void onCastorelClosed();
    void showReturnRewardPopup();
    void showAttendanceRewardPopup();
    void processAttendance(const JSONNode& data);

    Weak<Countdown> scoutingCountdown_;
    std::shared_ptr<Tournament> tournament_;
    Weak<Countdown> tournamentCountdown_;
    bool castorelShown_ = false;
};

}  // namespace dugout
