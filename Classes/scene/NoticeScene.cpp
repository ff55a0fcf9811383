/*
 * Builds a scene around one notice, handing the notice and its image address to the layout.
 */
#include "scene/NoticeScene.h"

#include "controller/CommonController.h"
#include "kiv/cache/WebSpriteController.h"
#include "kiv/ui/UIManager.h"
#include "model/startup/Notice.h"
#include "scene/SceneParts.h"

namespace dugout {

bool NoticeScene::init(const std::shared_ptr<Notice>& notice) {
    constexpr int kNoticeMenuBarZ = 10;
    // The null test comes first, as notice is dereferenced below.
    if (!notice || !KivScene::init()) return false;
    addChild(CommonController::controller(true));
    addChild(WebSpriteController::controller());

    NodeContext ctx;
    ctx.putSmartPtr("notice", notice);
    ctx.putStr("imgUrl", notice->imgUrl);
    setView(UIManager::sharedManager()->getNode("noticeLayer", &ctx));
    // Passes 10 in place of addMenuBar's default of 20.
    addMenuBar(this, kNoticeMenuBarZ);
    return true;
}

}  // namespace dugout
