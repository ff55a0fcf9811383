#pragma once

#include <span>
#include <string>

#include "model/PlayerTypes.h"

namespace dugout {

class TeamRoster;
struct PlayerRecord;

enum class RecordType { LEAGUE, LADDER };

// The ladder's while the player is in the ladder, else the league's.
RecordType getLocalRecordType();
// Null for a player who has not played yet.
const PlayerRecord* getPlayerRecord(const TeamRoster& roster, RecordType type, int playerId);

// A figure of a PlayerRecord and how it is written.
struct RecordColumn {
    const char* key;
    int decimals = 0;

    // Without a record it is 0.
    std::string format(const PlayerRecord* record) const;
};

// The 21 figures of a category, in the order of the tables.
std::span<const RecordColumn> getRecordColumns(PlayerCategory category);
// The earned-run average of pitchers, the batting average of fielders.
const RecordColumn& getHeadlineColumn(PlayerCategory category);
// Outs as baseball writes innings: 99 outs are "33", 100 are "33.1".
std::string formatInnings(int outs);

}  // namespace dugout
