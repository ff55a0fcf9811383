#pragma once

#include <string>

namespace dugout {

class JSONNode;

// Another person's team, as the friend and clan screens list it.
struct FriendTeam {
    explicit FriendTeam(const JSONNode& node);

    int teamId;
    std::string teamName;
    std::string badgeCode;
    std::string lastLoginDate;
    int grade;
    int overall;
    std::string veskName;
};

}  // namespace dugout
