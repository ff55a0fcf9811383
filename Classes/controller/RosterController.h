#pragma once

#include <memory>
#include <string>

#include "controller/ScreenController.h"
#include "model/PlayerTypes.h"

namespace dugout {

class TeamRoster;

// Base of every screen that shows one team's roster, a page of fielders or of pitchers at a time. Its view is given
// "roster" and, for the pitchers first, "playerCategory"; its layout holds a `<rosterView>`.
class RosterController : public ScreenController {
public:
    using ScreenController::init;

    void onEnter() override;

    // The roster shown: the main one, or that of the challenge or the competition.
    const std::shared_ptr<TeamRoster>& getRoster() const { return roster_; }

protected:
    // For the subclass's own `init`. False without a roster.
    bool init(NodeContext* ctx, std::string cardMode);

    // The sender is the LargePlayerCard that was tapped.
    virtual void onCardClick(Node* /*sender*/) {}

    PlayerCategory getPlayerCategory() const { return playerCategory_; }
    const std::string& getCardMode() const { return cardMode_; }
    // Builds that page afresh from the roster. The tabs stay as they are.
    void showPage(PlayerCategory category);

private:
    void setContextForDeck(NodeContext* ctx);
    void setContextForPage(NodeContext* ctx);
    void setContextForFielders(NodeContext* ctx);
    void setContextForPitchers(NodeContext* ctx);
    int getNextSpNo() const;
    void showPlayers(const std::string& layoutName, NodeContext* ctx);
    void showAverages();
    void onDeckHelpClick();

    std::shared_ptr<TeamRoster> roster_;
    PlayerCategory playerCategory_ = PlayerCategory::FIELDER;
    std::string cardMode_;
};

}  // namespace dugout
