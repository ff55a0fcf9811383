#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/JobQueue.h"
#include "kiv/msg/MsgManager.h"
#include "kiv/node/TimeProvider.h"

namespace dugout {

class TeamRoster;
struct MainInfo;
struct Reward;
struct Team;

enum class AuthType { VESK, GUEST };

// The state of the running game: who is logged in, their team, the server's clock, and the queue of deferred jobs.
class GameContext : public MsgListenerProtocol, public TimeProvider, public JobQueue {
public:
    // The budgets of `getTicket`.
    static constexpr int kVisibleCardBudget = 0;
    static constexpr int kHiddenCardBudget = 1;

    static GameContext* getInstance();

    // Once a frame, after the clock has moved: renews the budgets and refills energy and tickets.
    void update();
    // Takes one of this frame's `max` turns at filling a player card.
    bool getTicket(int budget, int max);

    // The server's clock, in milliseconds.
    int64_t getTime() const override { return time_; }
    void setTime(int64_t time) { time_ = time; }
    void addTime(int64_t ms) { time_ += ms; }
    // By the device's own hour: 0 by day, 1 in the evening, 2 at night.
    int getTimeZone() const;

    std::shared_ptr<Team> getTeam() const { return team_; }
    // The own team's id; 0 before the team is known.
    int getTeamId() const;
    void setTeam(std::shared_ptr<Team> team) { team_ = std::move(team); }
    // A delayed team is held back until `updateTeamDelay`, so that a game's rewards do not show before its end.
    void updateTeam(std::shared_ptr<Team> team, bool delayed = false);
    void updateTeamDelay();

    std::shared_ptr<TeamRoster> getRoster() const { return roster_; }
    void setRoster(std::shared_ptr<TeamRoster> roster) { roster_ = std::move(roster); }

    std::shared_ptr<MainInfo> getMainInfo() const { return mainInfo_; }
    // Also sets the badges "friend", "friendReq", "champ", "gift" and "feed".
    void setMainInfo(std::shared_ptr<MainInfo> info);
    int getBadgeNumber(const std::string& name) const;
    void setBadgeNumber(const std::string& name, int number) { badges_[name] = number; }
    bool isFriendLeagueAvailable() const { return friendLeagueAvailable_; }
    void setFriendLeagueAvailable(bool available);

    std::shared_ptr<Reward> getReturnReward() const { return returnReward_; }
    void setReturnReward(std::shared_ptr<Reward> reward) { returnReward_ = std::move(reward); }
    void removeReturnReward() { returnReward_.reset(); }

    // One record that a screen leaves for a later one. It reads back as null under any other type.
    template <class T>
    std::shared_ptr<T> getData() const {
        const auto* data = std::any_cast<std::shared_ptr<T>>(&data_);
        return data ? *data : nullptr;
    }
    template <class T>
    void setData(std::shared_ptr<T> data) {
        data_ = std::move(data);
    }
    void resetData() { data_.reset(); }

    // Who is logged in.
    AuthType getAuthType() const { return authType_; }
    void setAuthType(AuthType type) { authType_ = type; }
    const std::string& getVeskUid() const { return veskUid_; }
    void setVeskUid(std::string value) { veskUid_ = std::move(value); }
    const std::string& getVeskId() const { return veskId_; }
    void setVeskId(std::string value) { veskId_ = std::move(value); }
    const std::string& getGuestUdid() const { return guestUdid_; }
    void setGuestUdid(std::string value) { guestUdid_ = std::move(value); }
    const std::string& getDid() const { return did_; }
    void setDid(std::string value) { did_ = std::move(value); }
    const std::string& getSessionKey() const { return sessionKey_; }
    void setSessionKey(std::string value) { sessionKey_ = std::move(value); }
    const std::string& getEmail() const { return email_; }
    void setEmail(std::string value) { email_ = std::move(value); }

    // Coming back to the foreground makes a session refresh due, unless a screen prevents it.
    bool isAuthRefresh() const { return authRefresh_; }
    void setAuthRefresh(bool on) { authRefresh_ = on; }
    bool isPreventAuthRefresh() const { return preventAuthRefresh_; }
    void setPreventAuthRefresh(bool on) { preventAuthRefresh_ = on; }

    // What replies leave for later screens to show.
    const std::string& getGameTip() const { return gameTip_; }
    void setGameTip(std::string value) { gameTip_ = std::move(value); }
    const std::string& getMoreGamesUrl() const { return moreGamesUrl_; }
    void setMoreGamesUrl(std::string value) { moreGamesUrl_ = std::move(value); }
    const std::string& getClientVer() const { return clientVer_; }
    void setClientVer(std::string value) { clientVer_ = std::move(value); }
    int getVeskAuthCash() const { return veskAuthCash_; }
    void setVeskAuthCash(int cash) { veskAuthCash_ = cash; }
    int getReviewRewardCash() const { return reviewRewardCash_; }
    void setReviewRewardCash(int cash) { reviewRewardCash_ = cash; }
    bool isCastorelOpen() const { return castorelOpen_; }
    void setCastorelOpen(bool on) { castorelOpen_ = on; }
    bool isShowReviewPopup() const { return showReviewPopup_; }
    void setShowReviewPopup(bool on) { showReviewPopup_ = on; }
    bool isAttendanceAvailable() const { return attendanceAvailable_; }
    void setAttendanceAvailable(bool on) { attendanceAvailable_ = on; }
    bool isEventVisible() const { return eventVisible_; }
    void setEventVisible(bool on) { eventVisible_ = on; }

private:
    GameContext();

    void onTeamChanged(const Msg& msg);

    int64_t time_;
    std::array<int, 2> cardBudget_{};

    std::shared_ptr<Team> team_;
    std::shared_ptr<Team> pendingTeam_;
    std::shared_ptr<TeamRoster> roster_;
    std::shared_ptr<MainInfo> mainInfo_;
    std::shared_ptr<Reward> returnReward_;
    std::map<std::string, int> badges_;
    bool friendLeagueAvailable_ = false;
    std::any data_;

    AuthType authType_ = AuthType::VESK;
    std::string veskUid_;
    std::string veskId_;
    std::string guestUdid_;
    std::string did_;
    std::string sessionKey_;
    std::string email_;
    bool authRefresh_ = false;
    bool preventAuthRefresh_ = false;

    std::string gameTip_;
    std::string moreGamesUrl_;
    std::string clientVer_;
    int veskAuthCash_ = 0;
    int reviewRewardCash_ = 0;
    bool castorelOpen_ = true;
    bool showReviewPopup_ = false;
    bool attendanceAvailable_ = false;
    bool eventVisible_ = true;
};

}  // namespace dugout
