/*
 * Stores runs by inning and totals them on request; setInning leaves runs as it was until updateR
 * is called.
 */
#include "model/live/ScoreBoard.h"

#include <algorithm>

namespace dugout {

void ScoreBoard::Side::setInning(int inning, int inningRuns) {
    if (isInning(inning)) innings_[inning - 1] = inningRuns;
}

void ScoreBoard::Side::updateR() {
    runs = 0;
    // An unplayed inning holds -1 and must count as 0.
    for (int inningRuns : innings_) runs += std::max(inningRuns, 0);
}

bool ScoreBoard::isPlayed(int inning) const {
    return away.getInning(inning) != kNotPlayed || home.getInning(inning) != kNotPlayed;
}

void ScoreBoard::updateR() {
    away.updateR();
    home.updateR();
}

}  // namespace dugout
