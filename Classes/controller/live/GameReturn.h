#pragma once

#include <string>
#include <vector>

#include "api/ApiCallback.h"
#include "api/ApiRequest.h"

namespace dugout {

// The way from the box score back to the mode that played the game.
struct GameReturn {
    static std::vector<GameReturn>& table();
    // Null for a type of game that has no screen of its own to go back to.
    static const GameReturn* find(const std::string& gameType);

    const char* gameType;
    // Asks for the state of the mode.
    ApiRequest (*request)(const ApiCallback& callback);
    // Takes the reply and shows the mode's view, which the box score then carries into a new main scene.
    void (*enter)(const JSONNode& reply);
    // May be null. True leaves the live scene all the same: for the view that it showed, or else the main screen.
    bool (*processError)(const std::string& resultCode, const JSONNode& errorParams) = nullptr;
};

}  // namespace dugout
