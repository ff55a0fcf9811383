#pragma once

#include <memory>
#include <string>

#include "controller/ScreenController.h"

namespace dugout {

struct ClanPlayInfo;

// The way into the clan area, and the base of its screens. The server's reply names the state of the user's team, and
// that names the screen: the application, the clan's page, the clan match, a running game or its result.
//
// Each state has one entry, and a screen's source can add its own at namespace scope:
//
//     void showPlay(const JSONNode& reply, bool async, bool showAni);
//     const ClanController::State kPlay("PLAY", &showPlay);
//
// The answer to starting a clan match goes the same way, so "MATCHING" (the search for an opponent) is one of them.
class ClanController : public ScreenController {
public:
    using Show = void (*)(const JSONNode& reply, bool async, bool showAni);

    struct State {
        State(const char* type, Show show);
    };

    // A reply of an unknown "type" leaves the screen as it is, and gives false. `async` builds the view over several
    // frames, and `showAni` is true on the way back from a clan game.
    static bool changeView(const JSONNode& reply, bool async, bool showAni);
    // The view of the clan match for this state of it.
    static void changeView(const std::shared_ptr<ClanPlayInfo>& info, bool async, bool showAni);
    // The main screen's entry.
    static void enter(const JSONNode& reply) { changeView(reply, true, false); }

    // Async, or at once.
    static void showClanView(const std::string& view, NodeContext ctx, bool async);

protected:
    // Asks for the clan area again and goes where the server says.
    void getClan();
    virtual void processClan(const JSONNode& reply) { changeView(reply, true, false); }
    // The answer to an action: one that leads to no screen, as a damaged one, leaves the server's state unknown, so
    // the clan area is asked for again.
    void processCommonInfo(const JSONNode& reply) {
        if (!changeView(reply, true, false)) getClan();
    }

    void onRosterBtnClick();
    // Closes the popup on top and asks for the clan area: the OK of alerts that end a clan action.
    void onRefreshClick();
};

// Shows an alert whose OK only closes it.
void showClanAlert(const std::string& layout, NodeContext* ctx = nullptr);

}  // namespace dugout
