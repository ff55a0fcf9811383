#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace dugout {

// Thrown inside a native function, it becomes an error of the script that called.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A copy of a value on its way to or from a script, which keeps the interpreter's stack out of the engines.
class ScriptValue {
public:
    enum class Type { NIL, BOOLEAN, NUMBER, STRING, TABLE };
    using List = std::vector<ScriptValue>;
    using Fields = std::map<std::string, ScriptValue>;

    ScriptValue() = default;
    ScriptValue(bool flag) : type_(Type::BOOLEAN), number_(flag) {}
    ScriptValue(int number) : type_(Type::NUMBER), number_(number) {}
    ScriptValue(double number) : type_(Type::NUMBER), number_(number) {}
    ScriptValue(std::string text) : type_(Type::STRING), text_(std::move(text)) {}
    ScriptValue(const char* text) : ScriptValue(std::string(text)) {}
    static ScriptValue array(List items) { return table({}, std::move(items)); }
    static ScriptValue table(Fields fields, List items = {});

    Type type() const { return type_; }
    // A table's sequence and its members with text keys. Other values have neither.
    const List& items() const { return items_; }
    const Fields& fields() const { return fields_; }
    // Nil when absent.
    const ScriptValue& operator[](const std::string& key) const;

    // Numbers and texts convert as they do in Lua. Anything else gives 0 or the empty text.
    int asInt() const { return toInt().value_or(0); }
    double asNumber() const { return toNumber().value_or(0); }
    std::string asString() const { return toString().value_or(""); }
    // All but nil and false are true.
    bool asBool() const { return type_ == Type::BOOLEAN ? number_ != 0 : type_ != Type::NIL; }

    // For the arguments of a native function: these throw ScriptError instead.
    int checkInt() const;
    double checkNumber() const;
    std::string checkString() const;
    std::vector<std::string> checkStrings() const;

    std::optional<int> toInt() const;
    std::optional<double> toNumber() const;
    std::optional<std::string> toString() const;

private:
    Type type_ = Type::NIL;
    double number_ = 0;
    std::string text_;
    List items_;
    Fields fields_;
};

}  // namespace dugout
