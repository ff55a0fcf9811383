#pragma once

#include <memory>
#include <string>
#include <vector>

namespace dugout {

class JSONNode;
struct Player;

// The stars of a club, among whom a new team chooses.
struct CorePlayerList {
    explicit CorePlayerList(const JSONNode& node);

    std::string teamCode;
    std::vector<std::shared_ptr<Player>> fielders;
    std::vector<std::shared_ptr<Player>> pitchers;
    // The choices; 0 until they are made.
    int coreBatId = 0;
    int corePitId = 0;
};

}  // namespace dugout
