/*
 * Reads typed values from the attributes of one layout element and applies the common ones to a
 * node. Each reader fetches the raw text, lets isKey decide whether it names a context value, and
 * otherwise parses it as a literal. Texts also pass through substitute, and rectangles and colors
 * are built on getString. For a node, setDefaultAttributes sets the size first, then the anchor,
 * then the position that depends on both. noContext gives a reader for attributes that must not be
 * keys.
 */
#include "kiv/ui/NodeFactoryUtils.h"

#include <array>
#include <optional>

#include <fmt/format.h>

#include "AppContext.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "kiv/util/Fonts.h"
#include "kiv/util/KivUtils.h"

namespace dugout {

namespace {

constexpr size_t kNone = std::string_view::npos;

// "key", "flag?a" or "flag?a:b".
std::string evaluate(std::string_view expression, const NodeContext& ctx) {
    // With "vip?gold:plain", a true `vip` gives "gold" and a false one "plain". With "vip?gold",
    // false gives the empty text. The choices are literal text, not keys.
    size_t question = expression.find('?');
    if (question == kNone) return ctx.getStr(expression);
    std::string_view choices = expression.substr(question + 1);
    size_t colon = choices.find(':');
    if (ctx.getBool(expression.substr(0, question))) return std::string(choices.substr(0, colon));
    return colon == kNone ? "" : std::string(choices.substr(colon + 1));
}

std::string substitute(std::string text, const NodeContext& ctx) {
    // What is inserted is scanned again, and a player can type a text that names its own key.
    constexpr int kMaxSubstitutions = 64;
    // A text that contains its own key twice would grow with every round, so length is limited as
    // well as count. The check comes before each replacement, so the last one may still exceed it.
    // What is left over stays as written.
    constexpr size_t kMaxLength = 16384;
    for (int count = 0; count < kMaxSubstitutions && text.size() <= kMaxLength; ++count) {
        size_t open = text.find("${");
        size_t close = text.find('}', open);
        // If there is no "${", the search for '}' starts at npos and finds nothing either, so one
        // test covers both cases.
        if (close == kNone) break;
        // In "Hi ${name}!" open is 3 and close is 9: the key is the 4 characters from 5, and 7
        // characters are replaced.
        text.replace(open, close + 1 - open, evaluate(std::string_view(text).substr(open + 2, close - open - 2), ctx));
    }
    return text;
}

// The N parts of "(a,b,...)".
template <size_t N>
std::optional<std::array<std::string_view, N>> parts(std::string_view text) {
    // The parts are views into `text`, so callers keep the string in a local variable while using
    // them. "(10,20,30)" gives "10", "20" and "30" for N = 3. Too few parts or a missing bracket
    // give nullopt; surplus commas stay in the last part.
    std::array<std::string_view, N> result;
    size_t delimiter = text.find('(');
    for (size_t i = 0; i < N && delimiter != kNone; ++i) {
        size_t start = delimiter + 1;
        delimiter = text.find(i + 1 < N ? ',' : ')', start);
        result[i] = text.substr(start, delimiter - start);
    }
    return delimiter == kNone ? std::nullopt : std::optional(result);
}

uint8_t toByte(std::string_view text) {
    // The cast wraps rather than clamps: 300 becomes 44.
    return static_cast<uint8_t>(KivUtils::leadingInteger(text));
}

// How far a box lies from its parent's left or top edge, with `room` to spare along that axis.
float offset(const NodeFactoryUtils& attributes, const char* name, const char* middle, const char* end, float room) {
    const std::string* value = attributes.getAttribute(name);
    // Only a value that starts with '#' is an alignment; anything else is a length.
    if (!value || !value->starts_with('#')) return attributes.getLength(name);
    if (*value == middle) return room / 2;
    if (*value == end) return room;
    attributes.report(fmt::format("{} has no alignment {}", name, *value));
    return 0;
}

}  // namespace

NodeFactoryUtils NodeFactoryUtils::noContext() const {
    NodeFactoryUtils reader(element, nullptr);
    reader.keysAreMistakes_ = true;
    return reader;
}

void NodeFactoryUtils::report(std::string_view mistake) const {
    Diagnostics::report(fmt::format("{}:{}: <{}>: {}", element.file, element.line, element.tag, mistake));
}

// True only when there is a context, so callers may use ctx without a check after it. Without one,
// the text with its '$' is treated as a literal.
bool NodeFactoryUtils::isKey(std::string_view name, const std::string& value) const {
    if (!value.starts_with('$')) return false;
    if (keysAreMistakes_) report(fmt::format("{} does not resolve {}", name, value));
    return ctx != nullptr;
}

std::string NodeFactoryUtils::getString(std::string_view name) const {
    const std::string* value = getAttribute(name);
    if (!value) return {};
    std::string text = *value;
    // "${" opens a substitution, not a key, and is left to substitute. A text found under a key is
    // substituted too, so a `title` of "Lv ${level}" gets its level filled in.
    if (isKey(name, text) && !text.starts_with("${")) {
        text = ctx->getStr(value->substr(1));
    } else if (text == "@location") {
        text = AppContext::sharedContext()->getLocation();
    }
    return ctx ? substitute(std::move(text), *ctx) : text;
}

template <class T>
T NodeFactoryUtils::getInteger(std::string_view name, T fallback,
                               T (NodeContext::*get)(std::string_view, T) const) const {
    constexpr std::string_view kRand = "#rand(";
    const std::string* value = getAttribute(name);
    if (!value) return fallback;
    // A key missing from the context gives 0, not `fallback`, which stands for an absent attribute
    // or an unusable '#' value.
    if (isKey(name, *value)) return (ctx->*get)(value->substr(1), 0);
    if (!value->starts_with('#')) return static_cast<T>(KivUtils::leadingInteger(*value));
    bool isRand = value->starts_with(kRand) && value->find(')') != kNone;
    int64_t count = isRand ? KivUtils::leadingInteger(value->substr(kRand.size())) : 0;
    // "#rand(6)" takes the remainder by 6. A count of 0 or less, or a missing bracket, gives the
    // fallback, which also avoids dividing by zero.
    return count > 0 ? static_cast<T>(Random::next() % count) : fallback;
}

int NodeFactoryUtils::getInt(std::string_view name, int fallback) const {
    return getInteger(name, fallback, &NodeContext::getInt);
}

int64_t NodeFactoryUtils::getLong(std::string_view name, int64_t fallback) const {
    return getInteger(name, fallback, &NodeContext::getLong);
}

float NodeFactoryUtils::getFloat(std::string_view name, float fallback) const {
    const std::string* value = getAttribute(name);
    if (!value) return fallback;
    if (isKey(name, *value)) return ctx->getFloat(value->substr(1));
    // '@' reads the shared context, so it works without a context of one's own.
    if (value->starts_with('@')) return NodeContext::sharedContext()->getFloat(value->substr(1));
    return KivUtils::leadingFloat(*value);
}

bool NodeFactoryUtils::getBool(std::string_view name, bool fallback) const {
    const std::string* value = getAttribute(name);
    if (!value) return fallback;
    // Only the exact text "true" counts; "1" and "True" are false.
    return isKey(name, *value) ? ctx->getBool(value->substr(1)) : *value == "true";
}

float NodeFactoryUtils::getLength(std::string_view name, float fallback) const {
    // The fallback is converted as well, so callers give it in the same units as the layout.
    return toPoints(getFloat(name, fallback));
}

Size NodeFactoryUtils::getSize(std::string_view width, std::string_view height) const {
    return {getLength(width), getLength(height)};
}

float NodeFactoryUtils::getDuration(std::string_view name, float fallback) const {
    float speed = AppContext::sharedContext()->getAniSpeed();
    // At speed 2 a duration of 3 becomes 1.5. A speed of 0 or less counts as 1.
    return getFloat(name, fallback) / (speed > 0 ? speed : 1);
}

// Gives the key's name without looking it up. The result is empty when the attribute is absent, is
// no key or has no context, so a name that is not empty means ctx can be used.
std::string NodeFactoryUtils::getPtrString(std::string_view name) const {
    const std::string* value = getAttribute(name);
    return value && isKey(name, *value) ? value->substr(1) : "";
}

MenuHandler NodeFactoryUtils::getHandler(std::string_view name) const {
    std::string key = getPtrString(name);
    return key.empty() ? MenuHandler() : ctx->getHandler(key);
}

CallFunc NodeFactoryUtils::getCallFunc(std::string_view name) const {
    std::string key = getPtrString(name);
    return key.empty() ? CallFunc() : ctx->getCallFunc(key);
}

Rect NodeFactoryUtils::getRect(std::string_view name, bool scaled) const {
    std::string text = getString(name);
    auto values = parts<4>(text);
    if (!values) return {};
    auto at = [&](size_t index) { return KivUtils::leadingFloat((*values)[index]) * (scaled ? toPoints(1) : 1); };
    return {at(0), at(1), at(2), at(3)};
}

Color3 NodeFactoryUtils::getColor(std::string_view name) const {
    std::string text = getString(name);
    auto values = parts<3>(text);
    // White stands for an absent color as well as a malformed one.
    if (!values) return kWhite;
    auto [r, g, b] = *values;
    return {toByte(r), toByte(g), toByte(b)};
}

Color4 NodeFactoryUtils::getColor4B(std::string_view name) const {
    std::string text = getString(name);
    auto values = parts<4>(text);
    if (!values) return {};
    auto [r, g, b, a] = *values;
    return {toByte(r), toByte(g), toByte(b), toByte(a)};
}

uint8_t NodeFactoryUtils::getOpacity(std::string_view name, int fallback) const {
    // Values outside 0 to 255 wrap, so 256 becomes 0.
    return static_cast<uint8_t>(getInt(name, fallback));
}

BlendFunc NodeFactoryUtils::getBlendFunc(std::string_view name, BlendFunc fallback) const {
    std::string mode = getString(name);
    if (mode == "screen") return {BlendFactor::OneMinusDstColor, BlendFactor::One};
    if (mode == "dodge") return {BlendFactor::One, BlendFactor::One};
    if (mode == "multiply") return {BlendFactor::DstColor, BlendFactor::OneMinusSrcAlpha};
    return fallback;
}

SpriteFrame* NodeFactoryUtils::getSpriteFrame(std::string_view name) const {
    std::string frameName = getString(name);
    // An absent name is allowed and stays silent; only a name that matches no frame is reported.
    if (frameName.empty()) return nullptr;
    SpriteFrame* frame = SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
    if (!frame) report("unknown frame " + frameName);
    return frame;
}

std::string NodeFactoryUtils::getFontPath(std::string_view name) const {
    // A font named "title" is looked for as font/title.fnt below the resource directory.
    return AppContext::findFile(
        fmt::format("{}/font/{}.fnt", AppContext::sharedContext()->getResDirName(), getString(name)));
}

const char* NodeFactoryUtils::getFontName() const {
    return getString("fontWeight") == "bold" ? kBoldFont : kRegularFont;
}

Size NodeFactoryUtils::setSizeAttribute(Node* node) const {
    auto side = [this](const char* name, float own) {
        // A key is usually a float's, and reading it as a text would count as a mistake.
        std::string key = getPtrString(name);
        // A value is read as text if it is a literal, begins with "${" or names a stored string.
        // If `w` was put as a float of 80, width="$w" goes directly to getLength.
        bool isText = key.empty() || key.starts_with('{') || ctx->containsStr(key);
        // "@auto" has to be caught here, since getLength would look up "auto" in the shared
        // context.
        return isText && getString(name) == "@auto" ? own : getLength(name);
    };
    Size size{side("width", node->getWidth()), side("height", node->getHeight())};
    node->setContentSize(size);
    return size;
}

Vec2 NodeFactoryUtils::setAnchorAttribute(Node* node) const {
    Vec2 anchor{getFloat("anchorX"), getFloat("anchorY")};
    node->setAnchorPoint(anchor);
    return anchor;
}

void NodeFactoryUtils::setPosAttribute(Node* node, Size size, Vec2 anchor, const Node* parent) const {
    // A node without a parent is placed relative to the window.
    Size reference = parent ? parent->getContentSize() : winSize();
    float left = offset(noContext(), "x", "#center", "#right", reference.width - size.width);
    float top = offset(noContext(), "y", "#middle", "#bottom", reference.height - size.height);
    // Layouts measure y down from the top, nodes up from the bottom. In a 400 by 300 parent, a 100
    // by 40 box with anchor (0.5, 0.5), "#center" and "#bottom" has left 150 and top 260, which
    // puts the anchor at (200, 20).
    node->setPosition({left + size.width * anchor.x, reference.height - top - (1 - anchor.y) * size.height});
}

void NodeFactoryUtils::setTagAttribute(Node* node) const {
    // Without the attribute the node keeps the tag it has.
    if (int tag = getInt("tag", Node::kNoTag); tag != Node::kNoTag) node->setTag(tag);
}

void NodeFactoryUtils::setDefaultAttributes(Node* node, const Node* parent) const {
    // The size comes first because an alignment such as "#right" is worked out from it.
    Size size = setSizeAttribute(node);
    setPosAttribute(node, size, setAnchorAttribute(node), parent);
    setTagAttribute(node);
}

}  // namespace dugout
