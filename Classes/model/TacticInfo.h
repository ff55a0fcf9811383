#pragma once

#include <cstdint>
#include <utility>

#include "model/SimpleGameInfo.h"

namespace dugout {

struct SimplePlayer;

struct Tactic {
    explicit Tactic(const JSONNode& node);

    std::string title;
    std::string descr;
};

// A key player's id with the tactic built around him.
using KeyPlayerTactic = std::pair<int, std::shared_ptr<Tactic>>;
std::vector<KeyPlayerTactic> readKeyPlayerTactics(const JSONNode& array);

// The key-player phase of a game between two people.
struct TacticInfo : GameHeader {
    explicit TacticInfo(const JSONNode& node);

    // Null when that side has no such player.
    std::shared_ptr<SimplePlayer> findPlayer(bool homeSide, int playerId) const;

    bool home;  // The user's team is the home side.
    int64_t endTime;
    std::vector<std::shared_ptr<SimplePlayer>> homePlayers;
    std::vector<std::shared_ptr<SimplePlayer>> awayPlayers;
    std::vector<KeyPlayerTactic> homeTactics;
    std::vector<KeyPlayerTactic> awayTactics;
};

}  // namespace dugout
