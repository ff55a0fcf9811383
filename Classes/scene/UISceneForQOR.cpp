/*
 * Shows one layout document on its own, fed with sample values. init makes a sample player and
 * item, and prepareContext hands them over along with fixed texts and flags. onEnter and onExit
 * load and unload the document's atlases, but only when ownsAtlases says they belong to this
 * preview. The back button leads to the main scene.
 */
#include "scene/UISceneForQOR.h"

#include "engine/scene/Director.h"
#include "kiv/ui/NodeContext.h"
#include "kiv/ui/UIManager.h"
#include "model/Item.h"
#include "model/TeamPlayer.h"
#include "scene/MainScene.h"

namespace dugout {

UISceneForQOR* UISceneForQOR::scene(const std::string& managerUrl, const std::string& sceneName,
                                    const std::string& suffix) {
    return make<UISceneForQOR>(managerUrl, sceneName, suffix);
}

bool UISceneForQOR::init(const std::string& managerUrl, const std::string& sceneName, const std::string& suffix) {
    if (!UIScene::init(managerUrl, sceneName, suffix)) return false;
    player_ = std::make_shared<TeamPlayer>();
    player_->playerId = 1;
    player_->personId = 1;
    player_->name = "한도윤";
    player_->imgPath = "portrait/1.png";
    player_->teamCode = "HD";
    player_->year = 2012;
    player_->base.contact = 92;
    player_->base.power = 88;
    player_->base.battingEye = 81;
    player_->base.speed = 74;
    player_->base.df = 103;
    item_ = std::make_shared<Item>();
    item_->itemId = 1;
    item_->name = "명인의 배트";
    item_->descr = "1군 전체의 파워가 오릅니다";
    item_->imgPath = "itemAttr/PLAYER_1.png";
    return true;
}

bool UISceneForQOR::ownsAtlases() const {
    // True for qorLive, for example, and false for qor, whose atlases must survive this scene.
    return getLayoutName() != "qor" && getLayoutName() != "qorTitle";
}

void UISceneForQOR::onEnter() {
    UIScene::onEnter();
    if (!ownsAtlases()) return;
    // Published before the loading starts, so that the busy state covers it from the beginning.
    MsgManager::getInstance()->publish(Msg(MsgId::kBusyBegin));
    UIManager::sharedManager()->loadTextureAtlases(getLayoutName());
}

void UISceneForQOR::onExit() {
    // Mirrors onEnter: both ask ownsAtlases, so the layout name has to stay the same in between
    // for loads and unloads to match.
    if (ownsAtlases()) UIManager::sharedManager()->unloadAllTextureAtlases(getLayoutName());
    UIScene::onExit();
}

void UISceneForQOR::onBackBtnClick(Node*) {
    // Set first, because a null view makes MainScene build mainLayer from the current layouts.
    UIManager::sharedManager()->setSceneName("qor");
    Director::sharedDirector()->replaceScene(MainScene::scene(nullptr));
}

void UISceneForQOR::prepareContext(NodeContext* context) {
    // Raw pointers go into the context, so the members must keep both objects alive while a view
    // reads them.
    context->putPtr("player", player_.get());
    context->putPtr("item", item_.get());
    const std::pair<const char*, const char*> texts[] = {
        {"contactR", "100"},
        {"contactL", "200"},
        {"contactS", "300"},
        {"powerR", "400"},
        {"powerL", "500"},
        {"powerS", "600"},
        {"movementR", "100"},
        {"movementL", "200"},
        {"controlR", "300"},
        {"controlL", "400"},
        {"oslgR", "500"},
        {"oslgL", "600"},
        {"dfC", "s"},
        {"dfB1", "a"},
        {"dfB2", "b"},
        {"dfB3", "c"},
        {"dfSS", "d"},
        {"dfOF", "s"},
        {"ballName1", "포심"},
        {"ballGrade1", "s"},
        {"ballName2", "투심"},
        {"ballGrade2", "a"},
        {"ballName3", "슬라이더"},
        {"ballGrade3", "b"},
        {"ballName4", "체인지업"},
        {"ballGrade4", "c"},
    };
    for (const auto& [key, value] : texts) context->putStr(key, value);
    // Each flag switches on what the texts above describe: availableDfSS goes with dfSS, and
    // existBall2 with ballName2 and ballGrade2.
    for (const char* key : {"availableDfC", "availableDfB1", "availableDfB2", "availableDfB3", "availableDfSS",
                            "availableDfOF", "existBall1", "existBall2", "existBall3", "existBall4"}) {
        context->putInt(key, 1);
    }
}

}  // namespace dugout
