/*
 * Carries out a Reward against a team and writes down what was given in a Receipt, and sums a
 * Reward up as a name and a picture for lists. Both grant overloads end in grantOnto, which adds
 * to the receipt it is passed, so several rewards can share one. A box goes back through grant and
 * so gets a nested receipt. The summaries are built from partsOf, which grants nothing.
 */
#include "server/rules/Reward.h"

#include <algorithm>

#include <fmt/format.h>

#include "server/base/World.h"
#include "server/http/Request.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Items.h"
#include "server/rules/Roster.h"

namespace server {
namespace {

// The request's field for each group and the group's first year. With five years to a group,
// year95 stands for 1995 to 1999, and no year falls into two groups.
constexpr std::pair<const char*, int> kYearGroups[] = {
    {"year90", 1990}, {"year95", 1995}, {"year00", 2000}, {"year05", 2005}, {"year10", 2010}};
constexpr std::size_t kYearsInGroup = 5;
constexpr std::size_t kMinYearGroups = 3;

// Indexed by the number of the CardType, so the order here must follow that enum. The picture
// codes run one higher: index 0 goes with PLAYER_1.
constexpr const char* kCardNames[] = {"선수 카드", "시즌 선수 카드", "스페셜 선수 카드", "몬스터 선수 카드"};

struct Part {
    std::string name;
    std::string image;
};

Part cardPart(CardType type) {
    const int index = static_cast<int>(type);
    return {kCardNames[index], itemImage(fmt::format("PLAYER_{}", index + 1))};
}

// The parts for which a receipt has no display but its text.
std::vector<Part> supplies(World& world, const Reward& reward) {
    std::vector<Part> parts;
    for (const auto& [code, count] : reward.items) {
        parts.push_back({fmt::format("{} {}개", itemOf(world, code).name, count), itemImage(code)});
    }
    if (reward.energy > 0) parts.push_back({fmt::format("에너지 {}", reward.energy), itemImage("ENERGY")});
    if (reward.tickets > 0) parts.push_back({fmt::format("티켓 {}장", reward.tickets), itemImage("TICKET")});
    return parts;
}

// The most exciting first.
std::vector<Part> partsOf(World& world, const Reward& reward) {
    // The order of the steps below matters: the first part gives rewardName its leading words and
    // rewardImage its picture. One box counts as one part, whatever is inside it.
    std::vector<Part> parts(reward.boxes.size(), {"선물 상자", itemImage("BOX")});
    for (const int id : reward.cardIds) {
        const Card& card = cardOf(world, id);
        // A known card is called by its own name but shows the picture that its type shares.
        parts.push_back({card.fullName(), cardPart(card.type).image});
    }
    for (const CardFilter& filter : reward.players) {
        // Nothing has been drawn yet, so a filter can be shown by type only: the first of its
        // types, or Normal when it leaves the type open.
        parts.push_back(cardPart(filter.types.empty() ? CardType::Normal : *filter.types.begin()));
    }
    for (Part& part : supplies(world, reward)) parts.push_back(std::move(part));
    if (reward.cash > 0) parts.push_back({fmt::format("{} 캐시", reward.cash), itemImage("CASH")});
    if (reward.ap > 0) parts.push_back({fmt::format("{} AP", fmt::group_digits(reward.ap)), itemImage("AP")});
    for (const std::string& code : reward.badges) {
        parts.push_back({badgeOf(world, code).name + " 엠블럼", badgeImage(code)});
    }
    return parts;
}

// Breaks go between lines only: the first line gets none before it, and an empty line changes
// nothing.
void addLine(Receipt& receipt, std::string_view line) {
    if (!receipt.content.empty() && !line.empty()) receipt.content += kLineBreak;
    receipt.content += line;
}

}  // namespace

bool Reward::givesPlayers() const {
    // Looks into boxes at any depth, since each box is a Reward itself.
    return !players.empty() || !cardIds.empty() ||
           std::any_of(boxes.begin(), boxes.end(), std::mem_fn(&Reward::givesPlayers));
}

void grantOnto(Receipt& receipt, World& world, Team& team, const Reward& reward, const std::set<int>& years) {
    // A reward that brings players but has no text of its own is described by its name; any other
    // reward without text adds no line here.
    addLine(receipt, reward.content.empty() && reward.givesPlayers() ? rewardName(world, reward) : reward.content);
    // The Receipt has no field for energy, tickets or the number of an item, so these lines are
    // where it tells them.
    for (const Part& part : supplies(world, reward)) addLine(receipt, part.name);

    earn(team, {reward.ap, reward.cash});
    receipt.ap += reward.ap;
    receipt.cash += reward.cash;
    energyOf(world, team).value += reward.energy;
    ticketsOf(world, team).value += reward.tickets;
    for (const auto& [code, count] : reward.items) {
        addItem(world, team, code, count);
        receipt.rewardItems.push_back({{"itemAttrCode", code}, {"imgPath", itemImage(code)}});
    }
    for (const std::string& code : reward.badges) {
        // A badge is listed only when addBadge reports true, so the receipt can name fewer badges
        // than the reward holds.
        if (addBadge(world, team, code)) receipt.badgeCodes.push_back(code);
    }
    for (const int id : reward.cardIds) receipt.playerGets.push_back(acquireCard(world, team, cardOf(world, id)));
    // The filter is copied on purpose: the years filled in below must not get into the reward,
    // which may be granted again.
    for (CardFilter filter : reward.players) {
        // Years that the filter sets itself win over the receiver's choice.
        if (filter.years.empty()) filter.years = years;
        receipt.playerGets.push_back(acquireCard(world, team, drawCard(world, filter)));
    }
    for (const Reward& box : reward.boxes) {
        // What a box gives is counted on its own receipt and not in the totals of the outer one.
        // The chosen years are handed on, so they hold for the cards inside too.
        receipt.giftBoxes.push_back({{"imgPath", itemImage("BOX")}, {"reward", grant(world, team, box, years)}});
    }
}

Receipt grant(World& world, Team& team, const Reward& reward, const std::set<int>& years) {
    Receipt receipt;
    grantOnto(receipt, world, team, reward, years);
    return receipt;
}

Receipt grant(World& world, Team& team, const Reward& reward, const Request& request) {
    // The years are worked out before the grant begins, so a refused choice leaves the team as it
    // was. Without chooseYears the request is not looked at.
    return grant(world, team, reward, reward.chooseYears ? chosenYears(request) : std::set<int>());
}

std::set<int> chosenYears(const Request& request) {
    std::set<int> years;
    for (const auto& [field, firstYear] : kYearGroups) {
        if (!request.has(field) || !request.flag(field)) continue;
        for (int year = firstYear; year < firstYear + static_cast<int>(kYearsInGroup); ++year) years.insert(year);
    }
    // Counted in years, not groups: three groups make 15 and pass, two make 10 and are refused.
    require(years.size() >= kMinYearGroups * kYearsInGroup, "INVALID_PLAYER_YEAR_OPTION");
    return years;
}

std::string rewardName(World& world, const Reward& reward) {
    const std::vector<Part> parts = partsOf(world, reward);
    if (parts.empty()) return reward.content;
    // With a box, an energy part and a ticket part, the name is the box's followed by a count of
    // 2, the parts left unnamed.
    return parts.size() == 1 ? parts.front().name : fmt::format("{} 외 {}종", parts.front().name, parts.size() - 1);
}

std::string rewardImage(World& world, const Reward& reward) {
    const std::vector<Part> parts = partsOf(world, reward);
    return parts.empty() ? "" : parts.front().image;
}

}  // namespace server
