#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace dugout {

class NodeContext;
struct ClanGame;
struct ClanPlayTeam;

// A team of the clan match's appearance. It comes in by its container's animation, which then shows the team; the
// starting pitcher is revealed on a cue of the screen.
class ClanMatchAppearSlot : public Node {
public:
    static ClanMatchAppearSlot* create(std::shared_ptr<ClanPlayTeam> team, int roundNo, int version) {
        return make<ClanMatchAppearSlot>(std::move(team), roundNo, version);
    }
    bool init(std::shared_ptr<ClanPlayTeam> team, int roundNo, int version);

    void showSp();

private:
    void onProceed();
    void refresh(const std::string& layout);
    std::string named(const std::string& layout) const;

    std::shared_ptr<ClanPlayTeam> team_;
    int roundNo_ = 0;
    int version_ = 1;
};

// A team of the ready board: its result once it has played, else whether it is chosen for the next game.
class ClanMatchSlot : public Node {
public:
    static ClanMatchSlot* create(std::shared_ptr<ClanPlayTeam> team, int roundNo, bool showAni, bool finished,
                                 bool selected, bool isHomeTeam, int version) {
        return make<ClanMatchSlot>(std::move(team), roundNo, showAni, finished, selected, isHomeTeam, version);
    }
    bool init(std::shared_ptr<ClanPlayTeam> team, int roundNo, bool showAni, bool finished, bool selected,
              bool isHomeTeam, int version);

    virtual int getRoundNo() const { return roundNo_; }
    bool isFinished() const { return finished_; }
    bool isSelected() const { return selected_; }
    // A finished slot keeps what it shows.
    void setSelected(bool value);

private:
    void refresh(bool showAni, bool keepPlace);

    std::shared_ptr<ClanPlayTeam> team_;
    int roundNo_ = 0;
    bool finished_ = false;
    bool selected_ = false;
    bool isHomeTeam_ = false;
    int version_ = 1;
};

// A game of an own team in the first generation's result, revealed by its container's animation.
class ClanMatchResultSlot : public Node {
public:
    static ClanMatchResultSlot* create(std::shared_ptr<ClanPlayTeam> team, int roundNo) {
        return make<ClanMatchResultSlot>(std::move(team), roundNo);
    }
    bool init(std::shared_ptr<ClanPlayTeam> team, int roundNo);

private:
    void onProceed();

    std::shared_ptr<ClanPlayTeam> team_;
    int roundNo_ = 0;
};

// A game of the second generation's result. A team that is not found shows empty texts.
class ClanMatchResultSlotV2 : public Node {
public:
    static ClanMatchResultSlotV2* create(std::shared_ptr<ClanGame> game, int roundNo,
                                         std::shared_ptr<ClanPlayTeam> homeTeam, std::shared_ptr<ClanPlayTeam> awayTeam,
                                         CallFunc finished) {
        return make<ClanMatchResultSlotV2>(std::move(game), roundNo, std::move(homeTeam), std::move(awayTeam),
                                           std::move(finished));
    }
    bool init(std::shared_ptr<ClanGame> game, int roundNo, std::shared_ptr<ClanPlayTeam> homeTeam,
              std::shared_ptr<ClanPlayTeam> awayTeam, CallFunc finished);

    // "WIN", "DRAW" or "LOSE" of the home side, then of the away side.
    static std::pair<std::string, std::string> getWinStatus(const ClanGame& game);

private:
    void onProceed();

    std::shared_ptr<ClanGame> game_;
    int roundNo_ = 0;
    std::shared_ptr<ClanPlayTeam> homeTeam_;
    std::shared_ptr<ClanPlayTeam> awayTeam_;
    CallFunc finished_;
};

}  // namespace dugout
