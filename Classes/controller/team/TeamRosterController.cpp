/*
 * Shows the player's own roster and leads from it to the deck, the automatic line-up, the storage,
 * the player list, the strategy and the player change. A place or a server reply ends in
 * `changeView`, which makes a TeamRoster of the JSON, hands it to `adoptRoster` and opens the
 * layout that `viewOf` picks. `init` then ties the buttons to their handlers. The automatic
 * line-up's reply goes through `changeView` again, so the screen is opened anew from the reply and
 * not patched in place.
 */
#include "controller/team/TeamRosterController.h"

#include "AppContext.h"
#include "api/GameApi.h"
#include "controller/team/LineupEditing.h"
#include "controller/team/PlayerChangeController.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "model/TeamRoster.h"
#include "model/player/PlayerFilter.h"
#include "model/player/PlayerListOption.h"
#include "node/LargePlayerCard.h"
#include "popup/team/DeckPopup.h"
#include "popup/team/RosterStoragePopup.h"
#include "util/Places.h"

namespace dugout {
namespace {

const ControllerRegister<TeamRosterController> kRegister("TeamRosterController");
const PlaceRegister<RosterPlace> kPlace([](const RosterPlace& place) {
    // The reply comes later, so the inner lambda keeps its own copy of the place for the category
    // and the link data.
    GameApi::getRoster(
        {place.from,
         [place](const JSONNode& data) { TeamRosterController::changeView(data, place.category, place.linkData); }})
        .send();
});
// This place already carries the reply, so nothing is requested and the link data stays empty.
const PlaceRegister<RosterReplyPlace> kReplyPlace([](const RosterReplyPlace& place) {
    TeamRosterController::changeView(place.reply, place.category);
});

// The roster's id wins over the location: a "PVP" roster opens "challengeRoster" even while the
// location is "CLAN". For other ids the location decides, and one not named here falls through to
// "leagueRoster".
const char* viewOf(const TeamRoster& roster) {
    if (roster.getRosterId() == "PVP") return "challengeRoster";
    if (roster.getRosterId() == "COMPETITION") return "competitionRoster";
    const std::string& location = AppContext::sharedContext()->getLocation();
    if (location == "LADDER") return "ladderRoster";
    if (location == "TEAM_INFO" || location == "MAIN") return "teamInfoRoster";
    if (location == "CLAN") return "clanRoster";
    if (location == "FRIEND_LEAGUE") return "friendLeagueRoster";
    return "leagueRoster";
}

}  // namespace

void TeamRosterController::changeView(const std::shared_ptr<TeamRoster>& roster, PlayerCategory category,
                                      const std::string& linkData) {
    adoptRoster(roster);
    NodeContext ctx = rosterContext(roster, category);
    ctx.putStr("linkData", linkData);
    showViewAsync(viewOf(*roster), std::move(ctx));
}

void TeamRosterController::changeView(const JSONNode& data, PlayerCategory category, const std::string& linkData) {
    changeView(std::make_shared<TeamRoster>(data), category, linkData);
}

void TeamRosterController::request(Trackable* sender) {
    GameApi::getRoster({sender, [](const JSONNode& data) { changeView(data, PlayerCategory::FIELDER); }}).send();
}

// Unlike `changeView`, this neither adopts the roster nor sets "linkData".
void TeamRosterController::returnTo(const std::shared_ptr<TeamRoster>& roster, PlayerCategory category) {
    NodeContext ctx = rosterContext(roster, category);
    showView(viewOf(*roster), &ctx);
}

bool TeamRosterController::init(NodeContext* ctx) {
    if (!RosterController::init(ctx, CardMode::kAllFullUpgrade)) return false;
    ctx->putHandler("listBtnHandler", {this, &TeamRosterController::onListBtnClick});
    ctx->putHandler("deckBtnHandler", {this, [this] { DeckPopup::create(getPlayerCategory()); }});
    ctx->putHandler("autoBtnHandler", {this, &TeamRosterController::onAutoBtnClick});
    ctx->putHandler("storageBtnHandler", {this, &TeamRosterController::onStorageBtnClick});
    // The deck, the automatic line-up and the storage all work on the main roster.
    ctx->putBool("isMainRoster", isMainRoster(*getRoster()));
    // The roster and the category are read at the click, not now, so a category switched in the
    // meantime is the one passed on.
    putBtnHandler("mbTeamStrategyBtn",
                  {this, [this] { showViewAsync("teamStrategy", rosterContext(getRoster(), getPlayerCategory())); }});
    putBtnHandler("mbRosterChangeBtn", &TeamRosterController::onChangeBtnClick);
    // Comes after the handlers are put, because the menu bar, or an override of it, is built from
    // this context.
    useMenuBar(*ctx);
    return true;
}

void TeamRosterController::useMenuBar(const NodeContext& ctx) {
    useCenterButtons("rosterMenu", ctx);
    useRightButton("rosterChangeBtn");
}

void TeamRosterController::onCardClick(Node* sender) {
    const auto* card = dynamic_cast<LargePlayerCard*>(sender);
    // A sender that is null or no LargePlayerCard makes the cast null, and the click is ignored.
    if (!card) return;
    NodeContext ctx = rosterContext(getRoster(), getPlayerCategory());
    ctx.putStr("view", "ROSTER");
    ctx.putInt("playerId", card->getPlayer()->playerId);
    showViewAsync("playerProfile", std::move(ctx));
}

void TeamRosterController::onAutoBtnClick() {
    UIConfirmPopup::popup("leagueRosterAutoConfirm", {this, &TeamRosterController::onAutoConfirm});
}

void TeamRosterController::onAutoConfirm() {
    // Closes all open popups, not just the confirmation, before the request goes out.
    Popup::hideAll();
    GameApi::modifyRosterAuto({this, [this](const JSONNode& data) { changeView(data, getPlayerCategory()); }}).send();
}

void TeamRosterController::onStorageBtnClick() {
    // The lambda holds a bare `this`; the request is given `this` as its owner as well, so that a
    // reply is dropped once the screen is gone.
    const auto open = [this](const JSONNode& data) {
        RosterStoragePopup::create(RosterStorageSlot::getList(data), getPlayerCategory());
    };
    GameApi::getRosterStorages({this, open}).send();
}

void TeamRosterController::onListBtnClick() {
    NodeContext ctx;
    ctx.putSmartPtr("roster", getRoster());
    ctx.putSmartPtr("option", std::make_shared<PlayerListOption>(getPlayerCategory()));
    showView("playerList", &ctx);
}

void TeamRosterController::onChangeBtnClick() {
    // A new filter is made at each click, so the choice of a player starts unfiltered by earlier
    // visits.
    PlayerChangeController::show(getPlayerCategory(), getRoster(), std::make_shared<PlayerFilter>());
}

}  // namespace dugout
