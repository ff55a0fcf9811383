/*
 * Answers who is in the line-up and who is left over, by combining the id lists inherited from
 * Lineup with the players the roster owns. Players are held twice, in a list that keeps their
 * order and in a map for lookup by id, and both must change together. The free functions judge
 * batting slots and pitching roles and add up overalls.
 */
#include "model/Roster.h"

#include <algorithm>

#include "model/Clamped.h"
#include "model/Parsing.h"

namespace dugout {
namespace {

bool contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The first list is taken by value, so the caller's own stays unchanged. Order and duplicates are
// kept.
std::vector<int> joined(std::vector<int> ids, const std::vector<int>& more) {
    ids.insert(ids.end(), more.begin(), more.end());
    return ids;
}

}  // namespace

// The map is built from players_, which must therefore stay declared before it in the class.
Roster::Roster(const JSONNode& node)
    : Lineup{node["startings"].asList<PosPlayerId>(), node["backupIds"].asInts(), node["spIds"].asInts(),
             node["rpIds"].asInts(), node["cpIds"].asInts()},
      players_(node["players"].asSharedList<TeamPlayer>()),
      playersById_(byPlayerId(players_)) {}

std::shared_ptr<TeamPlayer> Roster::getPlayer(int playerId) const {
    const auto found = playersById_.find(playerId);
    return found == playersById_.end() ? nullptr : found->second;
}

// Follows the order of the ids, but a skipped id shortens the result, so an index in it need not
// match the line-up slot.
TeamPlayerList Roster::getPlayers(const std::vector<int>& ids) const {
    TeamPlayerList list;
    for (int id : ids) {
        if (auto player = getPlayer(id)) list.push_back(std::move(player));
    }
    return list;
}

TeamPlayerList Roster::getPlayers(PlayerCategory category, const std::vector<int>& excludedIds) const {
    TeamPlayerList list;
    for (const auto& player : players_) {
        if (player->playerCategory == category && !contains(excludedIds, player->playerId)) list.push_back(player);
    }
    return list;
}

std::vector<int> Roster::getStartingIds() const {
    std::vector<int> ids;
    for (const PosPlayerId& slot : startings) ids.push_back(slot.playerId);
    return ids;
}

std::vector<int> Roster::getStaffIds() const {
    return joined(joined(spIds, rpIds), cpIds);
}

TeamPlayerList Roster::getFirstPlayers() const {
    return getPlayers(joined(getStartingIds(), getStaffIds()));
}

TeamPlayerList Roster::getSecondFielders() const {
    return getPlayers(PlayerCategory::FIELDER, joined(getStartingIds(), backupIds));
}

std::shared_ptr<TeamPlayer> Roster::getRotationPitcher(int index) const {
    return index >= 0 && index < std::ssize(spIds) ? getPlayer(spIds[index]) : nullptr;
}

void Roster::putPlayer(const std::shared_ptr<TeamPlayer>& player) {
    // The old object must be looked up before the map is overwritten. Afterwards getPlayer would
    // return the new one, which is not in the list, and the player would be added a second time.
    const auto place = std::find(players_.begin(), players_.end(), getPlayer(player->playerId));
    playersById_[player->playerId] = player;
    if (place == players_.end()) {
        players_.push_back(player);
    } else {
        *place = player;
    }
}

// Line-up lists keep the id; queries by id then skip it.
void Roster::erasePlayer(int playerId) {
    std::erase_if(players_, [&](const auto& player) { return player->playerId == playerId; });
    playersById_.erase(playerId);
}

bool isPreferBO(const std::string& preferBO, int battingOrder) {
    if (battingOrder < 1) return false;
    // Slots 1 and 2 match "UP", 3 to 5 "CU", and 6 onwards "DN".
    return preferBO == (battingOrder <= 2 ? "UP" : battingOrder <= 5 ? "CU" : "DN");
}

bool checkPitPos(const Player& first, const Player& second) {
    return (first.pitPos == PitPos::SP) == (second.pitPos == PitPos::SP);
}

bool isBadBullpen(const Player& player, const std::vector<int>& rpIds, const std::vector<int>& cpIds) {
    if (player.pitPos == PitPos::SP) return false;
    // True for an RP listed among the closers or a CP listed among the relievers.
    return contains(player.pitPos == PitPos::RP ? cpIds : rpIds, player.playerId);
}

int sumOverall(const TeamPlayerList& players, StatType type) {
    // Summed in 64 bits so that the total cannot overflow before it is clamped to int.
    int64_t sum = 0;
    for (const auto& player : players) sum += player->getOverall(type);
    return clampedSum({sum});
}

}  // namespace dugout
