#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dugout {

// A required key is missing or a value has the wrong type. Whoever hands a document to its readers catches this once.
class JSONError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A read-only view of one value of a parsed document. It is cheap to copy and keeps the document alive.
class JSONNode {
public:
    class Iterator;

    // The null value.
    JSONNode() = default;
    // Nothing when the text is not JSON or nests too deeply.
    static std::optional<JSONNode> parse(std::string_view text);
    // The text as a JSON string, quotes included.
    static std::string quote(std::string_view text);

    bool isNull() const;
    bool isObject() const;
    bool isArray() const;
    bool isString() const;
    bool isNumber() const;

    // The key under which an object holds this value; empty otherwise.
    std::string name() const { return std::string(name_); }
    // Members of an object or elements of an array, in document order; other values have none.
    size_t size() const;
    bool empty() const { return size() == 0; }
    Iterator begin() const;
    Iterator end() const;

    // Required children: these throw JSONError.
    JSONNode operator[](std::string_view key) const;
    JSONNode at(size_t index) const;

    bool has(std::string_view key) const { return find(key).has_value(); }
    std::optional<JSONNode> find(std::string_view key) const;
    // The member, when it is an object or array with something in it.
    std::optional<JSONNode> findFilled(std::string_view key) const;

    // Numbers and flags read as one another, and null as 0 or false. Any scalar reads as text, null as "null".
    // Everything else throws JSONError.
    int asInt() const;
    int64_t asLong() const;
    float asFloat() const;
    double asDouble() const;
    bool asBool() const;
    std::string asString() const;

    // Optional members: the fallback stands in for an absent key.
    int getInt(std::string_view key, int fallback = 0) const;
    int64_t getLong(std::string_view key, int64_t fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    // One T per child, each constructed from its node.
    template <class T>
    std::vector<T> asList() const;
    template <class T>
    std::vector<std::shared_ptr<T>> asSharedList() const;
    std::vector<int> asInts() const;
    std::vector<std::string> asStrings() const;
    // The record made from `findFilled(key)`, or null.
    template <class T>
    std::shared_ptr<T> getShared(std::string_view key) const {
        auto node = findFilled(key);
        return node ? std::make_shared<T>(*node) : nullptr;
    }

    std::string write() const;

private:
    JSONNode(std::shared_ptr<const void> value, std::string_view name) : value_(std::move(value)), name_(name) {}
    [[noreturn]] void fail(const char* expected) const;

    std::shared_ptr<const void> value_;
    std::string_view name_;
};

class JSONNode::Iterator {
public:
    Iterator(const JSONNode* parent, size_t index) : parent_(parent), index_(index) {}

    JSONNode operator*() const { return parent_->at(index_); }
    Iterator& operator++() {
        ++index_;
        return *this;
    }
    bool operator==(const Iterator&) const = default;

private:
    const JSONNode* parent_;
    size_t index_;
};

template <class T>
std::vector<T> JSONNode::asList() const {
    std::vector<T> list;
    for (const JSONNode& child : *this) list.emplace_back(child);
    return list;
}

template <class T>
std::vector<std::shared_ptr<T>> JSONNode::asSharedList() const {
    std::vector<std::shared_ptr<T>> list;
    for (const JSONNode& child : *this) list.push_back(std::make_shared<T>(child));
    return list;
}

}  // namespace dugout
