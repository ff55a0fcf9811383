#pragma once

#include <array>

namespace dugout {

// The line score of a game.
struct ScoreBoard {
    static constexpr int kMaxInnings = 12;
    static constexpr int kNotPlayed = -1;

    class Side {
    public:
        Side() { innings_.fill(kNotPlayed); }

        // Innings count from 1. One that is not on the board reads as not played and is not written.
        int getInning(int inning) const { return isInning(inning) ? innings_[inning - 1] : kNotPlayed; }
        void setInning(int inning, int inningRuns);
        void updateR();

        int runs = 0;
        int hits = 0;
        int errors = 0;
        int walks = 0;

    private:
        std::array<int, kMaxInnings> innings_;
    };

    static bool isInning(int inning) { return inning >= 1 && inning <= kMaxInnings; }

    // The side at bat in that half of an inning.
    Side& getSide(bool top) { return top ? away : home; }
    bool isPlayed(int inning) const;
    // Totals each side's innings into its runs.
    void updateR();

    Side away;
    Side home;
};

}  // namespace dugout
