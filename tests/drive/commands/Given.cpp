// Prepared states that every area needs.

#include "tests/drive/commands/Given.h"

#include "core/GameContext.h"
#include "engine/file/JSONNode.h"
#include "kiv/storage/KivUserDefault.h"
#include "kiv/util/KivUtils.h"
#include "model/Team.h"
#include "model/TeamRoster.h"
#include "node/StatusBar.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Roster.h"
#include "server/rules/Wallet.h"
#include "server/rules/Wire.h"
#include "tests/drive/Screen.h"

namespace dugout::drive {

// Settling first lets a pending login or reply reach the client, whose team id then picks the team
// on the server. The id is looked up inside the transaction, so `change` works on the server's own
// record and not on the client's copy.
void withMyTeam(Session& session, const std::function<void(server::World&, server::Team&)>& change) {
    session.settle();
    const auto team = GameContext::getInstance()->getTeam();
    if (!team) throw Failure("nobody is logged in");
    session.transact([&](server::World& world) { change(world, server::teamOf(world, team->teamId)); });
}

void changeMyTeam(Session& session, const std::function<void(server::World&, server::Team&)>& change) {
    std::string text;
    withMyTeam(session, [&](server::World& world, server::Team& team) {
        change(world, team);
        // The text is made inside the transaction, after the change, so it carries the new state.
        // Parsing it and replacing the client's objects can then wait until the transaction is
        // over.
        text = server::teamAndRosterJson(world, team).dump();
    });
    const JSONNode reply = JSONNode::parse(text).value();
    GameContext::getInstance()->setTeam(std::make_shared<Team>(reply["team"]));
    GameContext::getInstance()->setRoster(std::make_shared<TeamRoster>(reply["roster"]));
    StatusBar::refreshShared();
}

namespace {

// Turns a plain function into a command that takes one number. The number is read before the
// transaction begins, and the returned body keeps its own copy of the pointer because it outlives
// this call.
Command::Body withNumber(void (*change)(server::World& world, server::Team& team, int number)) {
    return [change](Session& session, Args& args) {
        const int number = args.integer();
        changeMyTeam(session, [&](server::World& world, server::Team& team) { change(world, team, number); });
    };
}

// Spending is what starts a counter's timer.
void setEnergy(server::World& world, server::Team& team, int value) {
    // One more than wanted is set and one is spent: for 3 the counter goes to 4 and back to 3, for
    // 0 it goes to 1 and back to 0.
    server::energyOf(world, team).value = value + 1;
    server::spendEnergy(world, team, 1);
}

void setTickets(server::World& world, server::Team& team, int value) {
    server::ticketsOf(world, team).value = value + 1;
    server::spendTickets(world, team, 1);
}

// A card the team already holds is drawn again without being counted, so 3 means three cards that
// are new to it. The count must not exceed the normal cards still missing from the roster, or the
// loop finds no end.
void addPlayers(server::World& world, server::Team& team, int count) {
    server::Roster& roster = server::rosterOf(world, team);
    while (count > 0) {
        const server::Card& card = server::drawCard(world, {.types = {server::CardType::Normal}});
        if (roster.find(card.id)) continue;
        server::acquireCard(world, team, card);
        --count;
    }
}

// The value's form decides the stored type: a number becomes an integer, exactly "true" or "false"
// a boolean, and everything else a string. It goes into the client's settings, without a
// transaction on the server.
void storeSetting(Session&, Args& args) {
    KivUserDefault* settings = KivUserDefault::sharedUserDefault();
    const std::string key = args.word();
    if (args.nextIsNumber()) return settings->setIntegerForKey(key, args.integer());
    const std::string value = args.rest();
    if (value == "true" || value == "false") return settings->setBoolForKey(key, value == "true");
    settings->setStringForKey(key, value);
}

// The server's amounts are read first, then a second passes so that figures still counting up can
// arrive before the screen is read. A text must equal the whole formatted amount; a longer label
// that contains it does not count. When both amounts are equal, one text satisfies both.
void expectBalanced(Session& session, Args&) {
    constexpr float kCountingSeconds = 1;
    server::Price held;
    withMyTeam(session, [&](server::World&, server::Team& team) { held = {team.ap, team.cash}; });
    session.seconds(kCountingSeconds);
    const Screen screen;
    for (const int amount : {held.ap, held.cash}) {
        const std::string text = KivUtils::addCommas(amount);
        const auto& texts = screen.texts();
        if (std::none_of(texts.begin(), texts.end(), [&](const Screen::Text& shown) { return shown.text == text; })) {
            throw Failure("the server holds " + text + ", which does not show");
        }
    }
}

const Command kCommands[] = {
    {"balanced", expectBalanced},
    {"given ap", withNumber([](server::World&, server::Team& team, int ap) { team.ap = ap; })},
    {"given cash", withNumber([](server::World&, server::Team& team, int cash) { team.cash = cash; })},
    {"given energy", withNumber(setEnergy)},
    {"given tickets", withNumber(setTickets)},
    {"given players", withNumber(addPlayers)},
    {"given setting", storeSetting},
};

}  // namespace
}  // namespace dugout::drive
