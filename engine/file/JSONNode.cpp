/*
 * Reads JSON through light nodes, each a shared pointer into one parsed tree plus the key it was
 * found under. Looking up a child copies no JSON and keeps the whole tree alive, so a child may
 * outlive the node it came from. The as... methods convert a node's own value and throw JSONError
 * when its type does not fit; the get... methods look up a member first and fall back when it is
 * absent.
 */
#include "engine/file/JSONNode.h"

#include <algorithm>
#include <limits>

#include <boost/json.hpp>
#include <fmt/format.h>

namespace dugout {
namespace {

namespace json = boost::json;

// Deeper nesting is a parse error, which bounds the recursion needed for a hostile or broken text.
constexpr size_t kMaxDepth = 64;

// A node without a value reads as JSON null, so callers need no check of the pointer.
const json::value& valueOf(const std::shared_ptr<const void>& pointer) {
    static const json::value null;
    return pointer ? *static_cast<const json::value*>(pointer.get()) : null;
}

}  // namespace

std::optional<JSONNode> JSONNode::parse(std::string_view text) {
    json::error_code error;
    json::parse_options options;
    options.max_depth = kMaxDepth;
    // The tree's memory comes from one growing arena that is released as a whole with the last
    // node. It suits a tree that is not changed after parsing.
    json::value root = json::parse(text, error, json::make_shared_resource<json::monotonic_resource>(), options);
    if (error) return std::nullopt;
    return JSONNode(std::make_shared<const json::value>(std::move(root)), {});
}

std::string JSONNode::quote(std::string_view text) {
    return json::serialize(json::string_view(text));
}

bool JSONNode::isNull() const {
    return valueOf(value_).is_null();
}
bool JSONNode::isObject() const {
    return valueOf(value_).is_object();
}
bool JSONNode::isArray() const {
    return valueOf(value_).is_array();
}
bool JSONNode::isString() const {
    return valueOf(value_).is_string();
}
bool JSONNode::isNumber() const {
    return valueOf(value_).is_number();
}

// Scalars and null have size 0, so looping over them does nothing.
size_t JSONNode::size() const {
    if (const auto* object = valueOf(value_).if_object()) return object->size();
    if (const auto* array = valueOf(value_).if_array()) return array->size();
    return 0;
}

JSONNode::Iterator JSONNode::begin() const {
    return {this, 0};
}
JSONNode::Iterator JSONNode::end() const {
    return {this, size()};
}

// A node that is no object fails in the same way as one without the key; use find where absence is
// normal.
JSONNode JSONNode::operator[](std::string_view key) const {
    if (auto member = find(key)) return *member;
    throw JSONError(fmt::format("missing key \"{}\" in \"{}\"", key, name_));
}

JSONNode JSONNode::at(size_t index) const {
    if (index >= size()) throw JSONError(fmt::format("missing element {} in \"{}\"", index, name_));
    // The pair shares ownership of the tree but points at the element. Elements of an array have
    // no name, so errors about them quote an empty one.
    if (const auto* array = valueOf(value_).if_array()) return {{value_, &(*array)[index]}, {}};
    // The size check has ruled out scalars, so what is left is an object, read by position.
    const auto& member = *(valueOf(value_).get_object().begin() + index);
    return {{value_, &member.value()}, member.key()};
}

std::optional<JSONNode> JSONNode::find(std::string_view key) const {
    const auto* object = valueOf(value_).if_object();
    if (!object) return std::nullopt;
    const auto* member = object->find(key);
    if (member == object->end()) return std::nullopt;
    return JSONNode({value_, &member->value()}, member->key());
}

std::optional<JSONNode> JSONNode::findFilled(std::string_view key) const {
    auto member = find(key);
    return member && !member->empty() ? member : std::nullopt;
}

int JSONNode::asInt() const {
    using Limits = std::numeric_limits<int>;
    // Clamps rather than wraps: 3000000000 becomes 2147483647.
    return static_cast<int>(std::clamp<int64_t>(asLong(), Limits::min(), Limits::max()));
}

int64_t JSONNode::asLong() const {
    // Just below the largest int64_t, about 9.22e18, because casting a double beyond the range is
    // undefined.
    constexpr double kLimit = 9e18;
    // Whole numbers skip the detour through double, which would lose digits above 2^53. Others are
    // cut toward zero, so 2.9 gives 2.
    if (const auto* whole = valueOf(value_).if_int64()) return *whole;
    return static_cast<int64_t>(std::clamp(asDouble(), -kLimit, kLimit));
}

float JSONNode::asFloat() const {
    constexpr double kLimit = std::numeric_limits<float>::max();
    // A number such as 1e300 becomes the largest float instead of overflowing.
    return static_cast<float>(std::clamp(asDouble(), -kLimit, kLimit));
}

// True counts as 1, and false and null as 0. Text is not converted: "12" in quotes throws.
double JSONNode::asDouble() const {
    const json::value& value = valueOf(value_);
    if (value.is_number()) return value.to_number<double>();
    if (value.is_bool()) return value.get_bool() ? 1 : 0;
    if (value.is_null()) return 0;
    fail("a number");
}

bool JSONNode::asBool() const {
    return asDouble() != 0;
}

std::string JSONNode::asString() const {
    const json::value& value = valueOf(value_);
    if (const auto* text = value.if_string()) return {text->data(), text->size()};
    // Boost.JSON would write 0.5 as 5E-1, so doubles are formatted separately.
    if (value.is_double()) return fmt::to_string(value.get_double());
    if (value.is_structured()) fail("a text");
    // What remains is written as in JSON, so null gives the text null and true gives true.
    return write();
}

int JSONNode::getInt(std::string_view key, int fallback) const {
    const auto member = find(key);
    // The fallback is for an absent key only. A member that is null gives 0, and one of the wrong
    // type throws.
    return member ? member->asInt() : fallback;
}

int64_t JSONNode::getLong(std::string_view key, int64_t fallback) const {
    const auto member = find(key);
    return member ? member->asLong() : fallback;
}

float JSONNode::getFloat(std::string_view key, float fallback) const {
    const auto member = find(key);
    return member ? member->asFloat() : fallback;
}

bool JSONNode::getBool(std::string_view key, bool fallback) const {
    const auto member = find(key);
    return member ? member->asBool() : fallback;
}

std::string JSONNode::getString(std::string_view key, std::string_view fallback) const {
    const auto member = find(key);
    // A null member gives the text null here, not the fallback.
    return member ? member->asString() : std::string(fallback);
}

std::vector<int> JSONNode::asInts() const {
    std::vector<int> list;
    // One element that does not convert throws, and no partial list is returned. For an object the
    // list holds its members' values.
    for (const JSONNode& child : *this) list.push_back(child.asInt());
    return list;
}

std::vector<std::string> JSONNode::asStrings() const {
    std::vector<std::string> list;
    for (const JSONNode& child : *this) list.push_back(child.asString());
    return list;
}

std::string JSONNode::write() const {
    return json::serialize(valueOf(value_));
}

void JSONNode::fail(const char* expected) const {
    throw JSONError(fmt::format("\"{}\" is not {}", name_, expected));
}

}  // namespace dugout
