#pragma once

#include "kiv/node/Button.h"

namespace dugout {

// A sprite button. With a highlight look it flashes before it delivers its click, and no touch begins meanwhile.
class HighlightButton : public Button {
public:
    // From image files, or from sprite frames. An empty name gives no look.
    static HighlightButton* button(const std::string& normal, const std::string& selected, const std::string& highlight,
                                   const std::string& disabled, MenuHandler handler);
    static HighlightButton* buttonWithSpriteFrameName(const std::string& normal, const std::string& selected,
                                                      const std::string& highlight, const std::string& disabled,
                                                      MenuHandler handler);
    HighlightButton() : Button({}) {}
    bool init(Node* normal, Node* selected, Node* highlight, Node* disabled, MenuHandler handler);

    Rect getTouchRect() const override { return touchRect_; }
    void setTouchRect(const Rect& rect) { touchRect_ = rect; }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;
    void activate() override;
    void onExit() override;

private:
    void showPressed(bool pressed);
    // Shows the pressed look, a moment after the touch went down.
    void onPressTimer();
    // The two steps of the flash: the pressed look, then the normal look and the click.
    void onTimer();

    Ref<Node> normalSprite_;
    Ref<Node> selectedSprite_;
    Ref<Node> highlightSprite_;
    Ref<Node> disabledSprite_;
    Rect touchRect_;
    int flashState_ = 0;
};

}  // namespace dugout
