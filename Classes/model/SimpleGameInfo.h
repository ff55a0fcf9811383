#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/PlayerTypes.h"

namespace dugout {

class JSONNode;

struct FirstPlayer {
    FirstPlayer() = default;
    explicit FirstPlayer(const JSONNode& node);

    int year = 0;
    std::string name;
    std::string pos;
    PlayerType playerType = PlayerType::NORMAL;
    std::string seasonCode;
};

// The two sides of a game that is about to start.
struct GameHeader {
    GameHeader() = default;
    explicit GameHeader(const JSONNode& node);

    std::string gameType;
    std::string homeTeamName;
    std::string homeBadgeCode;
    std::string awayTeamName;
    std::string awayBadgeCode;
};

// What is shown while a game loads.
struct SimpleGameInfo : GameHeader {
    SimpleGameInfo() = default;
    explicit SimpleGameInfo(const JSONNode& node);

    std::vector<std::shared_ptr<FirstPlayer>> homePlayers;
    std::vector<std::shared_ptr<FirstPlayer>> awayPlayers;
};

}  // namespace dugout
