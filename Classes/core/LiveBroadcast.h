#pragma once

#include <string>
#include <vector>

#include "engine/base/Trackable.h"

namespace dugout {

// What the live script asks of the screen. `top` means that the away side bats; colours are "(r,g,b)".
class LiveBroadcast : public virtual Trackable {
public:
    using Texts = std::vector<std::string>;

    // The script waits until the line has had its time and LiveMentEngine::proceed is called. A line is one row of
    // at most 40 characters.
    virtual void showMent(const std::string& text, float seconds, const std::string& fgColor,
                          const std::string& bgColor, bool blink) = 0;
    // "stillCut_" and one of: hit, double, triple, homerun, walkOff, strikeOut, walk, bunt, steal, doublePlay, error,
    // safe and out. The script does not wait for a cut, which should clear the field within about a second (two for
    // homerun and walkOff).
    // Others show the ball, from the wind-up on, and take half a second until it reaches the plate: pitch and miss;
    // grounder_POS and fly_POS for every position; single_POS, gap_POS and over_POS (the fence) for LF, CF and RF.
    virtual void showStillCut(const std::string& viewName) = 0;
    // The name is "liveInning".
    virtual void showInning(int inning, bool top, const std::string& viewName) = 0;
    virtual void showBatter(bool top, int playerId, const Texts& records) = 0;
    virtual void showScoreboard(int inning, bool top, int homeRuns, int awayRuns, int balls, int strikes, int outs) = 0;
    virtual void setOutCnt(int outs) = 0;

    // Base 0 is the batter and 4 is home. Runners move together, the leading one first, and the script waits for
    // LiveMentEngine::setRunnerFinished from each. It then removes those who scored or were put out.
    virtual void moveRunner(int fromBase, int toBase) = 0;
    virtual void removeRunner(int base) = 0;

    // The letter is "H", "B" or "E". For an error `top` names the fielding side: true is the away side.
    virtual void updateScoreboard(int inning, bool top, const std::string& letter, int number) = 0;
    virtual void addScore(int inning, bool top, bool isLast) = 0;
    virtual void setScore(int inning, bool top, int runs) = 0;
    virtual void changePitcher(bool home, int playerId) = 0;
    virtual void setPitcher(bool home, int playerId) = 0;
    virtual void setGameover(int innings, bool bottomSkipped) = 0;
    virtual void addHistory(bool top, int playerId, const std::string& code) = 0;

    // For a key player, and for a batter who comes up with the game on the line.
    virtual void showBatterEffect() = 0;
    virtual void showBatterSkills(const Texts& names) = 0;
    virtual void showPitcherSkills(const Texts& names) = 0;
};

}  // namespace dugout
