#pragma once

#include "controller/ScreenController.h"
#include "model/TeamPlayer.h"

namespace dugout {

class TeamRoster;
struct PlayerFilter;

// Rearranges a first team. The player chooses one card, locks it, chooses a second and exchanges the two; the line-up
// is saved on the way out. It works on any of the player's own rosters.
class PlayerChangeController : public ScreenController {
public:
    // Shows the screen of that category at once, with those players chosen.
    static void show(PlayerCategory category, const std::shared_ptr<TeamRoster>& roster,
                     const std::shared_ptr<PlayerFilter>& filter, const TeamPlayer* first = nullptr,
                     const TeamPlayer* second = nullptr);

    using ScreenController::init;
    void onViewChanged() override;
    void onMsg(const Msg& msg) override;

protected:
    // The first team's player of the chosen two, and the other.
    struct Exchange {
        int outId;
        int inId;
    };

    static void changeView(const JSONNode& data, PlayerCategory category);
    bool init(NodeContext* ctx, PlayerCategory category);

    virtual void setContextForFirstPlayers(NodeContext* ctx) const = 0;
    // Who could take that player's place; for 0, all reserves.
    virtual TeamPlayerList getSubstitutePlayers(int playerId) const = 0;
    virtual bool isChangeable(Exchange exchange) const = 0;
    // False when one person would be in the team twice.
    virtual bool substitute(Exchange exchange) = 0;
    virtual void updateButtons();

    TeamRoster& roster() const { return *roster_; }
    // None unless two are chosen and one of them is in the first team.
    std::optional<Exchange> getExchange() const;
    void onLineupChanged();

private:
    enum class TutorialStep { START, FIRST_CHOSEN, FIRST_LOCKED, SECOND_CHOSEN };

    bool isInFirstTeam(const TeamPlayer& player) const;
    bool passesFilter(const TeamPlayer& player) const;

    void selectPlayer(Node* card, bool fromFirstTeam);
    void lockFirstSlot();
    void onClearBtnClick();
    void onChangeBtnClick();
    void onCompareBtnClick();
    void onFilterChanged();
    void onSaved(std::shared_ptr<TeamRoster> roster);

    void refresh(bool lock);
    void updateFirstPlayers();
    void updateSecondPlayers();
    void showSelection(bool justLocked = false);
    void updateInfoBox(int tag, const TeamPlayer* player);
    void placeCursor(Node* cursor, const TeamPlayer* player);
    void advanceTutorial(TutorialStep from, const char* message);

    PlayerCategory category_ = PlayerCategory::FIELDER;
    std::shared_ptr<TeamRoster> roster_;
    std::shared_ptr<PlayerFilter> filter_;
    std::shared_ptr<TeamPlayer> first_;
    std::shared_ptr<TeamPlayer> second_;
    bool locked_ = false;
    Ref<Node> cursor_;
    Ref<Node> lockMark_;

    std::string tutorialKey_;
    // None once the tutorial has been seen through.
    std::optional<TutorialStep> tutorial_;
};

class FielderChangeController : public PlayerChangeController {
public:
    static void changeView(const JSONNode& data) { PlayerChangeController::changeView(data, PlayerCategory::FIELDER); }

    bool init(NodeContext* ctx) override;

private:
    void setContextForFirstPlayers(NodeContext* ctx) const override;
    TeamPlayerList getSubstitutePlayers(int playerId) const override;
    bool isChangeable(Exchange exchange) const override;
    bool substitute(Exchange exchange) override;
    void updateButtons() override;
    void onPositionBtnClick();
};

class PitcherChangeController : public PlayerChangeController {
public:
    static void changeView(const JSONNode& data) { PlayerChangeController::changeView(data, PlayerCategory::PITCHER); }

    bool init(NodeContext* ctx) override { return PlayerChangeController::init(ctx, PlayerCategory::PITCHER); }

private:
    void setContextForFirstPlayers(NodeContext* ctx) const override;
    TeamPlayerList getSubstitutePlayers(int playerId) const override;
    bool isChangeable(Exchange exchange) const override;
    bool substitute(Exchange exchange) override;
};

}  // namespace dugout
