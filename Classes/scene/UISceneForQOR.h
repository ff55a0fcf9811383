#pragma once

#include <memory>

#include "kiv/scene/UIScene.h"

namespace dugout {

struct Item;
struct TeamPlayer;

// The preview of one of the game's layout documents, with sample values for what its definitions read.
class UISceneForQOR : public UIScene {
public:
    static UISceneForQOR* scene(const std::string& managerUrl, const std::string& sceneName, const std::string& suffix);

    bool init(const std::string& managerUrl, const std::string& sceneName, const std::string& suffix) override;
    void onEnter() override;
    void onExit() override;

protected:
    void onBackBtnClick(Node* sender) override;
    void prepareContext(NodeContext* context) override;

private:
    // The game and title documents keep their atlases loaded all the time.
    bool ownsAtlases() const;

    std::shared_ptr<TeamPlayer> player_;
    std::shared_ptr<Item> item_;
};

}  // namespace dugout
