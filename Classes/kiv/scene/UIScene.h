#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "kiv/layer/TouchPriority.h"
#include "kiv/msg/MsgManager.h"

namespace dugout {

class ClippingScrollNode;
class NodeContext;

// Lets a layout designer look at the definitions of a document fetched fresh from the layout server. LIST shows the
// definitions, a tap builds one with its test set in the middle of the screen; REFRESH fetches what changed, RELOAD
// loads the atlases again too. The game says what Back does and adds its own sample values.
class UIScene : public Scene, public MsgListenerProtocol {
public:
    static constexpr int kPreviewTag = 10;
    static constexpr int kListTag = 11;
    static constexpr int kMessageTag = 12;
    static constexpr int kMenuPriority = touch_priority::kMenu;
    static constexpr int kListTouchPriority = touch_priority::kList;
    static constexpr int kListScrollPriority = -131;

    ~UIScene() override;
    virtual bool init(const std::string& url, const std::string& layoutName, const std::string& suffix);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    const std::string& getLayoutName() const { return layoutName_; }
    const std::string& getCurrentNode() const { return currentNode_; }
    // The buttons' actions, which tests also reach through the menu.
    void onListBtnClick();
    void onRewindBtnClick();
    void onRefreshBtnClick();
    void onReloadBtnClick();
    void onTopBtnClick();
    void onBottomBtnClick();

protected:
    virtual void onBackBtnClick(Node* sender) = 0;
    // Sample values for every definition that is built.
    virtual void prepareContext(NodeContext* context) = 0;

private:
    void onMsg(const Msg& msg);
    void addButtons();
    void fetch();
    void finish();
    void showMessage(const std::string& text);
    void hideMessage();
    void makeList(bool visible);
    void onListItemClick(Node* sender);
    ClippingScrollNode* listScroll() const;
    void showNode(const std::string& name);

    std::string layoutName_;
    std::string currentNode_;
    bool reloadAtlases_ = false;
};

}  // namespace dugout
