/*
 * Describes the record columns of fielders and pitchers, finds a player's record in the roster and
 * writes its figures as text. The column keys serve both as lookup keys in PlayerRecord and as
 * sort keys in PlayerListOption. A column's decimals also choose between the record's integer and
 * float values.
 */
#include "model/player/SeasonRecords.h"

#include <fmt/format.h>

#include "AppContext.h"
#include "model/PlayerRecord.h"
#include "model/TeamRoster.h"

namespace dugout {
namespace {

// Named apart because the tables and getHeadlineColumn share them.
constexpr RecordColumn kBatAvg{"batAvg", 3};
constexpr RecordColumn kPitEra{"pitEra", 2};

// clang-format off
constexpr RecordColumn kFielderColumns[] = {
    {"batG"}, {"batAb"}, kBatAvg, {"batObp", 3}, {"batSlg", 3}, {"batOps", 3}, {"batRisp", 3},
    {"batHit"}, {"bat2b"}, {"bat3b"}, {"batHr"}, {"batSh"}, {"batRbi"}, {"batR"},
    {"batSo"}, {"batBb"}, {"batBbPerK", 2}, {"batSb"}, {"batCs"}, {"batE"}, {"batGdp"},
};
// Both tables need 21 entries, since PlayerListOption cuts them into three pages of seven.
constexpr RecordColumn kPitcherColumns[] = {
    {"pitG"}, kPitEra, {"pitIp", 1}, {"pitW"}, {"pitL"}, {"pitH"}, {"pitS"},
    {"pitR"}, {"pitEr"}, {"pitK"}, {"pitBb"}, {"pitHit"}, {"pitHr"}, {"pitWhip", 3},
    {"pitQs"}, {"pitOavg", 3}, {"pitOslg", 3}, {"pitOrisp", 3}, {"pitKPerG", 2}, {"pitBbPerG", 2}, {"pitBs"},
};
// clang-format on

}  // namespace

RecordType getLocalRecordType() {
    return AppContext::sharedContext()->getLocation() == "LADDER" ? RecordType::LADDER : RecordType::LEAGUE;
}

// The pointer is borrowed from the roster's map entry, so it must not be kept beyond it.
const PlayerRecord* getPlayerRecord(const TeamRoster& roster, RecordType type, int playerId) {
    const auto& records = type == RecordType::LADDER ? roster.ladderRecords : roster.leagueRecords;
    const auto found = records.find(playerId);
    return found == records.end() ? nullptr : found->second.get();
}

std::string RecordColumn::format(const PlayerRecord* record) const {
    // With 3 decimals 0.25 becomes "0.250", and a missing record gives "0.000"; with none it gives
    // "0".
    if (decimals == 0) return std::to_string(record ? record->getInt(key) : 0);
    return fmt::format("{:.{}f}", record ? record->getFloat(key) : 0.f, decimals);
}

std::span<const RecordColumn> getRecordColumns(PlayerCategory category) {
    return category == PlayerCategory::PITCHER ? kPitcherColumns : kFielderColumns;
}

const RecordColumn& getHeadlineColumn(PlayerCategory category) {
    return category == PlayerCategory::PITCHER ? kPitEra : kBatAvg;
}

// The digit after the point counts outs, not tenths: 101 outs are 33 innings and 2 outs, so
// "33.2".
std::string formatInnings(int outs) {
    if (outs % 3 == 0) return std::to_string(outs / 3);
    return fmt::format("{}.{}", outs / 3, outs % 3);
}

}  // namespace dugout
