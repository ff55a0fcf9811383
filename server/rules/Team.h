#pragma once

#include "server/base/Fields.h"
#include "server/base/Key.h"
#include "server/base/Time.h"

namespace server {

class World;

/// A counter that fills up with time. Use it through Wallet.h, which settles it first.
struct Refillable {
    int value = 0;
    /// When the running period began; 0 while the counter is full.
    Time refillTime = 0;
    /// Until when the cap is raised; 0 when it is not.
    Time extendTime = 0;
    FIELDS(value, refillTime, extendTime)
};

/// A team, run by a person or by the computer. Its players are in its Roster; what only one area needs of it belongs
/// in a document of that area, `world.of<T>(team.id)`.
struct Team {
    static constexpr auto kKind = "team";

    int id = 0;
    std::string name;
    std::string teamCode;
    std::string badgeCode;
    std::string greeting;
    bool computer = false;
    /// The league that it has reached, from 1.
    int grade = 1;
    Time createdAt = 0;
    Time lastSeenAt = 0;
    int ap = 0;
    int cash = 0;
    Refillable energy;
    Refillable tickets;
    /// How many of each item code it has, those in use included.
    std::map<std::string, int> items;
    /// The item code in use, by equipment category.
    std::map<std::string, std::string> equipped;
    std::vector<std::string> badges;
    int highOverall = 0;
    FIELDS(id, name, teamCode, badgeCode, greeting, computer, grade, createdAt, lastSeenAt, ap, cash, energy, tickets,
           items, equipped, badges, highOverall)

    /// People's teams are found by when they were last seen, too.
    Keys keys() const {
        if (computer) return {{"name", name}, {"computer", computer}};
        return {{"name", name}, {"computer", computer}, {"seen", lastSeenAt}};
    }
};

/// Refuses the request with NOT_EXIST_TEAM when there is none.
Team& teamOf(World& world, int id);

/// The name of a league grade.
const std::string& gradeName(World& world, int grade);
int topGrade(World& world);

}  // namespace server
