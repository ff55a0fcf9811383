#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <type_traits>

#include "server/base/Json.h"

/// Makes a plain struct readable from and writable as a JSON object whose keys are its members' names. It must list
/// every data member, or it does not compile. A key that is missing on reading leaves the member's default, so a
/// member can be added to a saved struct without a migration.
#define FIELDS(...)                                          \
    void visitFields(::server::FieldVisitor& fieldVisitor) { \
        fieldVisitor(#__VA_ARGS__, __VA_ARGS__);             \
        [[maybe_unused]] auto& [__VA_ARGS__] = *this;        \
    }

/// Gives the enumerators 0, 1, 2... of a namespace-scope enum the texts that stand for them in JSON.
#define ENUM_NAMES(Enum, ...)                                                   \
    [[maybe_unused]] inline std::span<const std::string_view> enumNames(Enum) { \
        static constexpr std::string_view kNames[] = {__VA_ARGS__};             \
        return kNames;                                                          \
    }

namespace server {

/// A saved document may hold members that a struct has since lost; in a hand-written file such a key is a typo.
enum class UnknownKeys { Ignore, Reject };

template <class T>
void read(const Json& json, T& value, UnknownKeys unknown = UnknownKeys::Ignore) {
    if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (std::same_as<T, bool>) {
        value = json.asBool();
    } else if constexpr (std::integral<T>) {
        value = static_cast<T>(json.asInt64());
    } else if constexpr (std::floating_point<T>) {
        value = static_cast<T>(json.asDouble());
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.asString();
    } else {
        Codec<T>::read(json, value, unknown);
    }
}

/// Carries a struct's members to or from JSON. Only FIELDS calls it.
class FieldVisitor {
public:
    explicit FieldVisitor(Json& target) : target_(&target) {}
    FieldVisitor(const Json& source, UnknownKeys unknown) : source_(&source), unknown_(unknown) {}

    template <class... T>
    void operator()(const char* names, T&... members) {
        const Field fields[] = {{&members, &writeAs<T>, &readAs<T>}...};
        visit(names, fields, sizeof...(T));
    }

private:
    struct Field {
        void* address;
        Json (*write)(const void*);
        void (*read)(const Json&, void*, UnknownKeys);
    };

    template <class T>
    static Json writeAs(const void* address) {
        return Json(*static_cast<const T*>(address));
    }
    template <class T>
    static void readAs(const Json& json, void* address, UnknownKeys unknown) {
        server::read(json, *static_cast<T*>(address), unknown);
    }

    void visit(const char* names, const Field* fields, std::size_t count);

    Json* target_ = nullptr;
    const Json* source_ = nullptr;
    UnknownKeys unknown_ = UnknownKeys::Ignore;
};

template <class T>
concept HasFields = requires {
    &T::visitFields;
};

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
    enumNames(value);
};

template <NamedEnum T>
std::string_view nameOf(T value) {
    return enumNames(value)[static_cast<std::size_t>(value)];
}

template <NamedEnum T>
std::optional<T> enumNamed(std::string_view name) {
    const auto names = enumNames(T{});
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<T>(i);
    }
    return std::nullopt;
}

template <HasFields T>
struct Codec<T> {
    static Json write(const T& value) {
        Json json = Json::object();
        FieldVisitor writer(json);
        const_cast<T&>(value).visitFields(writer);
        return json;
    }
    static void read(const Json& json, T& value, UnknownKeys unknown) {
        FieldVisitor reader(json, unknown);
        value.visitFields(reader);
    }
};

template <NamedEnum T>
struct Codec<T> {
    static Json write(T value) { return nameOf(value); }
    static void read(const Json& json, T& value, UnknownKeys) {
        const std::optional<T> named = enumNamed<T>(json.asString());
        if (!named) throw JsonError("unknown name " + json.dump());
        value = *named;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static Json write(const std::optional<T>& value) { return value ? Json(*value) : Json(); }
    static void read(const Json& json, std::optional<T>& value, UnknownKeys unknown) {
        value.reset();
        if (!json.isNull()) server::read(json, value.emplace(), unknown);
    }
};

/// {"first": a, "second": b}, which is how the client reads its pairs.
template <class A, class B>
struct Codec<std::pair<A, B>> {
    static Json write(const std::pair<A, B>& pair) { return {{"first", pair.first}, {"second", pair.second}}; }
    static void read(const Json& json, std::pair<A, B>& pair, UnknownKeys unknown) {
        server::read(json["first"], pair.first, unknown);
        server::read(json["second"], pair.second, unknown);
    }
};

template <class Container>
struct ArrayCodec {
    static Json write(const Container& values) {
        Json json = Json::array();
        for (const auto& value : values) json.push(value);
        return json;
    }
    static void read(const Json& json, Container& values, UnknownKeys unknown) {
        values.clear();
        for (const Json& item : json.items()) {
            typename Container::value_type value{};
            server::read(item, value, unknown);
            values.insert(values.end(), std::move(value));
        }
    }
};

template <class T>
struct Codec<std::vector<T>> : ArrayCodec<std::vector<T>> {};

template <class T>
struct Codec<std::set<T>> : ArrayCodec<std::set<T>> {};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> : ArrayCodec<std::array<T, N>> {
    static void read(const Json& json, std::array<T, N>& values, UnknownKeys unknown) {
        for (std::size_t i = 0; i < N; ++i) server::read(json[i], values[i], unknown);
    }
};

/// An object. The keys are texts, ints or named enums.
template <class Key, class T>
struct Codec<std::map<Key, T>> {
    static Json write(const std::map<Key, T>& values) {
        Json json = Json::object();
        for (const auto& [key, value] : values) {
            json.append(std::integral<Key> ? Json(key).dump() : Json(key).asString(), value);
        }
        return json;
    }
    static void read(const Json& json, std::map<Key, T>& values, UnknownKeys unknown) {
        values.clear();
        for (const auto& [name, member] : json.members()) {
            Key key{};
            server::read(std::integral<Key> ? Json::parse(name) : Json(name), key);
            server::read(member, values[key], unknown);
        }
    }
};

}  // namespace server
