#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dugout {

class JSONNode;

// A gift that waits in the gift box.
struct TeamGift {
    using List = std::vector<std::shared_ptr<TeamGift>>;

    explicit TeamGift(const JSONNode& node);
    static List getList(const JSONNode& array);

    int teamGiftId;
    std::string imgPath;  // Empty for none.
    std::string content;
    int64_t expireDate;  // 0 when it keeps.
};

}  // namespace dugout
