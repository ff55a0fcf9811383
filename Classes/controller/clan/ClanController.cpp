/*
 * Turns a server reply into a clan screen. The reply's "type" is looked up in a table that State
 * objects fill during static initialization, and the function found there wraps the reply in a
 * record, puts it in a NodeContext and shows a view. Screens send the answers to their own
 * requests through the same lookup, so a new state needs an entry here or in its own source and no
 * change to the lookup.
 */
#include "controller/clan/ClanController.h"

#include <map>

#include "api/GameApi.h"
#include "controller/live/LiveLoadingController.h"
#include "controller/team/TeamRosterController.h"
#include "core/GameContext.h"
#include "kiv/popup/UIAlertPopup.h"
#include "model/SimpleGameInfo.h"
#include "model/Team.h"
#include "model/clan/ClanRecords.h"
#include "util/Places.h"

namespace dugout {
namespace {

// The first State to register creates the table, so entries in other sources can come in whatever
// order static initialization takes. It is never deleted, so it also outlives the static objects
// destroyed at exit.
std::map<std::string, ClanController::Show>& states() {
    static auto* table = new std::map<std::string, ClanController::Show>;
    return *table;
}

template <class Record>
void showRecord(const char* view, const JSONNode& reply, bool async) {
    NodeContext ctx;
    ctx.putSmartPtr("info", std::make_shared<Record>(reply));
    ClanController::showClanView(view, std::move(ctx), async);
}

void showApply(const JSONNode& reply, bool async, bool) {
    showRecord<ClanApplyInfo>("clanApply", reply, async);
}

void showMain(const JSONNode& reply, bool async, bool) {
    showRecord<ClanMainInfo>("clanMain", reply, async);
}

// A game of the user's team is being played.
void showPlaying(const JSONNode& reply, bool async, bool) {
    NodeContext ctx;
    ctx.putSmartPtr("gameInfo", std::make_shared<SimpleGameInfo>(reply["gameInfo"]));
    ctx.putInt("checkDelay", reply["checkDelay"].asInt());
    GameContext::getInstance()->setGameTip(reply.getString("gameTip"));
    ClanController::showClanView("clanGameLoading", std::move(ctx), async);
}

void showKeyPlayer(const JSONNode& reply, bool async, bool) {
    const auto info = std::make_shared<ClanKeyPlayerInfo>(reply);
    // A version 2 reply can bring a newer team. It replaces the shared one before the view is
    // built, so code that reads the team from GameContext while building sees the new one.
    if (info->version == 2 && info->team) GameContext::getInstance()->setTeam(info->team);
    NodeContext ctx;
    ctx.putSmartPtr("info", info);
    ClanController::showClanView("clanKeyPlayer", std::move(ctx), async);
}

// The team waits for the match viewer to give it its rewards.
void showGameResult(const JSONNode& reply, bool, bool) {
    GameContext::getInstance()->updateTeam(std::make_shared<Team>(reply["team"]), true);
    LiveLoadingController::changeView(reply);
}

const ClanController::State kApply("APPLY", &showApply);
const ClanController::State kMain("MAIN", &showMain);
const ClanController::State kPlaying("PLAYING", &showPlaying);
const ClanController::State kKeyPlayer("KEY_PLAYER", &showKeyPlayer);
const ClanController::State kGameResult("GAME_RESULT", &showGameResult);

const PlaceRegister<ClanPlace> kPlace([](const ClanPlace& place) {
    ClanController::changeView(place.info, place.async, place.showAni);
});

}  // namespace

ClanController::State::State(const char* type, Show show) {
    // emplace keeps the entry already there, so a second State with the same type has no effect.
    states().emplace(type, show);
}

bool ClanController::changeView(const JSONNode& reply, bool async, bool showAni) {
    const auto found = states().find(reply.getString("type"));
    if (found == states().end()) return false;
    found->second(reply, async, showAni);
    return true;
}

void ClanController::showClanView(const std::string& view, NodeContext ctx, bool async) {
    if (async) {
        // An asynchronous view is still being built after this call returns, so it takes the
        // context over. The view built at once can read the local one through a pointer.
        showViewAsync(view, std::move(ctx));
    } else {
        showView(view, &ctx);
    }
}

void ClanController::getClan() {
    GameApi::getClan({this, &ClanController::processClan}).send();
}

void ClanController::onRosterBtnClick() {
    TeamRosterController::request(this);
}

void ClanController::onRefreshClick() {
    Popup::hideTopMost();
    getClan();
}

void showClanAlert(const std::string& layout, NodeContext* ctx) {
    UIAlertPopup::popup(layout, ctx);
}

}  // namespace dugout
