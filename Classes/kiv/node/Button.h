#pragma once

#include <string>

#include "engine/input/MenuItem.h"
#include "kiv/node/ClickEffect.h"

namespace dugout {

// A free text on a button, by which a handler tells its senders apart.
class StrDataContainer {
public:
    virtual ~StrDataContainer() = default;
    const std::string& getStrData() const { return strData_; }
    void setStrData(std::string data) { strData_ = std::move(data); }

private:
    std::string strData_;
};

// Tells the message bus that the button with this id was clicked.
void publishButtonClick(const std::string& btnId);

// A sprite for one of the looks of a button. Null for an empty name.
Node* lookFromFrame(const std::string& name);
Node* lookFromFile(const std::string& file);

// Gives a kind of menu item a sound, a free text and an id.
template <class Item>
class ButtonOf : public Item, public ClickEffect, public StrDataContainer {
public:
    explicit ButtonOf(MenuHandler handler) : Item(std::move(handler)) {}

    // A button with an id publishes its clicks instead of calling its handler.
    const std::string& getBtnId() const { return btnId_; }
    void setBtnId(std::string btnId) {
        btnId_ = std::move(btnId);
        if (!btnId_.empty()) this->setName(btnId_);
    }

protected:
    // Delivers the click, unless the button is disabled.
    void dispatchEvent() {
        if (btnId_.empty()) {
            // Only the handler: the item's own activate, a toggle's for one, would change its state once more.
            MenuItem::activate();  // NOLINT(bugprone-parent-virtual-call)
        } else if (this->isEnabled()) {
            publishButtonClick(btnId_);
        }
    }

    // Makes `node`, which may be null, the child that takes the place of `look`.
    void replaceLook(Ref<Node>& look, Node* node) {
        if (look) look->removeFromParent();
        look = node;
        this->addChild(node);
    }

    // Adds a sprite, which may be null, at the button's corner.
    Node* addSpriteLook(Node* sprite, int tag) {
        if (!sprite) return nullptr;
        sprite->setAnchorPoint({});
        this->addChild(sprite, 0, tag);
        return sprite;
    }

    static void showLook(Node* look, bool visible) {
        if (look) look->setVisible(visible);
    }

    // The other buttons of this one's kind in its menu.
    template <class Self>
    std::vector<Self*> siblings() const {
        std::vector<Self*> found;
        if (!this->getParent()) return found;
        for (Node* child : this->getParent()->getChildren()) {
            if (auto* sibling = dynamic_cast<Self*>(child); sibling && sibling != this) found.push_back(sibling);
        }
        return found;
    }

private:
    std::string btnId_;
};

using Button = ButtonOf<MenuItem>;

}  // namespace dugout
