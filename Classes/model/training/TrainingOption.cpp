/*
 * Keeps the column and direction of the training list and sorts players by them. Changing the
 * column only alters this state, so the list stays as it is until sortPlayers is called.
 */
#include "model/training/TrainingOption.h"

#include <algorithm>
#include <tuple>

#include "model/player/PlayerComparators.h"

namespace dugout {
namespace {

bool isLower(TrainingOption::Column column, const TeamPlayer& a, const TeamPlayer& b) {
    switch (column) {
        case TrainingOption::Column::NAME:
            return std::tie(a.teamCode, a.year, a.name, a.playerType) <
                   std::tie(b.teamCode, b.year, b.name, b.playerType);
        case TrainingOption::Column::INSTRUCT_CNT:
            return std::tie(a.instructCnt, a.playerType, a.year, a.name) <
                   std::tie(b.instructCnt, b.playerType, b.year, b.name);
        case TrainingOption::Column::OVERALL: break;
    }
    return NativeOverallComparator{false}(&a, &b);
}

}  // namespace

void TrainingOption::changeSortColumn(Column column) {
    // This compares with the old column, so it must run before sortColumn is overwritten.
    sortOrder = column == sortColumn && sortOrder == Order::ASCENDING ? Order::DESCENDING : Order::ASCENDING;
    sortColumn = column;
}

void TrainingOption::sortPlayers(TeamPlayerList& players) const {
    std::stable_sort(players.begin(), players.end(), [this](const auto& a, const auto& b) {
        // Descending swaps the arguments rather than negating the result. Equal players then still
        // compare as false both ways, which std::stable_sort requires.
        return sortOrder == Order::ASCENDING ? isLower(sortColumn, *a, *b) : isLower(sortColumn, *b, *a);
    });
}

}  // namespace dugout
