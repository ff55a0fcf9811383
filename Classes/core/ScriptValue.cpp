#include "core/ScriptValue.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace dugout {
namespace {

template <class T>
T require(std::optional<T> value, const char* expected) {
    if (!value) throw ScriptError(fmt::format("bad argument ({} expected)", expected));
    return *std::move(value);
}

}  // namespace

ScriptValue ScriptValue::table(Fields fields, List items) {
    ScriptValue value;
    value.type_ = Type::TABLE;
    value.fields_ = std::move(fields);
    value.items_ = std::move(items);
    return value;
}

const ScriptValue& ScriptValue::operator[](const std::string& key) const {
    static const ScriptValue nil;
    const auto found = fields_.find(key);
    return found == fields_.end() ? nil : found->second;
}

std::optional<double> ScriptValue::toNumber() const {
    if (type_ == Type::NUMBER) return number_;
    double number = 0;
    const char* end = text_.data() + text_.size();
    const auto parsed = std::from_chars(text_.data(), end, number);
    return parsed.ec == std::errc() && parsed.ptr == end ? std::optional(number) : std::nullopt;
}

std::optional<int> ScriptValue::toInt() const {
    const auto number = toNumber();
    if (number && std::abs(*number) <= std::numeric_limits<int>::max()) return static_cast<int>(*number);
    return std::nullopt;
}

std::optional<std::string> ScriptValue::toString() const {
    if (type_ == Type::NUMBER) return fmt::format("{:.14g}", number_);
    return type_ == Type::STRING ? std::optional(text_) : std::nullopt;
}

int ScriptValue::checkInt() const {
    return require(toInt(), "integer");
}

double ScriptValue::checkNumber() const {
    return require(toNumber(), "number");
}

std::string ScriptValue::checkString() const {
    return require(toString(), "string");
}

std::vector<std::string> ScriptValue::checkStrings() const {
    if (type_ != Type::TABLE) throw ScriptError("bad argument (table expected)");
    std::vector<std::string> strings;
    for (const ScriptValue& item : items_) strings.push_back(item.checkString());
    return strings;
}

}  // namespace dugout
