#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "kiv/ui/NodeContext.h"
#include "kiv/util/NodeUtils.h"

namespace dugout {

// Base of every popup: a modal layer above the scene's view. `init` opens it and `hide` closes it.
//
//     bool GiftPopup::init(const Gift& gift) {
//         if (!Popup::init(true, 0, kCloseOnBack)) return false;
//         NodeContext ctx;
//         ctx.putHandler("closeBtnHandler", {this, &GiftPopup::onCloseClick});
//         applyLayout("giftPopup", &ctx);
//         return true;
//     }
class Popup : public Layer {
public:
    // Option bits.
    static constexpr int kUnique = 0x01;    // Refused while a popup with the same id, other than 0, is open.
    static constexpr int kHighBand = 0x02;  // Stacked above the ordinary popups.
    static constexpr int kKept = 0x04;      // Survives `hideAll`.
    static constexpr int kDimmed = 0x08;
    static constexpr int kCloseOnBack = 0x10;
    static constexpr int kTouchPassThrough = 0x20;

    static Popup* create(bool dimmed, int popupId = 0, int options = 0) {
        return make<Popup>(dimmed, popupId, options);
    }
    bool init(bool dimmed, int popupId = 0, int options = 0);

    static Node* getPopupLayer();
    static int getPopupCnt();
    static Popup* getTopMost();
    static void hideTopMost();
    static void hideAll();

    int getPopupId() const { return popupId_; }
    int getOptions() const { return options_; }
    // The lowest number of its band that was free when the popup opened. Higher ones are on top.
    int getOrder() const { return getZOrder(); }
    // What menus inside the popup must use to get touches before the popup takes them.
    int getPriorityForMenu() const { return getTouchPriority() - 1; }

    // Builds a definition into the popup, with `getPriorityForMenu` under the key "priority".
    void applyLayout(const std::string& layout, NodeContext* ctx = nullptr);
    // Removes everything but the backdrop.
    void removeContents();
    template <class T = Node>
    T* findNode(int tag) {
        return NodeUtils::findNode<T>(this, tag);
    }
    void setDimmedLayerVisible(bool visible);
    void hide();

    virtual void onBackBtnClick(Node* sender);
    virtual void onCloseClick(Node* sender);
    virtual void onTouchPassThrough() {}

    TouchProbe probeTouch(Vec2 location) override;
    bool onTouchBegan(const Touch& touch) override;

private:
    static void adjustDimmedLayer();
    bool checkEqualPopupId() const;

    int popupId_ = 0;
    int options_ = 0;
    Ref<Node> backdrop_;
};

}  // namespace dugout
