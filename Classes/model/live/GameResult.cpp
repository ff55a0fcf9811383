/*
 * Builds the record of a finished game from one JSON node. GameResult reads the shared facts
 * itself and hands the same whole node to two GameResultTeamSet objects, which pick out their
 * side's keys by prefix. The static parse helpers fill each side's maps and lists, and player ids
 * then link them: a list gives the order, and the maps give the player and the records behind an
 * id. The lookups leave the maps unchanged and answer a missing id with null or a zeroed record.
 */
#include "model/live/GameResult.h"

#include <fmt/format.h>

#include "model/Parsing.h"
#include "model/Player.h"
#include "model/Reward.h"
#include "model/Team.h"
#include "model/TeamRoster.h"
#include "model/live/CompleteAchv.h"

namespace dugout {
namespace {

// Returns a copy, so changing it does not touch the map. For a missing id the playerId in the
// result is 0 as well, not the id that was asked for.
template <class Record>
Record recordOrZeros(const std::map<int, std::shared_ptr<Record>>& records, int playerId) {
    const auto found = records.find(playerId);
    return found == records.end() ? Record() : *found->second;
}

}  // namespace

std::string GameResult::getColor(const JSONNode& node, const std::string& key, const char* fallback) {
    const std::string color = readOptionalText(node, key);
    return color.empty() ? fallback : color;
}

// The template's body is in this source file, so a call from another one links only if an
// instantiation for its Record is emitted here. The GameResultTeamSet constructor uses it for the
// players and both kinds of record. Entries already in the map stay unless the array has the same
// id.
template <class Record>
void GameResult::parseData(std::map<int, std::shared_ptr<Record>>& map, const JSONNode& array) {
    for (const std::shared_ptr<Record>& record : array.asSharedList<Record>()) map[record->playerId] = record;
}

// Appends without clearing, so a second call on the same list would add to the first one's ids.
// The order of the array is kept, which the batting order and the starting pitcher depend on.
void GameResult::parseList(std::vector<int>& list, const JSONNode& array) {
    const std::vector<int> values = array.asInts();
    list.insert(list.end(), values.begin(), values.end());
}

void GameResult::parseStartings(std::vector<PosPlayerId>& list, const JSONNode& array) {
    const std::vector<PosPlayerId> startings = array.asList<PosPlayerId>();
    list.insert(list.end(), startings.begin(), startings.end());
}

PlayerSeasonRecord::PlayerSeasonRecord(const JSONNode& node)
    : playerId(node["playerId"].asInt()),
      batAvg(node["batAvg"].asFloat()),
      batHr(node["batHr"].asInt()),
      batRbi(node["batRbi"].asInt()),
      batSb(node["batSb"].asInt()),
      pitW(node["pitW"].asInt()),
      pitL(node["pitL"].asInt()),
      pitH(node["pitH"].asInt()),
      pitS(node["pitS"].asInt()),
      pitEra(node["pitEra"].asFloat()),
      pitBb(node["pitBb"].asInt()),
      pitK(node["pitK"].asInt()) {}

PlayerGameRecord::PlayerGameRecord(const JSONNode& node)
    : playerId(node["playerId"].asInt()),
      batAb(node["batAb"].asInt()),
      batR(node["batR"].asInt()),
      batHit(node["batHit"].asInt()),
      batRbi(node["batRbi"].asInt()),
      batBb(node["batBb"].asInt()),
      batSo(node["batSo"].asInt()),
      batHr(node["batHr"].asInt()),
      pitIp(node["pitIp"].asInt()),
      pitHit(node["pitHit"].asInt()),
      pitR(node["pitR"].asInt()),
      pitBb(node["pitBb"].asInt()),
      pitK(node["pitK"].asInt()),
      pitHr(node["pitHr"].asInt()),
      pitW(node["pitW"].asInt()),
      pitL(node["pitL"].asInt()),
      pitH(node["pitH"].asInt()),
      pitS(node["pitS"].asInt()) {}

// The digit after the point counts the outs left over, not tenths of an inning: 2 outs give "0.2"
// and 3 give "1". The text is therefore not a number to calculate with; use pitIp for that.
std::string PlayerGameRecord::getIpStr() const {
    return pitIp % 3 == 0 ? fmt::format("{}", pitIp / 3) : fmt::format("{}.{}", pitIp / 3, pitIp % 3);
}

// Only "U" marks the top half; any other direction text counts as the bottom.
InningPlayerRecord::InningPlayerRecord(const JSONNode& node)
    : playerId(node["playerId"].asInt()),
      inning(node["inning"].asInt()),
      bottom(node["dir"].asString() != "U"),
      no(node["no"].asInt()) {}

HomerunRecord::HomerunRecord(const JSONNode& node) : InningPlayerRecord(node), run(node["run"].asInt()) {}

OtherGameResult::OtherGameResult(const JSONNode& node)
    : homeBadgeCode(node["homeBadgeCode"].asString()),
      homeTeamName(node["homeTeamName"].asString()),
      awayBadgeCode(node["awayBadgeCode"].asString()),
      awayTeamName(node["awayTeamName"].asString()),
      homeScore(node["homeScore"].asInt()),
      awayScore(node["awayScore"].asInt()) {}

GameResultTactic::GameResultTactic(const JSONNode& node)
    : playerId(node["playerId"].asInt()),
      title(node["title"].asString()),
      descr(node["descr"].asString()),
      canceled(node["canceled"].asBool()) {}

PlayerExp::PlayerExp(const JSONNode& node)
    : playerId(node["playerId"].asInt()),
      lv(node["lv"].asInt()),
      maxLv(node["maxLv"].asInt()),
      lvUp(node["lvUp"].asBool()),
      exp(node["exp"].asInt()),
      nextExp(node["nextExp"].asInt()),
      gameExp(node["gameExp"].asInt()),
      momExp(node["momExp"].asInt()) {}

// The side is put before each key, so "home" and "CpId" read "homeCpId". The node has to be the
// whole game result, because gameType is read from it without a prefix. The fallback colors are
// white on dark gray.
GameResultTeamSet::GameResultTeamSet(const JSONNode& result, const std::string& side)
    : cpId(result[side + "CpId"].asInt()),
      fgColor(GameResult::getColor(result, side + "FgColor", "(255,255,255)")),
      bgColor(GameResult::getColor(result, side + "BgColor", "(41,41,41)")) {
    GameResult::parseData(players, result[side + "Players"]);
    GameResult::parseData(seasonRecords, result[side + "SeasonRecords"]);
    GameResult::parseData(gameRecords, result[side + "GameRecords"]);
    GameResult::parseList(fielderIds, result[side + "FielderIds"]);
    GameResult::parseList(pitcherIds, result[side + "PitcherIds"]);
    GameResult::parseStartings(startings, result[side + "Startings"]);
    // Other game types leave here with both point fields at 0, so a read that applies to every
    // game has to stand above this line.
    if (result["gameType"].asString() != "LADDER") return;
    point = result[side + "Point"].asInt();
    pointDelta = result[side + "PointDelta"].asInt();
}

std::shared_ptr<SimplePlayer> GameResultTeamSet::findPlayer(int playerId) const {
    const auto found = players.find(playerId);
    return found == players.end() ? nullptr : found->second;
}

// Null has two causes: the side lists no pitcher, or the first one listed has no entry in players.
std::shared_ptr<SimplePlayer> GameResultTeamSet::getStartingPitcher() const {
    return pitcherIds.empty() ? nullptr : findPlayer(pitcherIds.front());
}

// Works on a copy, so fielderIds keeps everyone. Eleven ids give the first nine, but seven give
// just seven, so a caller must not count on nine entries.
std::vector<int> GameResultTeamSet::getBattingOrder() const {
    std::vector<int> order = fielderIds;
    if (order.size() > kBatters) order.resize(kBatters);
    return order;
}

// The trade is tested first, so a starter whose id equals cpId is still "SP". The results are
// string literals, which the caller must not free.
const char* GameResultTeamSet::getPitcherRole(const SimplePlayer& pitcher) const {
    if (pitcher.pitPos == PitPos::SP) return "SP";
    return pitcher.playerId == cpId ? "CP" : "RP";
}

PlayerSeasonRecord GameResultTeamSet::getSeasonRecord(int playerId) const {
    return recordOrZeros(seasonRecords, playerId);
}

PlayerGameRecord GameResultTeamSet::getGameRecord(int playerId) const {
    return recordOrZeros(gameRecords, playerId);
}

// Members are initialized in the order the struct declares them, which this list follows. Both
// teams are created unconditionally, and getTeam and isHomeTeam rely on that when they dereference
// them without a check.
GameResult::GameResult(const JSONNode& node)
    : gameType(node["gameType"].asString()),
      homeTeam(std::make_shared<SimpleTeam>(node["homeTeam"])),
      awayTeam(std::make_shared<SimpleTeam>(node["awayTeam"])),
      homeScore(node["homeScore"].asInt()),
      awayScore(node["awayScore"].asInt()),
      replayData(node["replayData"].asString()),
      winStatus(readEnum(node["winStatus"], {"WIN", "LOSE"}, WinStatus::DRAW)),
      home(node, "home"),
      away(node, "away"),
      homeruns(node["homeruns"].asList<HomerunRecord>()),
      stealBases(node["stealBases"].asList<InningPlayerRecord>()),
      momPlayerId(node["momPlayerId"].asInt()),
      winningHitterId(node["winningHitterId"].asInt()),
      otherGameResults(readOptionalList<OtherGameResult>(node, "otherGameResults")),
      completeAchvs(readOptionalList<CompleteAchv>(node, "completeAchvs")),
      showSeasonRecord(node["showSeasonRecord"].asBool()),
      rewardForHome(node.getShared<Reward>("rewardForHome")),
      rewardForAway(node.getShared<Reward>("rewardForAway")),
      homeTactic(node.getShared<GameResultTactic>("homeTactic")),
      awayTactic(node.getShared<GameResultTactic>("awayTactic")),
      playerExps(readOptionalList<PlayerExp>(node, "playerExps")),
      viewTeamId(node.getInt("viewTeamId")),
      roster(node.getShared<TeamRoster>("roster")) {}

// False does not mean the visitors: an id that belongs to neither team gives false too.
bool GameResult::isHomeTeam(int teamId) const {
    return homeTeam->teamId == teamId;
}

}  // namespace dugout
