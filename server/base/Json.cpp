/*
 * Holds JSON as a tree of variants and converts it from and to text. On the way in, `parse` lets
 * Boost.JSON read the text and `convert` rebuilds the result as Json values; on the way out,
 * `dump` walks the tree through `dumpTo` and appends to one string. The reading methods go through
 * `expect`, which turns a wrong type into a JsonError. Objects are plain vectors of pairs, so
 * members keep the order in which they were added and a look-up is a linear search.
 */
#include "server/base/Json.h"

#include <cmath>

#include <boost/json/parse.hpp>
#include <fmt/format.h>

namespace server {
namespace {

// Given to the parser, this also bounds the recursion of `convert`, which goes one call deeper for
// each nested array or object.
constexpr std::size_t kMaxDepth = 64;

// Returns a reference to the held value and not a copy. `Variant` is deduced as const or not, so
// the same function serves the const readers and the methods that change the value.
template <class T, class Variant>
auto& expect(Variant& value, const char* what) {
    auto* held = std::get_if<T>(&value);
    if (!held) throw JsonError(fmt::format("expected {}", what));
    return *held;
}

Json convert(const boost::json::value& value) {
    using boost::json::kind;
    switch (value.kind()) {
        case kind::null: return nullptr;
        case kind::bool_: return value.get_bool();
        case kind::int64: return value.get_int64();
        case kind::uint64: return value.get_uint64();
        case kind::double_: return value.get_double();
        case kind::string: return std::string_view(value.get_string());
        case kind::array: return Json::array(value.get_array(), convert);
        case kind::object: break;
    }
    Json object = Json::object();
    // A parsed Boost object has each key once, so `append` can be used without the search for
    // duplicates that `set` makes.
    for (const auto& member : value.get_object()) object.append(member.key(), convert(member.value()));
    return object;
}

// Copies runs of ordinary characters in one go. `plain` marks the start of what is not yet copied:
// for a"b the quote at position 1 first flushes the a, then writes \", and moves `plain` to 2, so
// that the last append adds the b.
void quote(std::string_view text, std::string& out) {
    out += '"';
    const char* plain = text.data();
    const char* const end = plain + text.size();
    for (const char* c = plain; c != end; ++c) {
        // Where char is signed, the bytes of a UTF-8 sequence are negative. Without the cast they
        // would count as control characters and be escaped one by one.
        const bool control = static_cast<unsigned char>(*c) < ' ';
        if (!control && *c != '"' && *c != '\\') continue;
        out.append(plain, c);
        out += control ? fmt::format("\\u{:04x}", static_cast<int>(*c)) : std::string{'\\', *c};
        plain = c + 1;
    }
    out.append(plain, end);
    out += '"';
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
// Text literals convert to string and string_view equally well, so without this overload they
// would be ambiguous. The pointer may not be null.
Json::Json(const char* text) : value_(std::string(text)) {}
Json::Json(std::string_view text) : value_(std::string(text)) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(double number) : value_(number) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

// Keys are not checked for duplicates. Empty braces do not come here: `Json{}` picks the default
// constructor and is null, so an empty object has to be made with `Json::object`.
Json::Json(std::initializer_list<Member> members) {
    auto& object = value_.emplace<Object>();
    object.reserve(members.size());
    for (const Member& member : members) object.emplace_back(member.key, std::move(member.value));
}

Json Json::object() {
    Json json;
    json.value_.emplace<Object>();
    return json;
}

Json Json::array() {
    Json json;
    json.value_.emplace<Array>();
    return json;
}

Json Json::parse(std::string_view text) {
    boost::json::parse_options options;
    options.max_depth = kMaxDepth;
    boost::json::error_code error;
    // With an error code to fill, Boost reports bad text here instead of throwing its own
    // exception. Empty text and anything but blanks after the first value are errors too.
    const boost::json::value value = boost::json::parse(text, error, {}, options);
    if (error) throw JsonError(error.message());
    return convert(value);
}

std::string Json::dump() const {
    std::string out;
    dumpTo(out);
    return out;
}

// Appends to the caller's string, so nested values need no strings of their own.
void Json::dumpTo(std::string& out) const {
    if (const auto* integer = std::get_if<std::int64_t>(&value_)) {
        out += fmt::format_int(*integer).c_str();
    } else if (const auto* text = std::get_if<std::string>(&value_)) {
        quote(*text, out);
    } else if (const auto* flag = std::get_if<bool>(&value_)) {
        out += *flag ? "true" : "false";
    } else if (const auto* number = std::get_if<double>(&value_)) {
        // JSON cannot spell the result of a division by zero.
        out += std::isfinite(*number) ? fmt::to_string(*number) : "0";
    } else if (const auto* array = std::get_if<Array>(&value_)) {
        out += '[';
        for (const Json& item : *array) {
            // The address tells whether this is the first item, which gets no comma. It works
            // because `item` is a reference into the vector; a copy would have another address.
            if (&item != array->data()) out += ',';
            item.dumpTo(out);
        }
        out += ']';
    } else if (const auto* object = std::get_if<Object>(&value_)) {
        out += '{';
        for (const auto& member : *object) {
            if (&member != object->data()) out += ',';
            quote(member.first, out);
            out += ':';
            member.second.dumpTo(out);
        }
        out += '}';
    } else {
        out += "null";
    }
}

bool Json::asBool() const {
    return expect<bool>(value_, "true or false");
}

int Json::asInt() const {
    return static_cast<int>(asInt64());
}

// A real number is refused even when it is whole: 2.0 throws and is not converted.
std::int64_t Json::asInt64() const {
    return expect<std::int64_t>(value_, "an integer");
}

double Json::asDouble() const {
    // JSON text may write a real number without a fraction, and `parse` makes an integer of it. A
    // field that holds 2 must still be readable as 2.0.
    if (const auto* integer = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*integer);
    return expect<double>(value_, "a number");
}

const std::string& Json::asString() const {
    return expect<std::string>(value_, "a text");
}

const Json::Array& Json::items() const {
    return expect<Array>(value_, "an array");
}

const Json::Object& Json::members() const {
    return expect<Object>(value_, "an object");
}

// Throws when this is no object, through `members`; null means just that the key is absent. The
// pointer goes stale when a member is added, since the vector may move.
const Json* Json::find(std::string_view key) const {
    for (const auto& [name, value] : members()) {
        if (name == key) return &value;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* member = find(key);
    if (!member) throw JsonError(fmt::format("no member \"{}\"", key));
    return *member;
}

const Json& Json::operator[](std::size_t index) const {
    if (index >= items().size()) throw JsonError(fmt::format("no item {}", index));
    return items()[index];
}

// A null value becomes an object first, so a default-made Json can be filled directly. Other types
// throw in `find`. A replaced member keeps its place in the order.
Json& Json::set(std::string_view key, Json value) {
    if (isNull()) value_.emplace<Object>();
    if (const Json* member = find(key)) {
        *const_cast<Json*>(member) = std::move(value);
    } else {
        append(key, std::move(value));
    }
    return *this;
}

// Takes its own copy of `other`, so the values can be moved out of it. Merging {b: 3, c: 4} into
// {a: 1, b: 2} gives {a: 1, b: 3, c: 4}.
Json& Json::merge(Json other) {
    for (auto& [key, value] : expect<Object>(other.value_, "an object")) set(key, std::move(value));
    return *this;
}

// Unlike `set`, this throws on a null value. If the key did exist, both members would be dumped
// and `find` would return the older one.
void Json::append(std::string_view key, Json value) {
    expect<Object>(value_, "an object").emplace_back(key, std::move(value));
}

void Json::push(Json value) {
    expect<Array>(value_, "an array").push_back(std::move(value));
}

// The held types must match as well: integer 1 differs from real 1.0. Objects with the same
// members in another order are unequal.
bool Json::operator==(const Json& other) const {
    return value_ == other.value_;
}

void Json::setBool(bool value) {
    value_ = value;
}

void Json::setInt(std::int64_t value) {
    value_ = value;
}

}  // namespace server
