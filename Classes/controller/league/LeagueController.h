#pragma once

#include "controller/ScreenController.h"

namespace dugout {

// The way into the league, and the base of its screens. The server holds the whole state: every screen leaves by asking
// for the current league, and the status in the reply says which screen comes next.
class LeagueController : public ScreenController {
public:
    static void changeView(const JSONNode& reply);
    // Shows the waiting screen that a result code stands for; false when it stands for none.
    static bool changeView(const std::string& resultCode, const JSONNode& errorParams);

    bool init(NodeContext* ctx) override;
    bool processError(const std::string& resultCode, const JSONNode& errorParams) override;

protected:
    void onLeagueBtnClick();
    void requestCurrentLeague();
    void proceedCurrentLeague();
    void processLeague(const JSONNode& reply) { changeView(reply); }

    // For the screens that are only read: back leads to the main screen, and the bar has an OK button.
    void useOkButton(MenuHandler onOk);
    void onRosterBtnClick();
};

}  // namespace dugout
