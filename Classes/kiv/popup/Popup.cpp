/*
 * Opens popups as children of one layer in the running scene and works out their stacking from
 * that layer. No separate list of open popups is kept: the static queries read the layer's
 * children anew, so a popup counts as open from `addChild` in `init` until `hide` removes it. The
 * z-order picked in `init` also fixes the touch priority, and both ends of a popup's life call
 * `adjustDimmedLayer` to choose the visible backdrop.
 */
#include "kiv/popup/Popup.h"

#include <algorithm>

#include "engine/node/LayerColor.h"
#include "engine/scene/Director.h"
#include "kiv/scene/KivScene.h"
#include "kiv/ui/UIManager.h"

namespace dugout {

namespace {

constexpr int kLayerZOrder = 100;
constexpr int kFirstOrder = 1;
constexpr int kFirstHighOrder = 20;
constexpr int kBaseTouchPriority = -130;
// Leaves room between two popups for the menus and lists of the lower one.
constexpr int kPrioritiesPerPopup = 5;
// Black with alpha 178 of 255, about 70% opaque.
constexpr Color4 kBackdropColor{0, 0, 0, 178};
constexpr int kBackdropTag = 100;

// From the bottom up.
std::vector<Popup*> openPopups() {
    std::vector<Popup*> popups;
    if (const Node* layer = Popup::getPopupLayer()) {
        for (Node* child : layer->getChildren()) {
            if (auto* popup = dynamic_cast<Popup*>(child)) popups.push_back(popup);
        }
    }
    return popups;
}

// One pass is enough because the popups come in ascending order: with 1, 2 and 4 open, a search
// from 1 passes 1 and 2 and ends at 3.
int firstFreeOrder(int order) {
    for (const Popup* popup : openPopups()) {
        if (popup->getOrder() == order) ++order;
    }
    return order;
}

}  // namespace

bool Popup::init(bool dimmed, int popupId, int options) {
    popupId_ = popupId;
    options_ = dimmed ? options | kDimmed : options;
    Scene* scene = Director::sharedDirector()->getRunningScene();
    // Checked before the popup joins the layer, or it would find its own id there and refuse
    // itself.
    if (!scene || ((options_ & kUnique) && checkEqualPopupId())) return false;

    int order = firstFreeOrder(options_ & kHighBand ? kFirstHighOrder : kFirstOrder);
    // Lower numbers get touches first: order 1 gives -135, order 2 gives -140 and order 20 gives
    // -230, so a higher popup is asked before a lower one.
    setTouchPriority(kBaseTouchPriority - kPrioritiesPerPopup * order);
    setSwallowsTouches(!(options_ & kTouchPassThrough));
    setTouchEnabled(true);
    if (dimmed) {
        backdrop_ = LayerColor::create(kBackdropColor);
        addChild(backdrop_, -1, kBackdropTag);
    }

    // The layer belongs to the scene, so the first popup in a scene creates it and later ones
    // share it.
    if (!getPopupLayer()) scene->addChild(Layer::create(), kLayerZOrder, KivScene::kPopupLayerTag);
    getPopupLayer()->addChild(this, order);
    adjustDimmedLayer();
    return true;
}

bool Popup::checkEqualPopupId() const {
    std::vector<Popup*> popups = openPopups();
    return popupId_ != 0 &&
           std::any_of(popups.begin(), popups.end(), [this](Popup* open) { return open->getPopupId() == popupId_; });
}

Node* Popup::getPopupLayer() {
    Scene* scene = Director::sharedDirector()->getRunningScene();
    return scene ? scene->getChildByTag(KivScene::kPopupLayerTag) : nullptr;
}

int Popup::getPopupCnt() {
    return static_cast<int>(openPopups().size());
}

Popup* Popup::getTopMost() {
    std::vector<Popup*> popups = openPopups();
    return popups.empty() ? nullptr : popups.back();
}

void Popup::hideTopMost() {
    if (Popup* popup = getTopMost()) popup->hide();
}

void Popup::hideAll() {
    // `openPopups` returns a copy, so removing popups from the layer does not disturb the loop.
    for (Popup* popup : openPopups()) {
        if (!(popup->options_ & kKept)) popup->hide();
    }
}

void Popup::hide() {
    // This may drop the last reference to the popup, so no member may be used after it.
    // `adjustDimmedLayer` is static and needs none.
    removeFromParent();
    adjustDimmedLayer();
}

// Only the topmost backdrop shows, so that the screen does not darken further with each popup.
void Popup::adjustDimmedLayer() {
    // The popups come from the bottom up, so the last one with a backdrop wins. With an undimmed
    // popup on top of two dimmed ones, the middle one darkens the screen.
    Popup* topDimmed = nullptr;
    for (Popup* popup : openPopups()) {
        popup->setDimmedLayerVisible(false);
        if (popup->backdrop_) topDimmed = popup;
    }
    if (topDimmed) topDimmed->setDimmedLayerVisible(true);
}

void Popup::setDimmedLayerVisible(bool visible) {
    if (backdrop_) backdrop_->setVisible(visible);
}

void Popup::applyLayout(const std::string& layout, NodeContext* ctx) {
    NodeContext empty;
    if (!ctx) ctx = &empty;
    // Set before the layout is built, and written into the caller's own context if one was passed.
    ctx->putInt("priority", getPriorityForMenu());
    UIManager::sharedManager()->apply(this, layout, ctx);
    // The layout's root has placed the popup, and would drag the backdrop along.
    if (backdrop_) backdrop_->setPosition(convertToNodeSpace({}));
}

void Popup::removeContents() {
    // A copy, since `removeChild` changes the list being walked.
    const std::vector<Ref<Node>> children = getChildren();
    for (Node* child : children) {
        if (child != backdrop_.get()) removeChild(child);
    }
}

void Popup::onBackBtnClick(Node* /*sender*/) {
    if (options_ & kCloseOnBack) hide();
}

void Popup::onCloseClick(Node* /*sender*/) {
    hide();
}

TouchProbe Popup::probeTouch(Vec2 /*location*/) {
    // Claims touches wherever they land, which makes the popup modal.
    return {.claims = true};
}

bool Popup::onTouchBegan(const Touch& /*touch*/) {
    if (options_ & kTouchPassThrough) onTouchPassThrough();
    return true;
}

}  // namespace dugout
