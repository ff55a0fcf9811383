/*
 * Holds one album page and derives the lists that are shown from it. The getters filter and sort
 * fresh vectors on each call, so players keeps its order, while the cards themselves are shared
 * with it. The club, year and filter can be set aside with backup and put back with restore.
 */
#include "model/market/PlayerAlbum.h"

#include <algorithm>
#include <tuple>

#include "engine/file/JSONNode.h"

namespace dugout {
namespace {

int nativeOverall(const Player& player) {
    return player.getOverall(StatType::NATIVE);
}

// MONSTER first, then SPECIAL, then the rest.
int typeRank(const Player& player) {
    if (player.playerType == PlayerType::MONSTER) return 0;
    if (player.playerType == PlayerType::SPECIAL) return 1;
    return 2;
}

// The overall is negated to put the highest first: -80 sorts before -75. Widening to 64 bits first
// keeps the negation from overflowing. Name, person, type and finally playerId break ties, and
// cref compares the names without copying them.
bool playerOrder(const std::shared_ptr<PlayerAlbumItem>& a, const std::shared_ptr<PlayerAlbumItem>& b) {
    return std::make_tuple(-int64_t{nativeOverall(*a)}, std::cref(a->name), a->personId, typeRank(*a), a->playerId) <
           std::make_tuple(-int64_t{nativeOverall(*b)}, std::cref(b->name), b->personId, typeRank(*b), b->playerId);
}

// False sorts before true, so the negated isFielder puts fielders ahead of pitchers.
bool monsterOrder(const std::shared_ptr<PlayerAlbumItem>& a, const std::shared_ptr<PlayerAlbumItem>& b) {
    return std::make_tuple(!a->isFielder(), -int64_t{nativeOverall(*a)}, std::cref(a->name), a->playerId) <
           std::make_tuple(!b->isFielder(), -int64_t{nativeOverall(*b)}, std::cref(b->name), b->playerId);
}

// The text "null" must become empty, or isActivated would take the card for one that was owned.
std::string dateOf(const JSONNode& node) {
    std::string date = node.getString("firstOwnDate");
    return date == "null" ? std::string() : date;
}

}  // namespace

PlayerAlbumItem::PlayerAlbumItem(const JSONNode& node)
    : Player(node), firstOwnDate(dateOf(node)), owned(node["owned"].asBool()), wish(node.getBool("wish")) {}

PlayerAlbum::PlayerAlbum(const JSONNode& node)
    : teamCode(node["teamCode"].asString()),
      year(node["year"].asInt()),
      name(node["name"].asString()),
      badgeCode(node["badgeCode"].asString()),
      players(node["players"].asSharedList<PlayerAlbumItem>()),
      normalTicketCnt(node.getInt("normalTicketCnt")),
      specialTicketCnt(node.getInt("specialTicketCnt")),
      monsterTicketCnt(node.getInt("monsterTicketCnt")),
      wishEnabled(node.getBool("wishEnabled")) {}

int PlayerAlbum::getTicketCnt(PlayerType type) const {
    switch (type) {
        case PlayerType::NORMAL: return normalTicketCnt;
        case PlayerType::SPECIAL: return specialTicketCnt;
        case PlayerType::MONSTER: return monsterTicketCnt;
        default: return 0;
    }
}

std::pair<int, int> PlayerAlbum::getPlayerCnt(PlayerType type) const {
    std::pair<int, int> counts;
    for (const auto& item : players) {
        if (item->playerType != type) continue;
        ++counts.first;
        // This counts cards by firstOwnDate, not by owned, so a card that the team has since lost
        // still counts.
        if (item->isActivated()) ++counts.second;
    }
    return counts;
}

PlayerAlbum::Items PlayerAlbum::getMonsters() const {
    Items monsters;
    // On the wish list getPlayers includes the monsters, so listing them here too would show them
    // twice.
    if (isWishList()) return monsters;
    std::copy_if(players.begin(), players.end(), std::back_inserter(monsters),
                 [](const auto& item) { return item->playerType == PlayerType::MONSTER; });
    std::stable_sort(monsters.begin(), monsters.end(), monsterOrder);
    return monsters;
}

PlayerAlbum::Items PlayerAlbum::getPlayers(PlayerCategory category) const {
    Items listed;
    for (const auto& item : players) {
        if (item->playerCategory != category) continue;
        const bool shown = item->playerType == PlayerType::SPECIAL ||
                           (item->playerType == PlayerType::NORMAL && !normalHidden) ||
                           (item->playerType == PlayerType::MONSTER && isWishList());
        if (shown) listed.push_back(item);
    }
    std::stable_sort(listed.begin(), listed.end(), playerOrder);
    return listed;
}

// Call backup first: until then the saved year is 0, which would turn the page into a wish list.
// The cards in players are not restored.
void PlayerAlbum::restore() {
    teamCode = backup_.teamCode;
    year = backup_.year;
    normalHidden = backup_.normalHidden;
}

bool PlayerAlbum::isModified() const {
    return teamCode != backup_.teamCode || year != backup_.year || normalHidden != backup_.normalHidden;
}

}  // namespace dugout
