#pragma once

#include <string>
#include <vector>

#include "engine/input/Menu.h"
#include "engine/node/LabelTTF.h"

namespace dugout {

// A modal window of the desktop host: a dimmed screen with a panel that has a title, a body and a row of buttons.
// It uses no timers or actions, so it works while the game is paused. `DesktopShell::show` opens it.
//
// Lengths are units of the full-size design, whatever the game's own scale.
class Dialog : public Layer {
public:
    enum class Style { Plain, Primary };

    struct Button {
        std::string id;
        std::string caption;
        Style style = Style::Plain;
        CallFunc action;
    };

    static constexpr Color3 kInk{0x0B, 0x14, 0x24};
    static constexpr Color3 kPanel{0x14, 0x21, 0x3A};
    static constexpr Color3 kRaised{0x1E, 0x30, 0x52};
    static constexpr Color3 kLine{0x33, 0x49, 0x6F};
    static constexpr Color3 kText{0xF2, 0xF5, 0xFA};
    static constexpr Color3 kMuted{0x9D, 0xB0, 0xCC};
    static constexpr Color3 kGold{0xFF, 0xC2, 0x3D};

    // `name` is what tools know the dialog by. The panel is as large as the body needs.
    Dialog(const std::string& name, const std::string& title, Size bodySize);

    // The bottom row. Each button closes the dialog and then acts; Enter presses the primary one.
    void setButtons(const std::vector<Button>& buttons);
    // What Esc does after closing the dialog.
    void setCancelAction(CallFunc action) { cancelAction_ = std::move(action); }
    const CallFunc& getCancelAction() const { return cancelAction_; }

    // These take frames within the body, measured from its top left.
    void addButton(const Button& button, Rect frame);
    Node* addBox(Rect frame, Color3 fill, Color3 outline);
    // Left-aligned, wrapped to the frame's width and hanging from its top.
    LabelTTF* addText(const std::string& text, Rect frame, float fontSize, Color3 color, bool bold = false);
    void addToBody(Node* node, Vec2 topLeft);
    // The same text not yet placed, for a body whose height depends on it. A width of 0 makes it one line.
    static LabelTTF* makeText(const std::string& text, float width, float fontSize, Color3 color, bool bold = false);

    // Touches go to the buttons at `priority - 1` and stop at the dialog.
    void setPriority(int priority);
    void confirm();
    void cancel() { finish(cancelAction_); }

    TouchProbe probeTouch(Vec2 /*location*/) override { return {.claims = true}; }
    bool onTouchBegan(const Touch& /*touch*/) override { return true; }

private:
    void finish(const CallFunc& action);

    Size bodySize_;
    Ref<Node> body_;
    Ref<Menu> menu_;
    Ref<MenuItem> defaultButton_;
    CallFunc cancelAction_;
};

}  // namespace dugout
