#pragma once

#include <memory>
#include <string>
#include <vector>

namespace dugout {

class JSONNode;
struct FeedData;
struct SimplePlayer;

// One item of the club house's feed, or of a tournament round's.
struct TeamFeed {
    explicit TeamFeed(const JSONNode& node);

    int feedNo;
    std::string creator;
    std::string msg;
    std::shared_ptr<SimplePlayer> player;  // May be null.
    std::shared_ptr<FeedData> data;        // Null without a payload of a known kind.
    std::string type;
    int roundNo;  // Only of the type "TOURNAMENT".
};

struct TeamFeedList {
    explicit TeamFeedList(const JSONNode& node);

    std::vector<std::shared_ptr<TeamFeed>> feeds;
};

}  // namespace dugout
