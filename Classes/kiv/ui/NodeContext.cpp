/*
 * Stores named values in one map per type and reads them back with a fallback. The typed getters
 * go through find, which on a miss asks kindOf whether the key exists under another type and
 * reports that. Pointers are kept with their type and checked when read, so a wrong pointer type
 * is reported by Pointer::reportMismatch instead.
 */
#include "kiv/ui/NodeContext.h"

#include <fmt/format.h>

#include "AppContext.h"
#include "engine/base/Diagnostics.h"
#include "engine/scene/Director.h"
#include "kiv/util/TypeName.h"

namespace dugout {

namespace {

void reportTypes(std::string_view key, std::string_view put, std::string_view read) {
    Diagnostics::report(fmt::format("context key \"{}\" was put as {} and read as {}", key, put, read));
}

// Returns a copy, so the result does not depend on the map entry staying as it is.
template <class T>
T valueOr(const T* value, T fallback) {
    return value ? *value : fallback;
}

}  // namespace

NodeContext* NodeContext::sharedContext() {
    static NodeContext* instance = [] {
        auto* context = new NodeContext;
        // The UI scale and window size must be set before the first call, as the values are
        // computed once. A window width of 960 at scale 2 gives a winWidth of 480.
        float scale = AppContext::sharedContext()->getUIScale();
        context->putFloat("winWidth", winSize().width / scale);
        context->putFloat("winHeight", winSize().height / scale);
        return context;
    }();
    return instance;
}

template <class T>
const T* NodeContext::find(const Map<T>& map, std::string_view key, const char* kind) const {
    if (auto found = map.find(key); found != map.end()) return &found->second;
    // The search through the other maps is made only when diagnostics are enabled, so a plain miss
    // stays cheap.
    if (const char* actual = Diagnostics::enabled() ? kindOf(key) : nullptr) reportTypes(key, actual, kind);
    return nullptr;
}

// If a key is in several maps, the first in this order is named: one put as int and as float but
// read as bool is reported as int.
const char* NodeContext::kindOf(std::string_view key) const {
    if (strings_.contains(key)) return "string";
    if (ints_.contains(key)) return "int";
    if (longs_.contains(key)) return "long";
    if (floats_.contains(key)) return "float";
    if (bools_.contains(key)) return "bool";
    if (ptrs_.contains(key)) return "pointer";
    if (smartPtrs_.contains(key)) return "shared pointer";
    if (handlers_.contains(key)) return "handler";
    if (callFuncs_.contains(key)) return "callFunc";
    return nullptr;
}

void NodeContext::putStr(std::string_view key, std::string value) {
    // Replaces an earlier string only. An int under the same key stays in its own map.
    strings_[std::string(key)] = std::move(value);
}

// `${key}` in a layout text looks only among the strings, so a number has to be put this way to
// appear there.
void NodeContext::putIntAsStr(std::string_view key, int64_t value) {
    putStr(key, std::to_string(value));
}

std::string NodeContext::getStr(std::string_view key, std::string_view fallback) const {
    return valueOr(find(strings_, key, "string"), std::string(fallback));
}

void NodeContext::putInt(std::string_view key, int value) {
    ints_[std::string(key)] = value;
}

int NodeContext::getInt(std::string_view key, int fallback) const {
    return valueOr(find(ints_, key, "int"), fallback);
}

void NodeContext::putLong(std::string_view key, int64_t value) {
    longs_[std::string(key)] = value;
}

int64_t NodeContext::getLong(std::string_view key, int64_t fallback) const {
    return valueOr(find(longs_, key, "long"), fallback);
}

void NodeContext::putFloat(std::string_view key, float value) {
    floats_[std::string(key)] = value;
}

float NodeContext::getFloat(std::string_view key, float fallback) const {
    return valueOr(find(floats_, key, "float"), fallback);
}

void NodeContext::putBool(std::string_view key, bool value) {
    bools_[std::string(key)] = value;
}

bool NodeContext::getBool(std::string_view key) const {
    return valueOr(find(bools_, key, "bool"), false);
}

void NodeContext::putHandler(std::string_view key, MenuHandler handler) {
    handlers_[std::string(key)] = std::move(handler);
}

// A miss gives an empty handler.
MenuHandler NodeContext::getHandler(std::string_view key) const {
    return valueOr(find(handlers_, key, "handler"), {});
}

void NodeContext::putCallFunc(std::string_view key, CallFunc call) {
    callFuncs_[std::string(key)] = std::move(call);
}

CallFunc NodeContext::getCallFunc(std::string_view key) const {
    return valueOr(find(callFuncs_, key, "callFunc"), {});
}

void NodeContext::aliasPtr(std::string_view key, std::string_view source) {
    // Copies the entry as it is now. Putting another pointer under `source` later does not change
    // `key`, and a missing source leaves `key` untouched.
    if (const Pointer* pointer = find(ptrs_, source, "pointer")) put(ptrs_, key, *pointer);
}

void NodeContext::put(Map<Pointer>& map, std::string_view key, Pointer pointer) {
    map.insert_or_assign(std::string(key), std::move(pointer));
}

// The pointer getters are templates in the header, while find is defined only in this source file.
// This plain function lets them reach it.
const NodeContext::Pointer* NodeContext::findPointer(const Map<Pointer>& map, std::string_view key,
                                                     const char* kind) const {
    return find(map, key, kind);
}

void NodeContext::Pointer::reportMismatch(std::string_view key, const std::type_info& wanted) const {
    reportTypes(key, typeName(*type), typeName(wanted));
}

}  // namespace dugout
