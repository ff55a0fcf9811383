#pragma once

#include "engine/scene/Scene.h"

namespace dugout {

// A scene whose content is one swappable view.
class KivScene : public Scene {
public:
    static constexpr int kViewTag = 50000;
    static constexpr int kBusyIndicatorTag = 50001;
    static constexpr int kPopupLayerTag = 50002;

    static KivScene* create() { return make<KivScene>(); }
    bool init();

    // The running scene, if it is one of these.
    static KivScene* running();
    // The swap waits for the next drawing pass, since the caller is usually a handler inside the old view.
    static void replaceView(Node* view);
    static bool hasPendingView();

    Node* getNextView() const { return nextView_; }
    void setNextView(Node* view) { nextView_ = view; }
    Node* getCurrentView() const { return getChildByTag(kViewTag); }
    // Swaps at once and publishes kViewChanged.
    void setView(Node* view);

    void showVirtualBackBtn();
    void visit() override;

private:
    void onVirtualBackBtnClick();

    Ref<Node> nextView_;
};

}  // namespace dugout
