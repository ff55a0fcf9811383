/*
 * Asks four sources in turn, stops at the first busy one, and keeps no state, so the answer holds
 * only for the moment of the call.
 */
#include "util/Activity.h"

#include "api/ApiServer.h"
#include "engine/scene/Director.h"
#include "kiv/scene/KivScene.h"
#include "kiv/ui/UIManager.h"

namespace dugout {

bool isScreenChanging() {
    return ApiServer::getInstance()->hasWaitRequests() || UIManager::sharedManager()->isBuildingAsync() ||
           KivScene::hasPendingView() || Director::sharedDirector()->hasPendingScene();
}

}  // namespace dugout
