#pragma once

#include <memory>
#include <string>

#include "kiv/node/ScrollPosition.h"
#include "model/TeamPlayer.h"
#include "model/player/PlayerFilter.h"
#include "model/player/SeasonRecords.h"

namespace dugout {

// What the player list shows and in which order. It goes to a profile and back, so the list returns as it was left.
struct PlayerListOption {
    // The ratings, then three pages of records.
    static constexpr int kPageCount = 4;
    static constexpr int kColumnsPerPage = 7;

    explicit PlayerListOption(PlayerCategory category) : category(category) {}

    // False when it is that already. Otherwise the page and the order start afresh.
    bool changeCategory(PlayerCategory next);
    // The same key again reverses the order.
    void changeSortKey(const std::string& key);
    void turnPage(int step) { page = (page + step + kPageCount) % kPageCount; }
    bool containChildPos() const { return static_cast<bool>(listPosition); }

    // The sort keys of the page's columns.
    std::vector<std::string> getColumnKeys() const;
    // The place of the sort key among those, from 1; 0 when it is not on this page.
    int getSortIndex() const;

    // The roster's players of the category who pass the filter, sorted.
    TeamPlayerList selectPlayers(const TeamRoster& roster) const;
    // Ties keep their order.
    void sortPlayers(TeamPlayerList& players, const TeamRoster& roster) const;

    PlayerCategory category;
    int page = 0;
    std::string sortKey = "overall";
    bool primaryOrder = true;  // Names from A to Z, all else from the highest down.
    ScrollPosition listPosition;
    RecordType recordType = getLocalRecordType();
    std::shared_ptr<PlayerFilter> filter = std::make_shared<PlayerFilter>();
};

}  // namespace dugout
