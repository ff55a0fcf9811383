#pragma once

#include <memory>
#include <string>

#include "controller/ScreenController.h"

namespace dugout {

struct FriendLeague;
struct FriendLeagueMainInfo;
struct FriendLeagueWaitInfo;

// What a friend-league screen hands to a team it opens, so that Back rebuilds the screen as it was left.
struct FriendLeagueViewData {
    std::string dataType;  // "READY" (the waiting room) or "MAIN" (the running league); empty for neither.
    std::shared_ptr<FriendLeagueWaitInfo> waitInfo;
    std::string inputPassword;  // What the player typed, kept only in memory.
    std::shared_ptr<FriendLeagueMainInfo> mainInfo;
};

// The way into friend leagues, and the base of their screens. The server's state names the screen: the list of open
// leagues, the waiting room of the player's league, or the league under way.
class FriendLeagueController : public ScreenController {
public:
    // A reply without "dataType" leaves everything as it is.
    static void changeView(const JSONNode& reply);

    bool init(NodeContext* ctx) override;

protected:
    virtual void onBackBtnClick();
    // Subclasses try their own codes first.
    bool processError(const std::string& resultCode, const JSONNode& errorParams) override;
    // What a team visit hands on; the base fills nothing.
    virtual void setViewData(FriendLeagueViewData& /*viewData*/) {}

    // Fetches the state, which replaces this screen.
    void requestFriendLeague();
    // A callback that forgets the request once it has failed, so that a countdown may fetch again.
    ApiCallback stateCallback(ApiCallback::Success onSuccess);
    static void setContextForLeague(NodeContext& ctx, const FriendLeague& league);
    // The slot's tag is a team id; the own team and 0 open nothing.
    void onSlotTouch(Node* sender);
    // The end of a countdown on screen. It waits for popups and for the request already sent.
    void onTimerEnd();
    // Also puts "timeProvider" and "timerCallback" for the layout's clock.
    void watchDeadline(NodeContext& ctx, int64_t endMs);

    bool requested_ = false;

private:
    void processTeamInfo(const JSONNode& reply);
};

}  // namespace dugout
