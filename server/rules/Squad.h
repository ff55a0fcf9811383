#pragma once

#include <map>
#include <utility>

#include "server/rules/Roster.h"

namespace server {

/// A player with every bonus worked out, to the same figures as the client's.
struct RatedPlayer {
    RatedPlayer(const Card& card, Player own) : card(card), own(std::move(own)) {}

    const Card& card;
    /// A copy, as he was when rated. Change the roster's.
    Player own;

    int upgradeStat = 0, seasonBufStat = 0, deckBufStat = 0;
    /// He bats where he likes to; he is a reliever closing, or a closer relieving.
    bool goodBO = false, badBullpen = false;

    /// With training, instruction and upgrades.
    int nativeOverall = 0;
    /// As he would play today: with buffs, items and condition too.
    int overall = 0;
    Stats stats;
    /// Likewise, by Role from C to OF; 0 where he cannot play.
    std::array<int, 6> fielding{};

    int pureOverall() const { return nativeOverall + deckBufStat; }
    int deckOverall() const { return pureOverall() + seasonBufStat; }
    /// 0 for the DH.
    int fieldingAt(Position position) const {
        return position == Position::DH ? 0 : fielding[static_cast<std::size_t>(roleAt(position))];
    }
};

/// A snapshot of a team's players, rated under a line-up: what games are played with and replies are written from.
class Squad {
public:
    /// Under the roster's own line-up.
    Squad(World& world, const Team& team);
    Squad(World& world, const Team& team, Lineup lineup);

    const Team& team() const { return *team_; }
    const Lineup& lineup() const { return lineup_; }
    /// What the equipment in use adds.
    const Stats& itemStats() const { return itemStats_; }

    /// In the roster's order.
    const std::vector<RatedPlayer>& players() const { return players_; }
    /// Refuses the request with NOT_EXIST_TEAM_PLAYER when he is not here.
    const RatedPlayer& player(int playerId) const;
    /// In the order of Lineup::playerIds.
    std::vector<const RatedPlayer*> firstTeam() const;
    const RatedPlayer& startingPitcher() const;

    /// The first team's pure overalls together: the figure that a team is known by.
    int overall() const;

    /// For a mode with a rotation of its own: the rest that its starters need there, by player id, in place of the
    /// roster's. Nobody's ratings depend on it.
    Squad& restingAs(const std::map<int, int>& spStates);

private:
    const Team* team_;
    Lineup lineup_;
    Stats itemStats_;
    std::vector<RatedPlayer> players_;
};

/// Slots count from 0.
bool likesSlot(BattingPreference preference, std::size_t slot);

/// Whether the line-up's players are enough for its deck.
bool isDeckAvailable(World& world, const Lineup& lineup);

}  // namespace server
