#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace server {

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// How a type that is neither number nor text becomes JSON and back. Fields.h has the general cases.
template <class T>
struct Codec;

/// A JSON value. Braces always make an object, `Json{{"id", 7}, {"names", names}}`; arrays come from containers or
/// `Json::array`. Reading a value as another type than it has throws JsonError.
class Json {
public:
    struct Member;
    enum class Type { Null, Bool, Integer, Real, Text, Array, Object };
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(std::nullptr_t);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(double number);
    Json(std::initializer_list<Member> members);
    template <std::integral T>
    Json(T number) : Json() {
        if constexpr (std::same_as<T, bool>) {
            setBool(number);
        } else {
            setInt(static_cast<std::int64_t>(number));
        }
    }
    template <class T>
    requires requires { &Codec<T>::write; }
    Json(const T& value) : Json(Codec<T>::write(value)) {}

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json object();
    static Json array();
    /// An array of what `write` makes of each value.
    template <class Range, class Write>
    static Json array(Range&& values, Write&& write) {
        Json result = array();
        for (auto&& value : values) result.push(std::invoke(write, value));
        return result;
    }

    static Json parse(std::string_view text);
    std::string dump() const;

    Type type() const { return static_cast<Type>(value_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool asBool() const;
    int asInt() const;
    std::int64_t asInt64() const;
    double asDouble() const;
    const std::string& asString() const;
    const Array& items() const;
    const Object& members() const;

    /// Null when there is no such member.
    const Json* find(std::string_view key) const;
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;

    /// Adds or replaces a member.
    Json& set(std::string_view key, Json value);
    /// Sets every member of `other`.
    Json& merge(Json other);
    /// Adds a member that is known to be new, without the search that `set` makes.
    void append(std::string_view key, Json value);
    void push(Json value);

    bool operator==(const Json& other) const;

private:
    void setBool(bool value);
    void setInt(std::int64_t value);
    void dumpTo(std::string& out) const;

    // In the order of Type.
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value_;
};

struct Json::Member {
    std::string_view key;
    // Mutable, so that a large value is moved out of the braces and not copied.
    mutable Json value;
};

}  // namespace server
