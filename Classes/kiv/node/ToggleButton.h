#pragma once

#include "kiv/node/Button.h"

namespace dugout {

// Switches between an off and an on look with each click. It does not take the size of its looks.
class ToggleButton : public Button {
public:
    static ToggleButton* create(Node* offSprite, Node* onSprite, MenuHandler handler);
    explicit ToggleButton(MenuHandler handler = {}) : Button(std::move(handler)) {}
    bool init(Node* offSprite, Node* onSprite);

    bool isOn() const { return on_; }
    // Calls nobody.
    virtual void setOn(bool on);
    void activate() override;

protected:
    void showLooks(bool on);

    Ref<Node> offNode_;
    Ref<Node> onNode_;

private:
    bool on_ = false;
};

// A toggle button whose looks are any nodes, and which cannot be switched on while it is disabled.
class ExtToggleButton : public ToggleButton {
public:
    static ExtToggleButton* create(MenuHandler handler) { return construct<ExtToggleButton>(std::move(handler)); }
    using ToggleButton::ToggleButton;

    void setOffNode(Node* node);
    void setOnNode(Node* node);
    void setOn(bool on) override { ToggleButton::setOn(on && isEnabled()); }
    void activate() override;
};

// Steps through its sub-items, with a sound.
class ExtMenuItemToggle : public ButtonOf<MenuItemToggle> {
public:
    static ExtMenuItemToggle* create(MenuHandler handler) { return construct<ExtMenuItemToggle>(std::move(handler)); }
    using ButtonOf::ButtonOf;

    void activate() override;
};

}  // namespace dugout
