#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "kiv/controller/KivController.h"
#include "model/live/LiveCommand.h"

namespace dugout {

struct GameResult;
struct ScoreBoard;
struct SimplePlayer;

// The classic viewer: reads the play-by-play by itself and shows the line score and the pitchers, or, in highlight
// mode, a short animation for each play.
class LiveController : public KivController {
public:
    static constexpr int kScoreBoardTag = 20058;
    static constexpr int kAwayInningTag = 20059;
    static constexpr int kAwayTotalTag = 20071;  // R, H, E, B
    static constexpr int kHomeInningTag = 20075;
    static constexpr int kHomeTotalTag = 20087;
    static constexpr int kLiveTypeMenuTag = 20091;
    static constexpr int kLiveMenuTag = 20092;
    static constexpr int kResultLayerTag = 20093;
    static constexpr int kContentTag = 20094;
    static constexpr int kRewardLayerTag = 20095;
    static constexpr int kBallCountLayerTag = 20096;
    static constexpr int kDebugLayerTag = 20097;

    bool init(NodeContext* ctx) override;
    void onViewChanged() override;
    void onMsg(const Msg& msg) override;
    void onExit() override;

    void startLive(bool highlight);
    // One step of the replay; it schedules the next unless an animation or the end of the game takes over.
    void processLive();
    void requestStop();

    const ScoreBoard& getScoreBoard() const { return *scoreBoard_; }
    bool isGameOver() const { return gameOver_; }
    // Names of the animations still to play.
    const std::deque<std::string>& getAnimations() const { return animations_; }
    // Executes one command as a step would, queueing its animations in highlight mode.
    bool execute(const LiveCommand& command);

private:
    struct Counters {
        int runs = 0, hits = 0, errors = 0, walks = 0;
    };

    void runNext();
    void updatePitcherVs();
    void updateScoreBoard();
    void showGameOver();
    void proceedGameOver();
    void showGameResult();
    void onDebugBtnClick();
    void onReplayBtnClick();
    void onTypeBtnClick(bool highlight);

    // The animations.
    bool processAniQueue();
    // False, after saying so, when the layout lacks the view.
    bool playAnimation(const std::string& name, NodeContext& ctx, bool onTop);
    void queueHit(const LiveCommand& hit, bool error);
    void queueRunOut(const LiveCommand& command);
    std::string pitcherName(const char* prefix) const;
    std::string batterName() const;
    void setContextForRecord(NodeContext& ctx) const;
    void setContextForBatting(NodeContext& ctx, const std::string& name) const;
    void updateBallCount();

    bool isBatterLeft() const;
    // The sides: the fielding side is the home side in a top half.
    const SimplePlayer* fieldingPitcher() const { return (bottom_ ? awayPitcher_ : homePitcher_).get(); }

    std::shared_ptr<GameResult> gameResult_;
    std::shared_ptr<ScoreBoard> scoreBoard_;
    float liveDelay_ = 0;
    std::string contactSound_, goodContactSound_;

    size_t cursor_ = 0;
    int inning_ = 1;
    bool bottom_ = false;
    bool highlight_ = false;
    bool stopRequested_ = false;
    bool gameOver_ = false;
    bool inningStarted_ = false;
    bool inningAniPending_ = false;
    bool pitcherChangePending_ = false;
    bool newBatterPending_ = false;
    bool ballCountShown_ = false;
    bool runners_[3] = {};

    std::deque<LiveCommand> commands_;
    std::deque<std::string> animations_;
    Counters counters_;

    std::shared_ptr<SimplePlayer> awayPitcher_, homePitcher_;
    std::shared_ptr<SimplePlayer> previousAwayPitcher_, previousHomePitcher_;
    std::shared_ptr<SimplePlayer> batter_;
    std::vector<std::string> batterRecords_;
    int balls_ = 0, strikes_ = 0, outs_ = 0;
    int gameOverStep_ = 0;
};

}  // namespace dugout
