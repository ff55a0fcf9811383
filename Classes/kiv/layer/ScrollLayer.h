#pragma once

#include "kiv/layer/DragLayer.h"

namespace dugout {

class ScrollLayer;

class ScrollLayerDelegate : public virtual Trackable {
public:
    virtual void scrollLayerScrollingStarted(ScrollLayer* /*layer*/) {}
    virtual void scrollLayerScrolledToPageNumber(ScrollLayer* /*layer*/, int /*page*/) {}
};

// Pages side by side, each as wide as the layer. The layer itself moves under the finger and snaps to a page.
class ScrollLayer : public DragLayer {
public:
    static ScrollLayer* layer() { return construct<ScrollLayer>(); }
    // The handler gets the page that was tapped.
    static ScrollLayer* layerWithTouch(MenuHandler handler);
    ScrollLayer();
    bool initWithTouch(MenuHandler handler);

    ScrollLayerDelegate* getDelegate() const { return delegate_.get(); }
    void setDelegate(ScrollLayerDelegate* delegate) { delegate_ = delegate; }
    float getMinimumTouchLengthToChangePage() const { return changePageLength_; }
    void setMinimumTouchLengthToChangePage(float length) { changePageLength_ = length; }
    // How far a drag across the whole window pulls the layer past its first or last page.
    float getMarginOffset() const { return marginOffset_; }
    void setMarginOffset(float offset) { marginOffset_ = offset; }

    void addPage(Node* page);
    void updatePages();
    void removeAll();
    const std::vector<Ref<Node>>& getPages() const { return pages_; }
    int getTotalScreens() const { return static_cast<int>(pages_.size()); }
    int getCurrentScreen() const { return currentScreen_; }
    int pageNumberForPosition(Vec2 position) const;
    Vec2 positionForPageWithNumber(int page) const;

    // Slides there, then tells the delegate.
    void moveToPage(int page);
    // Jumps there in silence.
    void selectPage(int page);

    TouchProbe probeTouch(Vec2 location) override;

private:
    float dragCoordinate(Vec2 location) const override { return location.x; }
    void onDragStarted(float x) override;
    void onDragMoved(float x) override;
    void onDragEnded(float x) override;
    void onTapped(Vec2 location) override;
    void onTouchLost() override { selectPage(currentScreen_); }

    bool hasPage(int page) const { return page >= 0 && page < getTotalScreens(); }
    Node* tappedPage(Vec2 location) const;
    void moveToPageEnded();

    std::vector<Ref<Node>> pages_;
    Weak<ScrollLayerDelegate> delegate_;
    MenuHandler handler_;
    float changePageLength_ = 100;
    float marginOffset_;
    float touchStartX_ = 0;
    int currentScreen_ = 0;
};

}  // namespace dugout
