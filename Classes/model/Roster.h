#pragma once

#include <map>
#include <vector>

#include "model/PosPlayerId.h"
#include "model/TeamPlayer.h"

namespace dugout {

// Who plays where. The first team is the starters and the pitching staff.
struct Lineup {
    bool operator==(const Lineup&) const = default;

    std::vector<PosPlayerId> startings;  // In batting order.
    std::vector<int> backupIds;
    std::vector<int> spIds;  // In rotation order.
    std::vector<int> rpIds;
    std::vector<int> cpIds;
};

// A line-up and the players it is drawn from. Queries pass over an id that has no player.
class Roster : public Lineup {
public:
    explicit Roster(const JSONNode& node);
    Roster(const Roster&) = delete;
    Roster& operator=(const Roster&) = delete;
    virtual ~Roster() = default;

    // Null when the roster has no such player.
    std::shared_ptr<TeamPlayer> getPlayer(int playerId) const;
    // Everybody, in the server's order.
    const TeamPlayerList& getPlayers() const { return players_; }
    TeamPlayerList getPlayers(const std::vector<int>& ids) const;
    TeamPlayerList getPlayers(PlayerCategory category, const std::vector<int>& excludedIds) const;

    std::vector<int> getStartingIds() const;
    // Starters, relievers, closers.
    std::vector<int> getStaffIds() const;
    TeamPlayerList getStartingFielders() const { return getPlayers(getStartingIds()); }
    TeamPlayerList getFirstPitchers() const { return getPlayers(getStaffIds()); }
    TeamPlayerList getFirstPlayers() const;
    TeamPlayerList getSecondFielders() const;
    TeamPlayerList getSecondPitchers() const { return getPlayers(PlayerCategory::PITCHER, getStaffIds()); }
    virtual std::shared_ptr<TeamPlayer> getStartingPitcher() const { return getRotationPitcher(0); }
    // Null outside the rotation.
    std::shared_ptr<TeamPlayer> getRotationPitcher(int index) const;

protected:
    void putPlayer(const std::shared_ptr<TeamPlayer>& player);
    void erasePlayer(int playerId);

private:
    TeamPlayerList players_;
    std::map<int, std::shared_ptr<TeamPlayer>> playersById_;
};

// Whether a batter with that preference likes batting in that slot, counted from 1.
bool isPreferBO(const std::string& preferBO, int battingOrder);
// Starters trade places only with starters, the bullpen only within itself.
bool checkPitPos(const Player& first, const Player& second);
bool isBadBullpen(const Player& player, const std::vector<int>& rpIds, const std::vector<int>& cpIds);
int sumOverall(const TeamPlayerList& players, StatType type);

}  // namespace dugout
