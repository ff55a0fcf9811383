#pragma once

#include <memory>

#include "kiv/ui/NodeContext.h"
#include "model/PlayerTypes.h"

// What the screens that show or rearrange one of the player's own rosters share.
namespace dugout {

class ExitGuard;
class JSONNode;
class TeamRoster;
struct Player;

// False for the roster of the challenge or the competition.
bool isMainRoster(const TeamRoster& roster);
// Makes a main roster the game's current one. Any other is left to its screens.
void adoptRoster(const std::shared_ptr<TeamRoster>& roster);
// "roster" and "playerCategory".
NodeContext rosterContext(const std::shared_ptr<TeamRoster>& roster, PlayerCategory category);

// Whether the two may change places without the first team getting more season cards than it is allowed.
bool checkSeasonPlayerLimit(const TeamRoster& roster, const Player& first, const Player& second);
// Tells the player that they may not.
void showSeasonPlayerLimit();

// Saves a changed line-up, by the request of its roster's kind, before every way out of its owner's screen.
class LineupGuard : public Node {
public:
    // `onSaved` is given the server's roster, which takes the place of the edited one, before the navigation goes on.
    using Saved = Callback<void(std::shared_ptr<TeamRoster> roster)>;

    static LineupGuard* attach(Node* owner, std::shared_ptr<TeamRoster> roster, Saved onSaved);
    LineupGuard(std::shared_ptr<TeamRoster> roster, Saved onSaved);

    // A handler for a button of the screen: `go` runs once the line-up is saved.
    MenuHandler leaveBy(std::function<void()> go);

private:
    bool updateJob();
    void process(const JSONNode& data);

    std::shared_ptr<TeamRoster> roster_;
    // Cards on screen still point to its players.
    std::shared_ptr<TeamRoster> previous_;
    Saved onSaved_;
    ExitGuard* guard_;
};

}  // namespace dugout
