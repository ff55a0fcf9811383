#pragma once

#include "engine/scene/Layer.h"
#include "kiv/node/ClippingScrollNode.h"

namespace dugout {

struct ExtTableHeaderColumn {
    std::string title;
    float width = 0;
    std::string image;  // Shown when there is no title.
};

class ExtTableViewDelegate : public virtual Trackable {
public:
    virtual void onHeaderColumnClick(int column) = 0;
    virtual void onRowClick(int row) = 0;
};

// A fixed header above a scrolling body of rows of one height.
class ExtTableView : public Layer {
public:
    using TextRow = std::vector<std::string>;

    static ExtTableView* node(Size rowSize, int rowsPerScreen, float headerHeight, float paddingTop,
                              float columnStart) {
        return make<ExtTableView>(rowSize, rowsPerScreen, headerHeight, paddingTop, columnStart);
    }
    bool init(Size rowSize, int rowsPerScreen, float headerHeight, float paddingTop, float columnStart);

    // The backgrounds of text rows, which count from 0.
    const std::string& getOddBgFilename() const { return oddBgFilename_; }
    void setOddBgFilename(std::string name) { oddBgFilename_ = std::move(name); }
    const std::string& getEvenBgFilename() const { return evenBgFilename_; }
    void setEvenBgFilename(std::string name) { evenBgFilename_ = std::move(name); }
    ExtTableViewDelegate* getDelegate() const { return delegate_.get(); }
    void setDelegate(ExtTableViewDelegate* delegate) { delegate_ = delegate; }
    // Whether the names of images are those of sprite frames or of files.
    bool getUseSpriteFrame() const { return useSpriteFrame_; }
    void setUseSpriteFrame(bool use) { useSpriteFrame_ = use; }
    Size getBodySize() const { return body_->getContentSize(); }

    void setBackground(const std::string& name);
    // The children of the header are its columns.
    void setHeaderColumns(Node* header);
    void setHeaderColumns(std::vector<ExtTableHeaderColumn> columns);
    // Cells beyond the last column are left out.
    void setRows(const std::vector<TextRow>& rows, bool scrollBar);
    void setRows(const NodeList& rows, bool scrollBar);
    void removeRows() { body_->setScrollChild(nullptr, false); }

    TouchProbe probeTouch(Vec2 location) override;
    bool onTouchBegan(const Touch& touch) override { return probeTouch(touch.location).claims; }
    void onTouchEnded(const Touch& touch) override;

private:
    Rect headerRect() const;
    Node* columnAt(Vec2 location) const;
    Node* makeImage(const std::string& name) const;
    Node* makeTextRow(const TextRow& cells, const std::string& background) const;
    void onBodyClick(Node* row);

    Ref<ClippingScrollNode> body_;
    std::vector<ExtTableHeaderColumn> columns_;
    Weak<ExtTableViewDelegate> delegate_;
    std::string oddBgFilename_;
    std::string evenBgFilename_;
    Size rowSize_;
    float headerHeight_ = 0;
    float columnStart_ = 0;
    bool useSpriteFrame_ = true;
};

}  // namespace dugout
