#pragma once

#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/LiveBroadcast.h"
#include "kiv/controller/KivController.h"
#include "model/PlayerTypes.h"

namespace dugout {

class RunnerPlayerCard;
struct GameResult;
struct Player;
struct ScoreBoard;

// The broadcast. The live script decides what happens; this shows it and keeps the line score.
class NewLiveController : public KivController, public LiveBroadcast {
public:
    bool init(NodeContext* ctx) override;
    void onViewChanged() override;
    void onMsg(const Msg& msg) override;
    void onExit() override;

    void showMent(const std::string& text, float seconds, const std::string& fgColor, const std::string& bgColor,
                  bool blink) override;
    void showStillCut(const std::string& viewName) override;
    void showInning(int inning, bool top, const std::string& viewName) override;
    void showBatter(bool top, int playerId, const Texts& records) override;
    void showScoreboard(int inning, bool top, int homeRuns, int awayRuns, int balls, int strikes, int outs) override;
    void setOutCnt(int outs) override { outs_ = outs; }
    void moveRunner(int fromBase, int toBase) override;
    void removeRunner(int base) override;
    void updateScoreboard(int inning, bool top, const std::string& letter, int number) override;
    void addScore(int inning, bool top, bool isLast) override;
    void setScore(int inning, bool top, int runs) override;
    void changePitcher(bool home, int playerId) override;
    void setPitcher(bool home, int playerId) override;
    void setGameover(int innings, bool bottomSkipped) override;
    void addHistory(bool top, int playerId, const std::string& code) override;
    void showBatterEffect() override;
    void showBatterSkills(const Texts& names) override;
    void showPitcherSkills(const Texts& names) override;

    // The broadcast's label of a batter's result, such as "안타"; empty for an unknown code.
    static std::string codeToStr(const std::string& code);

private:
    void onMentFinished();

    // The match-up.
    const Player* fieldingPitcher() const { return pitchers_[top_].get(); }
    BattingHand getBattingHand() const;
    NodeContext fieldContext(bool home) const;
    void makeBatterPlayer();
    void removeBatter();
    void removeRunners();
    void moveUnseenRunner(int fromBase, int toBase);
    void removeAllStillCuts();
    void showSkills(int containerTag, const std::string& definition, const Texts& names);
    void playGesture(const std::string& name);

    RunnerPlayerCard* makeRunner();
    RunnerPlayerCard* findRunner(int base);
    void showScoreRunPanel(bool top, bool isLast);

    // The line-ups at the sides.
    Node* findInLineup(bool home, int tag);
    void showLineup(bool home);
    void setLineup(bool home, int playerId);
    void changeLineupPitcher(bool home);
    void clearHistory(bool home);

    // The player's buttons.
    void setLiveAniSpeed(int speed);
    void onSpeedBtnClick();
    void pause();

    std::shared_ptr<GameResult> gameResult_;
    std::shared_ptr<ScoreBoard> scoreBoard_;
    std::array<std::shared_ptr<const Player>, 2> pitchers_;  // Of the away side, then of the home side.
    std::shared_ptr<const Player> batter_;
    int batterNo_ = 0;
    int batterId_ = 0;
    // Runners whom the screen cannot show, by base, and those who are to arrive at the next frame.
    std::map<int, int> unseenRunners_;
    std::vector<std::pair<int, int>> unseenArrivals_;
    Texts batterRecords_;
    int inning_ = 1;
    int balls_ = 0;
    int strikes_ = 0;
    int outs_ = 0;
    bool top_ = true;
    float speed2x_ = 2;
    int liveAniSpeed_ = 1;
};

}  // namespace dugout
