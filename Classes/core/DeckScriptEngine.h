#pragma once

#include "core/CommonScriptEngine.h"
#include "model/Deck.h"

namespace dugout {

class TeamRoster;

// The deck rules. A deck without a grade is none, and is not put to the script.
class DeckScriptEngine : public CommonScriptEngine {
public:
    static constexpr const char* kScript = "script/deck.lua";

    struct Decks {
        std::vector<Deck> usable;
        std::vector<Deck> lacking;
    };

    static DeckScriptEngine* sharedEngine();

    int getStat(const TeamRoster& roster);
    // Fills in the name and the stat.
    void setDeckInfo(Deck& deck);
    std::string getDeckCondStr(const Deck& deck);
    // Gives the bonus of the roster's deck to the players who qualify, and leaves the others alone.
    void applyDeckStat(TeamRoster& roster);
    Decks getAvailableDecks(const TeamRoster& roster, const Deck& current);

protected:
    void onLoadingFinished() override { setPlayerTypeGlobals(); }
};

}  // namespace dugout
