#pragma once

#include <memory>
#include <string>
#include <vector>

namespace dugout {

class JSONNode;

// An achievement that a game or a reward has just completed.
struct CompleteAchv {
    explicit CompleteAchv(const JSONNode& node);

    // Appends one record per element.
    static void getList(const JSONNode& array, std::vector<std::shared_ptr<CompleteAchv>>& list);

    std::string title;
    int lv;
    int maxLv;
    std::string descr;
    int ap;
    bool recvBadge;
    std::string badgeCode;
};

}  // namespace dugout
