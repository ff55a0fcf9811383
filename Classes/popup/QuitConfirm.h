#pragma once

#include <string>

#include "kiv/popup/Popup.h"

namespace dugout {

class JSONNode;

// Asks before the game ends.
class QuitConfirm : public Popup {
public:
    static QuitConfirm* popup() { return make<QuitConfirm>(); }
    bool init();

private:
    // The platform's window of other games stands alone over the game, and this comes back when it closes.
    void showMoreGames();
    void onMoreGamesShown(const JSONNode& data);
    bool onMoreGamesClosed(const std::string& resultCode, const JSONNode& errorParams);
};

}  // namespace dugout
