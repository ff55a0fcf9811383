#pragma once

#include <string>
#include <string_view>

namespace dugout {

class JSONNode;

// How a player is told to play.
struct Strategy {
    static constexpr int kDefault = 3;

    void set(const JSONNode& node);
    void reset() { *this = {}; }
    // The form that the strategy requests send.
    std::string toString() const;

    // The six scales by name. Any other key reads 0 and is not written.
    int getValue(std::string_view key) const;
    void setValue(std::string_view key, int value);

    bool operator==(const Strategy&) const = default;

    int bat = kDefault;
    int bunt = kDefault;
    int run = kDefault;
    int pit = kDefault;
    int ball = kDefault;
    int check = kDefault;
    bool cp = false;
};

}  // namespace dugout
