#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Protocols.h"

namespace dugout {

// A button. Its menu tracks the touch and tells it what happens. The anchor starts at the centre.
class MenuItem : public Node {
public:
    explicit MenuItem(MenuHandler handler = {});

    void setHandler(MenuHandler handler) { handler_ = std::move(handler); }
    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isSelected() const { return selected_; }

    // The finger is on the item; it has left; it was lifted on it.
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    virtual void activate();

    // Where the item can be touched, in its own space.
    virtual Rect getTouchRect() const { return bounds(); }

protected:
    bool selected_ = false;

private:
    MenuHandler handler_;
    bool enabled_ = true;
};

// Shows one of up to three looks, of which any may be null. It takes the size of the normal one.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, MenuHandler handler = {});
    MenuItemSprite(Node* normal, Node* selected, Node* disabled, MenuHandler handler);

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

private:
    void refresh();

    Ref<Node> normal_;
    Ref<Node> pressed_;
    Ref<Node> disabled_;
};

// A label that grows while it is pressed and greys while it is disabled.
class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label, MenuHandler handler = {});
    MenuItemLabel(Node* label, MenuHandler handler);

    Node* getLabel() const { return label_; }
    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

private:
    void zoomTo(float scale);

    Ref<Node> label_;
    Color3 enabledColor_;
};

// Shows one of its sub-items, and the next one each time it is activated.
class MenuItemToggle : public MenuItem {
public:
    using MenuItem::MenuItem;

    void addSubItem(MenuItem* item) { subItems_.emplace_back(item); }
    const std::vector<Ref<MenuItem>>& getSubItems() const { return subItems_; }
    // -1 until one is chosen.
    int getSelectedIndex() const { return index_; }
    void setSelectedIndex(int index);
    MenuItem* selectedItem() const;

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;
    void activate() override;

private:
    std::vector<Ref<MenuItem>> subItems_;
    int index_ = -1;
};

}  // namespace dugout
