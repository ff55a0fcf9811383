/*
 * Plain holders for a team's detail page and its badges, filled by their constructors from JSON.
 * Inventory, JSONNode and Team are only forward declared, so code that looks inside them has to
 * include their own headers.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace dugout {

class Inventory;
class JSONNode;
struct Team;

struct TeamBadge {
    explicit TeamBadge(const JSONNode& node);

    std::string badgeCode;
    std::string imgPath;
};

// The detail page of any team.
struct TeamDetailInfo {
    explicit TeamDetailInfo(const JSONNode& node);

    std::shared_ptr<Team> team;
    std::string ladderGroupName;
    int ladderRank;
    std::shared_ptr<Inventory> inventory;  // May be null.
    std::vector<std::shared_ptr<TeamBadge>> badges;
    int contChampCnt;
    int maxContChampCnt;
    int overall;
    int highOverall;
    std::string greeting;
    bool greetingRestricted;
    std::string clanName;
    bool instructFinished;
    bool friendReqAvailable;
    std::string crtDate;
};

}  // namespace dugout
