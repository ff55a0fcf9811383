#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace server {

/// Writes a play-by-play: lines of CODE(ARG,ARG) commands, none of them empty. One that is off writes nothing.
class ReplayWriter {
public:
    explicit ReplayWriter(bool on) : on_(on) {}

    bool isOn() const { return on_; }

    template <class... Args>
    void write(std::string_view code, const Args&... args) {
        if (!on_) return;
        open(code);
        (append(fmt::to_string(args)), ...);
        text_ += ')';
    }

    template <class Texts>
    void writeList(std::string_view code, const Texts& args) {
        if (!on_) return;
        open(code);
        for (const std::string_view arg : args) append(arg);
        text_ += ')';
    }

    void endLine() {
        if (isInLine()) text_ += '\n';
    }

    std::string take() { return std::move(text_); }

private:
    bool isInLine() const { return !text_.empty() && text_.back() != '\n'; }

    void open(std::string_view code) {
        if (isInLine()) text_ += ' ';
        text_.append(code) += '(';
    }

    // What would end the argument or the command becomes an underscore, which the viewer shows as a blank.
    void append(std::string_view arg) {
        if (text_.back() != '(') text_ += ',';
        for (const char c : arg) text_ += c == ' ' || c == ',' || c == '(' || c == ')' ? '_' : c;
    }

    bool on_;
    std::string text_;
};

}  // namespace server
