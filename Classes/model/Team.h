#pragma once

#include <cstdint>
#include <string>

#include "model/Refillable.h"

namespace dugout {

class JSONNode;

struct Team {
    Team() = default;
    explicit Team(const JSONNode& node);

    // Spends tickets ahead of the server's word, and starts their timer.
    void useTicket(int count);
    // The server's clock in milliseconds since the epoch, which the game's context installs.
    static inline int64_t (*serverTime)() = nullptr;

    int teamId = 0;
    std::string teamName;
    Refillable energy;
    Refillable ticket;
    int grade = 0;
    std::string teamCode;
    std::string badgeCode;
    int ap = 0;
    int cash = 0;
    int overall = 0;
};

// What results, ladders, leagues and clans say of a team.
struct SimpleTeam {
    SimpleTeam() = default;
    explicit SimpleTeam(const JSONNode& node);

    int teamId = 0;
    std::string teamName;
    std::string badgeCode;
};

// A club of the league, which a new team chooses to belong to.
struct RealTeam {
    explicit RealTeam(const JSONNode& node);

    std::string teamCode;
    std::string teamName;
};

}  // namespace dugout
