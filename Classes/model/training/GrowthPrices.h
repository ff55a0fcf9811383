#pragma once

#include <memory>
#include <string>
#include <vector>

namespace dugout {

class JSONNode;

// A kind of ticket that changes a skill for nothing.
struct SkillPriceItem {
    explicit SkillPriceItem(const JSONNode& node);

    int no;  // Sent with the change.
    std::string imgPath;
    int count;
};

// What changing one of a player's skills costs.
struct SkillPrice {
    explicit SkillPrice(const JSONNode& node);

    bool hasTickets() const;

    std::vector<std::shared_ptr<SkillPriceItem>> items;
    int cash;
};

// What upgrading a player by the instructor costs.
struct InstructorPrice {
    explicit InstructorPrice(const JSONNode& node);

    int ticketCnt;
    int cash;
};

}  // namespace dugout
