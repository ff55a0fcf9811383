/*
 * Draws a modal panel over a dimmed screen and runs its buttons. The constructor sizes the panel
 * around the body that the caller asks for; content and buttons are then placed in coordinates
 * that run down from the body's top left and are flipped to the engine's upward y. Each button
 * leads to finish, which closes the dialog and then runs the button's action. Confirming activates
 * the last primary button added.
 */
#include "shell/desktop/Dialog.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/node/LayerColor.h"
#include "engine/render/Primitives.h"

namespace dugout {
namespace {

constexpr const char* kRegularFace = "fonts/NanumGothic.ttf";
constexpr const char* kBoldFace = "fonts/NanumGothicBold.ttf";

constexpr Size kFullDesign{960, 640};
constexpr float kMargin = 28;
constexpr float kTitleHeight = 72;
constexpr float kGap = 20;
constexpr float kButtonHeight = 56;
constexpr float kButtonMaxWidth = 280;
constexpr float kRadius = 12;

constexpr Color4 kDim{4, 8, 16, 190};
constexpr Color3 kPanelEdge{0x4A, 0x66, 0x96};
constexpr Color3 kGoldPressed{0xD9, 0x9A, 0x1A};
constexpr Color3 kOnGold{0x2B, 0x1D, 0x00};

// A filled box with rounded corners, whose outline is computed once for its size on construction.
// A later change of the content size does not reshape it.
class RoundedBox : public Node {
public:
    RoundedBox(Size size, Color3 fill, Color3 outline)
        : fill_{fill.r, fill.g, fill.b}, outline_{outline.r, outline.g, outline.b} {
        constexpr int kArcSteps = 6;
        Node::setContentSize(size);
        // Limited to half of each side so that the arcs cannot overlap: a box of 10 by 10 gets
        // radius 5 and becomes a circle.
        const float r = std::min({kRadius, size.width / 2, size.height / 2});
        const std::array<Vec2, 4> centers{
            {{size.width - r, size.height - r}, {r, size.height - r}, {r, r}, {size.width - r, r}}};
        // The centers follow the quadrants counterclockwise from the top right, seven points each.
        // Corner 0 ends at 90 degrees and corner 1 starts there around another center, so the top
        // edge is the straight line between these two points.
        for (int corner = 0; corner < 4; ++corner) {
            for (int step = 0; step <= kArcSteps; ++step) {
                const float angle =
                    static_cast<float>(corner * kArcSteps + step) / kArcSteps * std::numbers::pi_v<float> / 2;
                edge_.push_back(centers[corner] + Vec2{std::cos(angle), std::sin(angle)} * r);
            }
        }
    }

    void draw() override {
        drawSolidPolygon(edge_, fill_);
        drawPolyline(edge_, true, 1.5f, outline_);
    }

private:
    Color4 fill_;
    Color4 outline_;
    std::vector<Vec2> edge_;
};

// Centers a single line and only ever shrinks it. In a parent 280 wide the room is 260, so a label
// 325 wide is scaled by 0.8. The parent needs its size beforehand.
void addCaption(Node* parent, const std::string& text, float fontSize, Color3 color, Vec2 center) {
    LabelTTF* label = LabelTTF::create(text, kBoldFace, fontSize);
    label->setColor(color);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(center);
    const float room = parent->getWidth() - kGap;
    if (label->getWidth() > room) label->setScale(room / label->getWidth());
    parent->addChild(label);
}

void addBar(Node* parent, Rect rect, Color3 color) {
    Node* bar = LayerColor::create({color.r, color.g, color.b}, rect.width, rect.height);
    bar->setPosition(rect.origin());
    parent->addChild(bar);
}

}  // namespace

Dialog::Dialog(const std::string& name, const std::string& title, Size bodySize)
    : bodySize_(bodySize), body_(Node::create()), menu_(Menu::create()) {
    setName(name);
    setTouchEnabled(true);
    Node::addChild(LayerColor::create(kDim));

    // Heights add up from the bottom: the body starts at 28 + 56 + 20 = 104. A body of 600 by 300
    // puts the title at 424 and makes the panel 656 by 496.
    const float bodyBottom = kMargin + kButtonHeight + kGap;
    const float titleBottom = bodyBottom + bodySize.height + kGap;
    const Size size{bodySize.width + 2 * kMargin, titleBottom + kTitleHeight};
    Node* panel = construct<RoundedBox>(size, kPanel, kPanelEdge);
    panel->setAnchorPoint({0.5f, 0.5f});
    panel->setPosition(getContentSize().center());
    // Scales the 960 by 640 design to the dialog's size, so half that size gives 0.5. A body wider
    // than 904 or higher than 444 exceeds the design and shrinks the panel further.
    panel->setScale(std::min(getWidth() / std::max(kFullDesign.width, size.width),
                             getHeight() / std::max(kFullDesign.height, size.height)));
    Node::addChild(panel);

    addCaption(panel, title, 26, kText, {size.width / 2, titleBottom + kTitleHeight / 2});
    addBar(panel, {kMargin, titleBottom, bodySize.width, 1}, kLine);
    addBar(panel, {size.width / 2 - 32, titleBottom - 1, 64, 3}, kGold);

    body_->setPosition({kMargin, bodyBottom});
    panel->addChild(body_);
    menu_->setPosition({0, 0});
    // Order 1 keeps the buttons above content that is added to the body later.
    body_->addChild(menu_, 1);
}

void Dialog::setButtons(const std::vector<Button>& buttons) {
    const auto count = static_cast<float>(buttons.size());
    const float gaps = (count - 1) * kGap;
    // Two buttons in a body 600 wide could take 290 each but stop at 280, starting at x 10 and
    // 310. At 400 wide they get 190 each and fill the row.
    const float width = std::min(kButtonMaxWidth, (bodySize_.width - gaps) / count);
    float x = (bodySize_.width - count * width - gaps) / 2;
    for (const Button& button : buttons) {
        addButton(button, {x, bodySize_.height + kGap, width, kButtonHeight});
        x += width + kGap;
    }
}

void Dialog::addButton(const Button& button, Rect frame) {
    const bool primary = button.style == Style::Primary;
    const Size size = frame.size();
    MenuItem* item =
        MenuItemSprite::create(construct<RoundedBox>(size, primary ? kGold : kRaised, primary ? kGold : kPanelEdge),
                               construct<RoundedBox>(size, primary ? kGoldPressed : kLine, primary ? kGold : kMuted),
                               nullptr, {this, [this, action = button.action] { finish(action); }});
    item->setName(button.id);
    // The frame lies below the body, so y turns negative: the center is at -(20 + 28) = -48, which
    // is 56 above the panel's bottom and leaves the margin of 28 free.
    item->setPosition({frame.center().x, bodySize_.height - frame.center().y});
    addCaption(item, button.caption, 21, primary ? kOnGold : kText, size.center());
    menu_->addChild(item);
    if (primary) defaultButton_ = item;
}

Node* Dialog::addBox(Rect frame, Color3 fill, Color3 outline) {
    Node* box = construct<RoundedBox>(frame.size(), fill, outline);
    addToBody(box, frame.origin());
    return box;
}

LabelTTF* Dialog::makeText(const std::string& text, float width, float fontSize, Color3 color, bool bold) {
    LabelTTF* label =
        LabelTTF::create(text, bold ? kBoldFace : kRegularFace, fontSize, {width, 0}, TextAlignment::Left);
    label->setColor(color);
    return label;
}

// Uses only the frame's origin and width. The text wraps at that width and grows downward,
// whatever the frame's height.
LabelTTF* Dialog::addText(const std::string& text, Rect frame, float fontSize, Color3 color, bool bold) {
    LabelTTF* label = makeText(text, frame.width, fontSize, color, bold);
    addToBody(label, frame.origin());
    return label;
}

// Replaces the node's anchor with its top left corner. In a body 300 high, a top of 40 becomes y
// 260.
void Dialog::addToBody(Node* node, Vec2 topLeft) {
    node->setAnchorPoint({0, 1});
    node->setPosition({topLeft.x, bodySize_.height - topLeft.y});
    body_->addChild(node);
}

void Dialog::setPriority(int priority) {
    setTouchPriority(priority);
    // One lower than the dialog, so the buttons get a touch before the dialog itself does. Whoever
    // stacks dialogs must leave both numbers free.
    menu_->setTouchPriority(priority - 1);
}

void Dialog::confirm() {
    if (defaultButton_) defaultButton_->activate();
}

void Dialog::finish(const CallFunc& action) {
    // Without a parent the dialog is already closed, so a second press does not run an action
    // again.
    if (!getParent()) return;
    // Closing comes first, so that a dialog opened by the action is not stacked on this one.
    removeFromParent();
    action();
}

}  // namespace dugout
