/*
 * Turns the answer to a login into the next scene. A good reply is taken over through
 * SessionReply, then local pushes are registered and the main scene opens. The one error code
 * handled here, a player without a team, opens registration with the clubs that the error itself
 * carries.
 */
#include "controller/startup/AuthController.h"

#include "controller/startup/SessionReply.h"
#include "core/GameContext.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "model/MainInfo.h"
#include "model/Team.h"
#include "scene/MainScene.h"
#include "scene/RegisterScene.h"
#include "util/LocalPushManager.h"

namespace dugout {

void AuthController::processAuth(const JSONNode& data) {
    // Comes first, because the refresh time read below belongs to the main info that this sets.
    SessionReply::applyLogin(data);
    LocalPushManager* pushes = LocalPushManager::sharedManager();
    pushes->registerRefillablePushes();
    if (const int64_t time = GameContext::getInstance()->getMainInfo()->nextSrRefreshTime; time > 0) {
        pushes->registerScoutReportPush(time);
    }
    MainScene::open();
}

bool AuthController::processAuthError(const std::string& resultCode, const JSONNode& errorParams) {
    if (resultCode != "NOT_CREATE_TEAM") return false;
    const RealTeamList clubs = errorParams["realTeams"].asSharedList<RealTeam>();
    // With nothing to choose from, the error popup and its retry are the better place to be.
    if (clubs.empty()) return false;
    // The list is not empty here, so the remainder has a divisor.
    const std::string& startTeamCode = clubs[Random::next() % clubs.size()]->teamCode;
    Director::sharedDirector()->replaceScene(RegisterScene::scene(clubs, startTeamCode));
    return true;
}

}  // namespace dugout
