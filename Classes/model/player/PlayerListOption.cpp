/*
 * Keeps the state of the player list and turns it into column keys and a sorted selection. The
 * sort key picks a comparator, which defines the primary order; primaryOrder then decides whether
 * its arguments are swapped. selectPlayers takes the roster's category, drops those whom the
 * filter rejects and sorts the rest.
 */
#include "model/player/PlayerListOption.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "model/PlayerRecord.h"
#include "model/TeamRoster.h"
#include "model/player/PlayerComparators.h"

namespace dugout {
namespace {

// The first half of kStatFields serves fielders and the second half pitchers, so the table's order
// matters.
constexpr size_t kRatings = kStatFields.size() / 2;

// Each comparator says whether `a` comes before `b` in the primary order.
using Comparator = std::function<bool(const TeamPlayer* a, const TeamPlayer* b)>;

struct NameComparator {
    bool operator()(const TeamPlayer* a, const TeamPlayer* b) const {
        // Year and cost are crossed over between the sides, so names ascend while namesakes run
        // from the latest year and the highest cost down.
        return std::tie(a->name, b->year, b->cost) < std::tie(b->name, a->year, a->cost);
    }
};

struct LvComparator {
    bool operator()(const TeamPlayer* a, const TeamPlayer* b) const {
        return std::tie(a->lv, a->exp) > std::tie(b->lv, b->exp);
    }
};

struct StatComparator {
    int Stats::*stat;

    bool operator()(const TeamPlayer* a, const TeamPlayer* b) const {
        return a->getStat(stat, StatType::CURRENT) > b->getStat(stat, StatType::CURRENT);
    }
};

// A player without a record sorts as the zeros that his row shows.
struct RecordComparator {
    // The roster and key are held by reference, so both must outlive the comparator; sortPlayers
    // uses it only within its own call.
    const TeamRoster& roster;
    RecordType type;
    const std::string& key;

    double valueOf(const TeamPlayer* player) const {
        const PlayerRecord* record = getPlayerRecord(roster, type, player->playerId);
        if (!record) return 0;
        if (record->floatValues.contains(key)) return record->getFloat(key);
        return record->getInt(key);
    }
    bool operator()(const TeamPlayer* a, const TeamPlayer* b) const { return valueOf(a) > valueOf(b); }
};

Comparator comparatorFor(const std::string& key, const TeamRoster& roster, RecordType type) {
    if (key == "overall") return OverallComparator{};
    if (key == "name") return NameComparator{};
    if (key == "pos") return PosComparator{};
    if (key == "lv") return LvComparator{};
    for (const StatField& stat : kStatFields) {
        if (key == stat.key) return StatComparator{stat.member};
    }
    // Any key not matched above is taken for a record's key.
    return RecordComparator{roster, type, key};
}

}  // namespace

bool PlayerListOption::changeCategory(PlayerCategory next) {
    if (next == category) return false;
    category = next;
    page = 0;
    sortKey = "overall";
    primaryOrder = true;
    return true;
}

void PlayerListOption::changeSortKey(const std::string& key) {
    // The old key must be compared before it is replaced. From "overall", choosing "lv" gives the
    // primary order, "lv" again reverses it, and a third time restores it.
    primaryOrder = key != sortKey || !primaryOrder;
    sortKey = key;
}

std::vector<std::string> PlayerListOption::getColumnKeys() const {
    std::vector<std::string> keys;
    if (page == 0) {
        keys.emplace_back("lv");
        for (const StatField& stat :
             std::span(kStatFields).subspan(category == PlayerCategory::PITCHER ? kRatings : 0, kRatings))
            keys.emplace_back(stat.key);
        keys.emplace_back(getHeadlineColumn(category).key);
    } else {
        // Page 1 starts at column 0 and page 3 at 14, whose seven columns end exactly at the 21st.
        // A subspan past the end would be undefined, so the page count and the tables must change
        // together.
        for (const RecordColumn& column :
             getRecordColumns(category).subspan(static_cast<size_t>(page - 1) * kColumnsPerPage, kColumnsPerPage)) {
            keys.emplace_back(column.key);
        }
    }
    return keys;
}

int PlayerListOption::getSortIndex() const {
    const std::vector<std::string> keys = getColumnKeys();
    const auto found = std::find(keys.begin(), keys.end(), sortKey);
    return found == keys.end() ? 0 : static_cast<int>(found - keys.begin()) + 1;
}

TeamPlayerList PlayerListOption::selectPlayers(const TeamRoster& roster) const {
    TeamPlayerList players = roster.getPlayers(category, {});
    std::erase_if(players,
                  [&](const auto& player) { return !filter->check(*player, player->getOverall(StatType::CURRENT)); });
    sortPlayers(players, roster);
    return players;
}

void PlayerListOption::sortPlayers(TeamPlayerList& players, const TeamRoster& roster) const {
    const Comparator before = comparatorFor(sortKey, roster, recordType);
    // Swapping the arguments keeps equal players equal. Negating the result instead would put each
    // of them before the other, which std::stable_sort does not allow.
    std::stable_sort(players.begin(), players.end(), [&](const auto& a, const auto& b) {
        return primaryOrder ? before(a.get(), b.get()) : before(b.get(), a.get());
    });
}

}  // namespace dugout
