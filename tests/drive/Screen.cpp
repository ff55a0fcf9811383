/*
 * Takes a snapshot of what the running scene and the overlay show, for finding touch points,
 * checking layout and writing reports. The constructor walks both trees, collecting texts, images
 * and reachable nodes with their clipped boxes, and then gives each button the texts inside it.
 * Member queries work on these lists, while the static functions read the live trees. The lists
 * hold plain node pointers that later queries follow, so a Screen must not be used once its nodes
 * may be gone; take a new one after each change.
 */
#include "tests/drive/Screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include <fmt/format.h>

#include "AppContext.h"
#include "engine/file/JSONNode.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Protocols.h"
#include "kiv/node/Ticker.h"
#include "kiv/popup/Popup.h"
#include "kiv/scene/KivScene.h"
#include "kiv/util/TypeName.h"

namespace dugout::drive {
namespace {

Director* director() {
    return Director::sharedDirector();
}

// Cuts up to the first dot: "a.b" gives "b" and "a.b.c" gives "b.c". Without a dot npos + 1 wraps
// to 0 and the whole name stays.
std::string bareName(const std::string& name) {
    return name.substr(name.find('.') + 1);
}

// A node counts as within itself. The climb ends at null when the ancestor is never met.
bool isWithin(const Node* node, const Node* ancestor) {
    while (node && node != ancestor) node = node->getParent();
    return node != nullptr;
}

// Depth first, with a node's own name before its children's; visibility plays no part.
std::string firstNameIn(const Node* node) {
    if (!node->getName().empty()) return bareName(node->getName());
    for (const Ref<Node>& child : node->getChildren()) {
        if (std::string name = firstNameIn(child); !name.empty()) return name;
    }
    return {};
}

// Looks at the node itself, then below it, then up through its parents. The result is empty when
// none of them has a name.
std::string idOf(const Node* node) {
    if (!node->getName().empty()) return bareName(node->getName());
    if (std::string inner = firstNameIn(node); !inner.empty()) return inner;
    while (node->getParent() && node->getName().empty()) node = node->getParent();
    return bareName(node->getName());
}

bool showsWithin(const Node* node, const std::string& bare) {
    if (!node || !node->isVisible()) return false;
    // The suffix test is a quick filter that avoids building a string for every node. Alone it
    // would let "xrow" pass for "row", hence the full comparison.
    if (node->getName().ends_with(bare) && bareName(node->getName()) == bare) return true;
    return std::any_of(node->getChildren().begin(), node->getChildren().end(),
                       [&](const Ref<Node>& child) { return showsWithin(child, bare); });
}

// Matches as showsWithin does but goes on below a match, so nested nodes of one name each give a
// box. The boxes are not clipped.
void findWithin(const Node* node, const std::string& bare, std::vector<Rect>& boxes) {
    if (!node || !node->isVisible()) return;
    if (node->getName().ends_with(bare) && bareName(node->getName()) == bare) boxes.push_back(node->worldBounds());
    for (const Ref<Node>& child : node->getChildren()) findWithin(child, bare, boxes);
}

// The view, bar, popup or dialog that a node is part of.
const Node* surfaceOf(const Node* node) {
    // The climb stops below the popup layer or below the root. With root, view, panel and label
    // nested in that order, a label gives the view; a button in a popup gives the popup.
    const Node* popups = Popup::getPopupLayer();
    while (node->getParent() && node->getParent()->getParent() && node->getParent() != popups) node = node->getParent();
    return node;
}

// In window pixels from the top left: x, y, width and height.
std::array<long, 4> windowBox(const Rect& box) {
    const Viewport& viewport = director()->viewport();
    // World y grows upwards and window y downwards, so the top left corner is made from maxY.
    const Vec2 topLeft = viewport.worldToWindow({box.x, box.maxY()});
    const Size size = box.size() * viewport.pixelsPerPoint();
    return {std::lround(topLeft.x), std::lround(topLeft.y), std::lround(size.width), std::lround(size.height)};
}

std::string boxFields(const Rect& box) {
    const auto [x, y, width, height] = windowBox(box);
    return fmt::format(R"("x":{},"y":{},"w":{},"h":{})", x, y, width, height);
}

std::string colorOf(const ColorProtocol& node) {
    const Color3 color = node.getColor();
    // Red, green, blue and opacity as two hex digits each: 255, 128, 0 at opacity 255 gives
    // #ff8000ff.
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, node.getOpacity());
}

// The part of the atlas or file that a sprite shows, or a layer's colour, with its opacity; empty for anything else.
std::string imageOf(const Node* node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(node); sprite && sprite->displayFrame()) {
        const SpriteFrame& frame = *sprite->displayFrame();
        const Texture* texture = frame.getTexture();
        const Rect part = frame.getRect();
        // Only the file's name is kept, so the folder that a texture was loaded from does not
        // alter the reading.
        return fmt::format("{}@{},{},{},{} {}",
                           texture ? std::filesystem::path(texture->getPath()).filename().string() : "", part.x, part.y,
                           part.width, part.height, colorOf(*sprite));
    }
    if (const auto* layer = dynamic_cast<const LayerColor*>(node)) return "layer " + colorOf(*layer);
    return {};
}

bool isInTicker(const Node* node) {
    // Asks the node and then each ancestor, so a label at any depth in a Ticker counts; the null
    // above the root ends the search.
    return node && (dynamic_cast<const Ticker*>(node) || isInTicker(node->getParent()));
}

}  // namespace

Screen::Screen() {
    const Rect window{0, 0, winSize().width, winSize().height};
    if (Node* scene = director()->getRunningScene()) collect(scene, window);
    if (Node* overlay = director()->getOverlay()) collect(overlay, window);
    // This waits for both walks, because a button is collected before the texts of its children.
    // Several texts join with a blank, "Buy" and "5" to "Buy 5", and a text inside nested buttons
    // goes to each of them.
    for (Button& button : buttons_) {
        for (const Text& text : texts_) {
            if (!isWithin(text.node, button.node)) continue;
            button.text += (button.text.empty() ? "" : " ") + text.text;
        }
    }
}

void Screen::collect(Node* node, Rect clip) {
    if (!node->isVisible()) return;
    // The clip is passed by value, so narrowing it here affects this node and its descendants but
    // not its siblings.
    if (const auto own = node->clipRect()) clip = clip.intersection(*own);

    if (const Rect box = node->worldBounds().intersection(clip); !box.empty()) {
        const auto* label = dynamic_cast<const LabelProtocol*>(node);
        const auto* colored = dynamic_cast<const ColorProtocol*>(node);
        // A fully transparent label gives no text, yet it may still become a button below.
        if (label && !(colored && colored->getOpacity() == 0)) addText({node, label->getString(), box});
        if (std::string what = imageOf(node); !what.empty()) images_.push_back({std::move(what), box});
        addIfReachable(node, box);
    }
    // Children are visited even when the node's own box is empty or clipped away, since they may
    // lie outside it.
    for (const Ref<Node>& child : node->getChildren()) collect(child, clip);
}

void Screen::addText(Text text) {
    // Layouts hold room with wide blanks, and a pressed look lies over the normal one and repeats its label.
    const bool blank = text.text.find_first_not_of(" \u3000") == std::string::npos;
    // Only the text collected last is compared, and the boxes must overlap, so equal labels in
    // different places are all kept.
    const bool repeated =
        !texts_.empty() && texts_.back().text == text.text && !texts_.back().box.intersection(text.box).empty();
    if (!blank && !repeated) texts_.push_back(std::move(text));
}

void Screen::addIfReachable(Node* node, const Rect& box) {
    // Only touch handlers, their children and their children's contents are ever a target.
    const Node* handler = node;
    // Checks the node, its parent and its grandparent, then gives up.
    for (int up = 0; up < 2 && handler && !dynamic_cast<const TouchDelegate*>(handler); ++up)
        handler = handler->getParent();
    if (!dynamic_cast<const TouchDelegate*>(handler)) return;

    // A row's middle may be taken by a button on it.
    for (const Vec2 at : {Vec2{0.5f, 0.5f}, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}}) {
        // For a box at 0,0 of 100 by 40 the points tried are 50,20, then 20,20, 80,20, 50,8 and
        // 50,32. The first whose targets include the node becomes its touch point; a node reached
        // at none of them is not listed.
        const Vec2 point{box.x + box.width * at.x, box.y + box.height * at.y};
        const NodeList targets = director()->touches().probe(point);
        if (std::find(targets.begin(), targets.end(), node) == targets.end()) continue;
        buttons_.push_back({node, idOf(node), {}, box, point});
        return;
    }
}

bool Screen::showsText(const std::string& part) const {
    return std::any_of(texts_.begin(), texts_.end(),
                       [&](const Text& text) { return text.text.find(part) != std::string::npos; });
}

bool Screen::showsNode(const std::string& name) {
    // Only the part after the first dot is compared, so a caller may give the name with or without
    // its prefix.
    const std::string bare = bareName(name);
    return showsWithin(director()->getRunningScene(), bare) || showsWithin(director()->getOverlay(), bare);
}

std::vector<Rect> Screen::boxesOfNode(const std::string& name) {
    std::vector<Rect> boxes;
    findWithin(director()->getRunningScene(), bareName(name), boxes);
    findWithin(director()->getOverlay(), bareName(name), boxes);
    return boxes;
}

std::vector<std::string> Screen::flaws() const {
    constexpr float kFinger = 43.5f;
    // A label's box has room above and below its letters.
    const auto ink = [](Rect box) { return Rect{box.x + 1, box.y + box.height / 5, box.width - 2, box.height * 0.6f}; };
    std::vector<std::string> flaws;
    for (auto text = texts_.begin(); text != texts_.end(); ++text) {
        const Rect whole = text->node->worldBounds();
        // Two units of slack absorb rounding: a label 100 wide is reported when 97 are visible but
        // not when 98 are.
        if (text->box.width < whole.width - 2 && !isInTicker(text->node)) flaws.push_back("cut off: " + text->text);
        // A text wider than the box it was laid out in runs past it, over the edge of its tile or into its neighbour.
        if (const Node* box = text->node->getParent(); box && box->getWidth() > 0 && !isInTicker(text->node)) {
            const Rect room = box->worldBounds();
            if (whole.x < room.x - 2 || whole.maxX() > room.maxX() + 2) flaws.push_back("runs out: " + text->text);
        }
        // Looking only at earlier texts reports each pair once. Texts on different surfaces are
        // left out, as a popup may well cover the view. The ink is the middle three fifths of the
        // height, so a box 50 high at y 0 counts from 10 to 40, and another at y 31 does not touch
        // it.
        for (auto other = texts_.begin(); other != text; ++other) {
            if (other->text != text->text && surfaceOf(other->node) == surfaceOf(text->node) &&
                !ink(other->box).intersection(ink(text->box)).empty()) {
                flaws.push_back(fmt::format("overlap: {} | {}", other->text, text->text));
            }
        }
    }
    for (const Button& button : buttons_) {
        // The unclipped bounds are measured, so a button scrolled partly out of sight is not taken
        // for a small one.
        const Rect box = button.node->worldBounds();
        if (std::min(box.width, box.height) < kFinger * AppContext::sharedContext()->getUIScale()) {
            flaws.push_back("small: " + button.id);
        }
    }
    return flaws;
}

std::vector<Vec2> Screen::pointsOfId(const std::string& id) const {
    std::vector<Vec2> points;
    // Ids need not be unique: rows of a list can share one, and each gives its point in the order
    // collected.
    for (const Button& button : buttons_) {
        if (button.id == id) points.push_back(button.point);
    }
    return points;
}

std::vector<Vec2> Screen::pointsOfText(const std::string& wanted) const {
    std::vector<Vec2> whole;
    std::vector<Vec2> partial;
    for (const Text& text : texts_) {
        if (text.text.find(wanted) == std::string::npos) continue;
        const NodeList targets = director()->touches().probe(text.box.center());
        // A text counts only if the last target at its centre lies on the same surface; otherwise
        // a touch there would go to something else, such as a popup over it.
        if (targets.empty() || surfaceOf(targets.back()) != surfaceOf(text.node)) continue;
        (text.text == wanted ? whole : partial).push_back(text.box.center());
    }
    // Parts count only when no text matches whole: "Buy" finds "Buy" alone even if "Buy all" is
    // shown too.
    return whole.empty() ? partial : whole;
}

std::string Screen::viewName() {
    const KivScene* scene = KivScene::running();
    const Node* view = scene ? scene->getCurrentView() : nullptr;
    return view ? bareName(view->getName()) : "";
}

std::vector<std::string> Screen::popupNames() {
    std::vector<std::string> names;
    // Only direct children of the two layers count as popups, and the fixed order puts the
    // overlay's last.
    for (const Node* layer : {Popup::getPopupLayer(), director()->getOverlay()}) {
        if (!layer) continue;
        for (const Ref<Node>& popup : layer->getChildren()) {
            const std::string name = firstNameIn(popup);
            // Applied to the dereferenced node, typeid gives its actual class, so a nameless popup
            // is still told apart by type.
            names.push_back(name.empty() ? typeName(typeid(*popup)) : name);
        }
    }
    return names;
}

bool Screen::isBusy() {
    const Node* scene = director()->getRunningScene();
    const Node* indicator = scene ? scene->getChildByTag(KivScene::kBusyIndicatorTag) : nullptr;
    return indicator && indicator->isVisible();
}

std::string Screen::dump() const {
    std::vector<std::string> popups;
    for (const std::string& name : popupNames()) popups.push_back(JSONNode::quote(name));
    std::vector<std::string> texts;
    for (const Text& text : texts_) {
        // Doubled braces are literal ones in a format string. The fields from boxFields come
        // without braces, so they fit in after the others.
        texts.push_back(fmt::format(R"({{"text":{},{}}})", JSONNode::quote(text.text), boxFields(text.box)));
    }
    std::vector<std::string> buttons;
    for (const Button& button : buttons_) {
        buttons.push_back(fmt::format(R"({{"id":{},"text":{},{}}})", JSONNode::quote(button.id),
                                      JSONNode::quote(button.text), boxFields(button.box)));
    }
    return fmt::format(R"({{"view":{},"popups":[{}],"busy":{},"texts":[{}],"buttons":[{}]}})",
                       JSONNode::quote(viewName()), fmt::join(popups, ","), isBusy(), fmt::join(texts, ","),
                       fmt::join(buttons, ","));
}

// Seen digests this text, so a change to its format, order or rounding makes every approved screen
// differ until it is approved again.
std::string Screen::reading() const {
    std::string lines = "view " + viewName() + "\n";
    for (const std::string& name : popupNames()) lines += "popup " + name + "\n";
    for (const Text& text : texts_) {
        const auto* colored = dynamic_cast<const ColorProtocol*>(text.node);
        lines += fmt::format("text {} {} {}\n", JSONNode::quote(text.text), fmt::join(windowBox(text.box), " "),
                             colored ? colorOf(*colored) : "");
    }
    // A button's line has its clipped box but not its touch point, so a point that moves within
    // the same box leaves the reading as it was.
    for (const Button& button : buttons_) {
        lines += fmt::format("button {} {} {}\n", button.id, JSONNode::quote(button.text),
                             fmt::join(windowBox(button.box), " "));
    }
    // Images appear here and not in dump, which lets a changed sprite, tint or opacity show up
    // although the texts and buttons are the same.
    for (const Image& image : images_)
        lines += fmt::format("image {} {}\n", image.what, fmt::join(windowBox(image.box), " "));
    return lines;
}

}  // namespace dugout::drive
