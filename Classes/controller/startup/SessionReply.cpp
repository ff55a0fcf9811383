/*
 * Takes replies over in two stages: first everything is parsed into local objects, then the
 * setters run, so an exception during parsing leaves the team and the token untouched. Session
 * holds the part that a refresh, a login and a registration share, and enterGame adds the roster,
 * the main info and the event flag for the latter two. Only the constants take effect while
 * parsing is still going on.
 */
#include "controller/startup/SessionReply.h"

#include "AppContext.h"
#include "api/ApiServer.h"
#include "core/GameContext.h"
#include "kiv/util/Analytics.h"
#include "model/GameConstant.h"
#include "model/MainInfo.h"
#include "model/Reward.h"
#include "model/Team.h"
#include "model/TeamRoster.h"

namespace dugout::SessionReply {
namespace {

// What all three replies carry. A flag that is absent keeps its value.
class Session {
public:
    explicit Session(const JSONNode& data) : token_(data["qorToken"].asString()) {
        // First, because the records are rated with them.
        GameConstant::init(data["constants"]);
        team_ = std::make_shared<Team>(data["team"]);
        returnReward_ = data.getShared<Reward>("returnReward");
        attendanceAvailable_ = data.getBool("attendanceAvailable", GameContext::getInstance()->isAttendanceAvailable());
        debugEnabled_ = data.getBool("debugEnabled", AppContext::sharedContext()->isDebugEnabled());
    }

    void apply() const {
        GameContext* game = GameContext::getInstance();
        ApiServer::getInstance()->token = token_;
        game->setTeam(team_);
        game->setAttendanceAvailable(attendanceAvailable_);
        // A reply without a reward leaves one that was set earlier in place.
        if (returnReward_) game->setReturnReward(returnReward_);
        AppContext::sharedContext()->setDebugEnabled(debugEnabled_);
    }

private:
    std::string token_;
    std::shared_ptr<Team> team_;
    std::shared_ptr<Reward> returnReward_;
    bool attendanceAvailable_;
    bool debugEnabled_;
};

void enterGame(const JSONNode& data, int friendCount) {
    GameContext* game = GameContext::getInstance();
    // Built before the roster and the main info, because its constructor puts the constants in
    // force that they are parsed with.
    const Session session(data);
    const auto roster = std::make_shared<TeamRoster>(data["roster"]);
    const auto mainInfo = std::make_shared<MainInfo>(data["mainInfo"]);
    const bool eventVisible = data.getBool("eventVisible", game->isEventVisible());

    session.apply();
    game->setRoster(roster);
    game->setMainInfo(mainInfo);
    game->setEventVisible(eventVisible);
    game->setCastorelOpen(true);
    // After session.apply(), so that the new team is the one reported.
    Analytics::setUser(game->getTeam(), friendCount);
}

}  // namespace

void applyRefresh(const JSONNode& data) {
    Session(data).apply();
}

void applyLogin(const JSONNode& data) {
    // A missing count is reported as unknown, not as 0, which stands for a freshly registered
    // team.
    enterGame(data, data.getInt("friendCnt", Analytics::kUnknownFriendCount));
}

void applyRegistration(const JSONNode& data) {
    enterGame(data, 0);
}

}  // namespace dugout::SessionReply
