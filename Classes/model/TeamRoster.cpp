/*
 * Keeps a team's roster while its owner rearranges it, and compares it with the line-up first
 * received. Edits change the ids in the line-up lists, while the player objects carry flags and
 * buffs that depend on their place, so each substitution ends by refreshing those flags. The check
 * methods are shared by the edits and by queries that change nothing. The PVP and competition
 * variants add their own flags, the latter also marking its players as locked.
 */
#include "model/TeamRoster.h"

#include <algorithm>

#include "model/GameConstant.h"
#include "model/Parsing.h"
#include "model/PlayerRecord.h"

namespace dugout {
namespace {

std::set<int> toSet(const std::vector<int>& ids) {
    return {ids.begin(), ids.end()};
}

// The pointer lets a caller overwrite the id in place. It holds only until the vector is resized.
int* findId(std::vector<int>& ids, int id) {
    const auto found = std::find(ids.begin(), ids.end(), id);
    return found == ids.end() ? nullptr : &*found;
}

// Nothing for a position that takes no fielding.
std::optional<DefPos> toDefPos(RosterPosition position) {
    switch (position) {
        case RosterPosition::C: return DefPos::C;
        case RosterPosition::B1: return DefPos::B1;
        case RosterPosition::B2: return DefPos::B2;
        case RosterPosition::B3: return DefPos::B3;
        case RosterPosition::SS: return DefPos::SS;
        // The three outfield spots share one fielding rating.
        case RosterPosition::LF:
        case RosterPosition::CF:
        case RosterPosition::RF: return DefPos::OF;
        default: return std::nullopt;
    }
}

}  // namespace

// The base class has parsed the line-up by the time saved_ copies it, so the copy is the received
// state. As isModified compares values, undoing an edit by hand makes the roster unmodified again.
TeamRoster::TeamRoster(const JSONNode& node)
    : Roster(node),
      teamId(node["teamId"].asInt()),
      teamName(node["teamName"].asString()),
      grade(node["grade"].asInt()),
      nextSpNo(node["nextSpNo"].asInt()),
      rosterLimit(node["rosterLimit"].asInt()),
      deck(node),
      leagueRecords(byPlayerId(readOptionalList<PlayerRecord>(node, "leagueRecords"))),
      ladderRecords(byPlayerId(readOptionalList<PlayerRecord>(node, "ladderRecords"))),
      realRecords(byPlayerId(readOptionalList<PlayerRealRecord>(node, "realRecords"))),
      saved_(static_cast<const Lineup&>(*this)) {
    // Must run after the base class has read the players, because the buffs are written into each
    // of them.
    if (auto buffs = node.findFilled("itemBufStats")) {
        Stats stats;
        stats.set(*buffs);
        setItemBufStats(stats);
    }
    setDeckStatToFirstPlayers();
}

int TeamRoster::findStarter(int playerId) const {
    for (int i = 0; i < std::ssize(startings); ++i) {
        if (startings[i].playerId == playerId) return i;
    }
    return -1;
}

bool TeamRoster::isFirstFielder(int playerId) const {
    return findStarter(playerId) >= 0;
}

bool TeamRoster::isFirstPitcher(int playerId) const {
    return getFirstPitcherIds().contains(playerId);
}

std::set<int> TeamRoster::getFirstFielderIds() const {
    return toSet(getStartingIds());
}

std::set<int> TeamRoster::getFirstPitcherIds() const {
    return toSet(getStaffIds());
}

std::set<int> TeamRoster::getFirstPlayerIds() const {
    std::set<int> ids = getFirstFielderIds();
    ids.merge(getFirstPitcherIds());
    return ids;
}

// Counts persons, not cards: two cards of one person give one entry. The bench is included, which
// getFirstPlayerIds leaves out.
std::set<int> TeamRoster::getFirstPersonIds() const {
    std::set<int> persons;
    for (const auto& player : getFirstPlayers()) persons.insert(player->personId);
    for (const auto& player : getPlayers(backupIds)) persons.insert(player->personId);
    return persons;
}

// Call this after the line-up lists have changed, since both flags are worked out from them. An
// unknown id is ignored.
void TeamRoster::updatePlaceFlags(int playerId) {
    const auto player = getPlayer(playerId);
    if (!player) return;
    if (player->isFielder()) {
        // Batting orders count from 1: index 2 is the third batter, and a player who does not
        // start passes 0.
        player->goodBO = isPreferBO(player->preferBO, findStarter(playerId) + 1);
    } else {
        player->badBullpen = isBadBullpen(*player, rpIds, cpIds);
    }
}

void TeamRoster::updatePlayer(const std::shared_ptr<TeamPlayer>& player) {
    // The record has to be stored first, because updatePlaceFlags looks the player up by id.
    putPlayer(player);
    updatePlaceFlags(player->playerId);
    player->itemBufStats = itemBufStats_;
    setDeckStatToFirstPlayers();
}

void TeamRoster::removePlayer(int playerId) {
    // The records are keyed by the same id and go with the player.
    erasePlayer(playerId);
    leagueRecords.erase(playerId);
    ladderRecords.erase(playerId);
    realRecords.erase(playerId);
}

void TeamRoster::setItemBufStats(const Stats& stats) {
    itemBufStats_ = stats;
    for (const auto& player : getPlayers()) player->itemBufStats = stats;
}

// Clears the old bonus before the hook runs, so that repeated calls do not build on an earlier
// result. With no hook installed, the first players are left at 0.
void TeamRoster::setDeckStatToFirstPlayers() {
    for (const auto& player : getFirstPlayers()) player->deckBufStat = 0;
    if (applyDeckStat) applyDeckStat(*this);
}

// A fielding position needs a nonzero original rating there, DH takes any player of the roster,
// and other positions without fielding take nobody. An unknown starter or candidate gives false.
bool TeamRoster::checkRosterPosition(int starterId, int candidateId) const {
    const int slot = findStarter(starterId);
    const auto candidate = getPlayer(candidateId);
    if (slot < 0 || !candidate) return false;
    const RosterPosition position = startings[slot].position;
    const auto defPos = toDefPos(position);
    return defPos ? candidate->getOriginalDfStat(*defPos) != 0 : position == RosterPosition::DH;
}

bool TeamRoster::isSwapPositionAvailable(int firstId, int secondId) const {
    return checkRosterPosition(firstId, secondId) && checkRosterPosition(secondId, firstId);
}

bool TeamRoster::swapFirstFielderPosition(int firstId, int secondId) {
    if (!isSwapPositionAvailable(firstId, secondId)) return false;
    PosPlayerId& first = startings[findStarter(firstId)];
    PosPlayerId& second = startings[findStarter(secondId)];
    // Only the positions move; the ids stay in their slots. A catcher batting first and a DH
    // batting fifth become a DH batting first and a catcher batting fifth. The batting order is
    // unchanged, so goodBO needs no refresh.
    std::swap(first.pos, second.pos);
    std::swap(first.position, second.position);
    return true;
}

// Another card of the outgoing person is fine, since the old one leaves.
bool TeamRoster::isPersonFree(const Player& out, const Player& in) const {
    return in.personId == out.personId || !getFirstPersonIds().contains(in.personId);
}

bool TeamRoster::isSubstitutableFielder(int outId, int inId, bool checkPerson) const {
    const auto out = getPlayer(outId);
    // The order of the tests matters: checkRosterPosition has shown that inId exists before its
    // player is dereferenced.
    return out && checkRosterPosition(outId, inId) && (!checkPerson || isPersonFree(*out, *getPlayer(inId)));
}

bool TeamRoster::isSubstitutablePitcher(int outId, int inId, bool checkPerson) const {
    const auto out = getPlayer(outId);
    const auto in = getPlayer(inId);
    if (!out || !in || !checkPitPos(*out, *in)) return false;
    // A pitcher already on the staff only trades places, so he brings in no new person.
    return !checkPerson || isFirstPitcher(inId) || isPersonFree(*out, *in);
}

bool TeamRoster::substituteFielder(int outId, int inId) {
    const int outSlot = findStarter(outId);
    if (outSlot < 0) return false;
    if (const int inSlot = findStarter(inId); inSlot >= 0) {
        // Whole entries are exchanged, so both starters keep their positions and trade batting
        // slots. That is why no position check is needed here.
        std::swap(startings[outSlot], startings[inSlot]);
    } else if (isSubstitutableFielder(outId, inId, true)) {
        // The reserve inherits the batting slot and the position.
        startings[outSlot].playerId = inId;
    } else {
        return false;
    }
    updatePlaceFlags(outId);
    updatePlaceFlags(inId);
    return true;
}

// Returns null for a pitcher who is not on the staff. Starters are sought only in spIds, others in
// rpIds and then cpIds.
int* TeamRoster::findStaffSlot(const Player& pitcher) {
    if (pitcher.pitPos == PitPos::SP) return findId(spIds, pitcher.playerId);
    int* slot = findId(rpIds, pitcher.playerId);
    return slot ? slot : findId(cpIds, pitcher.playerId);
}

bool TeamRoster::substitutePitcher(int outId, int inId) {
    if (!isSubstitutablePitcher(outId, inId, true)) return false;
    int* outSlot = findStaffSlot(*getPlayer(outId));
    if (!outSlot) return false;
    // Both slots are found before either is written; a search after writing inId could hit the
    // wrong one. With rpIds {11, 12} and cpIds {20}, putting 12 in for 20 gives {11, 20} and {12}.
    if (int* inSlot = findStaffSlot(*getPlayer(inId))) *inSlot = outId;
    *outSlot = inId;
    updatePlaceFlags(outId);
    updatePlaceFlags(inId);
    return true;
}

TeamPlayerList TeamRoster::getSubstituteFielders(int outId) const {
    const int slot = findStarter(outId);
    if (slot < 0 || startings[slot].position == RosterPosition::NONE) return {};
    TeamPlayerList candidates = getSecondFielders();
    // For DH there is no rating to test, so all the reserve fielders stay in the list.
    if (const auto defPos = toDefPos(startings[slot].position)) {
        std::erase_if(candidates, [&](const auto& player) { return player->getOriginalDfStat(*defPos) == 0; });
    }
    return candidates;
}

TeamPlayerList TeamRoster::getSubstitutePitchers(int outId) const {
    const auto out = getPlayer(outId);
    if (!out) return {};
    TeamPlayerList candidates = getSecondPitchers();
    std::erase_if(candidates, [&](const auto& player) { return !checkPitPos(*out, *player); });
    return candidates;
}

int TeamRoster::getSeasonPlayerCount() const {
    int count = 0;
    for (const auto& player : getFirstPlayers()) count += player->playerType == PlayerType::SEASON;
    return count;
}

// The thresholds have to run from highest to lowest, because the first one reached decides. An
// overall below that of "D" gives "E".
std::string TeamRoster::getOverallGrade(int overall) {
    const std::pair<int, const char*> grades[] = {
        {GameConstant::overallGradeXR, "XR"},   {GameConstant::overallGradeR, "R"},
        {GameConstant::overallGradeSSS, "SSS"}, {GameConstant::overallGradeSS, "SS"},
        {GameConstant::overallGradeS, "S"},     {GameConstant::overallGradeA, "A"},
        {GameConstant::overallGradeB, "B"},     {GameConstant::overallGradeC, "C"},
        {GameConstant::overallGradeD, "D"},
    };
    for (const auto& [threshold, name] : grades) {
        if (overall >= threshold) return name;
    }
    return "E";
}

PvpRoster::PvpRoster(const JSONNode& node) : TeamRoster(node), autoLoaded(node["autoLoaded"].asBool()) {}

// Runs once the base classes have loaded the players. A locked player no longer reports isLvUp,
// even with points left.
CompetitionRoster::CompetitionRoster(const JSONNode& node) : PvpRoster(node), lock(node["lock"].asBool()) {
    for (const auto& player : getPlayers()) player->rosterLocked = lock;
}

void CompetitionRoster::updatePlayer(const std::shared_ptr<TeamPlayer>& player) {
    PvpRoster::updatePlayer(player);
    // A fresh record starts unlocked, so the lock has to be put on again.
    player->rosterLocked = lock;
}

}  // namespace dugout
