#pragma once

#include <set>

#include "model/Deck.h"
#include "model/Roster.h"

namespace dugout {

struct PlayerRealRecord;
struct PlayerRecord;

// A team's roster, with the rules by which its owner rearranges it before saving. Arguments are player ids.
class TeamRoster : public Roster {
public:
    explicit TeamRoster(const JSONNode& node);

    // Tells which request saves this roster.
    virtual std::string getRosterId() const { return "LEAGUE"; }
    std::shared_ptr<TeamPlayer> getStartingPitcher() const override { return getRotationPitcher(nextSpNo); }

    bool isFirstFielder(int playerId) const;
    bool isFirstPitcher(int playerId) const;
    std::set<int> getFirstFielderIds() const;
    std::set<int> getFirstPitcherIds() const;
    std::set<int> getFirstPlayerIds() const;
    // The persons of the first team and the bench.
    std::set<int> getFirstPersonIds() const;
    // Whether the line-up differs from the one that the server sent.
    bool isModified() const { return saved_ != static_cast<const Lineup&>(*this); }

    // Takes a player's new record, and gives it the flags and buffs of its place.
    virtual void updatePlayer(const std::shared_ptr<TeamPlayer>& player);
    // Leaves the line-up as it is.
    void removePlayer(int playerId);
    const Stats& getItemBufStats() const { return itemBufStats_; }
    void setItemBufStats(const Stats& stats);
    // Recomputes who gets the bonus of `deck`.
    void setDeckStatToFirstPlayers();
    // The rule that gives the first team the deck's bonus, a script that the deck engine installs.
    static inline void (*applyDeckStat)(TeamRoster& roster) = nullptr;

    // Whether the candidate can field the starter's position.
    bool checkRosterPosition(int starterId, int candidateId) const;
    bool isSwapPositionAvailable(int firstId, int secondId) const;
    // Two starters exchange positions and keep their batting slots.
    bool swapFirstFielderPosition(int firstId, int secondId);

    // With `checkPerson`, a second card of a person who is already in the team is refused.
    bool isSubstitutableFielder(int outId, int inId, bool checkPerson) const;
    bool isSubstitutablePitcher(int outId, int inId, bool checkPerson) const;
    // A reserve takes the other's place; two of the first team exchange theirs.
    bool substituteFielder(int outId, int inId);
    bool substitutePitcher(int outId, int inId);
    // The reserves who could take the place, persons aside.
    TeamPlayerList getSubstituteFielders(int outId) const;
    TeamPlayerList getSubstitutePitchers(int outId) const;

    int getOverall() const { return sumOverall(getFirstPlayers(), StatType::CURRENT); }
    int getPureOverall() const { return sumOverall(getFirstPlayers(), StatType::PURE); }
    int getDeckOverall() const { return sumOverall(getFirstPlayers(), StatType::DECK); }
    int getFielderOverall() const { return sumOverall(getStartingFielders(), StatType::CURRENT); }
    int getFielderDeckOverall() const { return sumOverall(getStartingFielders(), StatType::DECK); }
    int getPitcherOverall() const { return sumOverall(getFirstPitchers(), StatType::CURRENT); }
    int getPitcherDeckOverall() const { return sumOverall(getFirstPitchers(), StatType::DECK); }
    int getSeasonPlayerCount() const;
    // "XR" down to "E".
    static std::string getOverallGrade(int overall);

    int teamId;
    std::string teamName;
    int grade;
    int nextSpNo;  // Index into spIds.
    int rosterLimit;
    Deck deck;
    std::map<int, std::shared_ptr<PlayerRecord>> leagueRecords;
    std::map<int, std::shared_ptr<PlayerRecord>> ladderRecords;
    std::map<int, std::shared_ptr<PlayerRealRecord>> realRecords;

private:
    // The index into `startings`, or -1.
    int findStarter(int playerId) const;
    int* findStaffSlot(const Player& pitcher);
    bool isPersonFree(const Player& out, const Player& in) const;
    void updatePlaceFlags(int playerId);

    Stats itemBufStats_;
    Lineup saved_;
};

class PvpRoster : public TeamRoster {
public:
    explicit PvpRoster(const JSONNode& node);

    std::string getRosterId() const override { return "PVP"; }

    bool autoLoaded;  // The server chose this line-up itself.
};

class CompetitionRoster : public PvpRoster {
public:
    explicit CompetitionRoster(const JSONNode& node);

    std::string getRosterId() const override { return "COMPETITION"; }
    void updatePlayer(const std::shared_ptr<TeamPlayer>& player) override;

    const bool lock;
};

}  // namespace dugout
