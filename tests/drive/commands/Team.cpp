// Prepared states for managing a team.

#include <algorithm>

#include "server/rules/Catalogue.h"
#include "server/rules/Items.h"
#include "server/rules/Roster.h"
#include "tests/drive/commands/Given.h"

namespace dugout::drive {
namespace {

using server::Card;
using server::CardType;
using server::Role;

// Adds the best card that passes the test and that the team lacks.
int addBest(server::World& world, server::Roster& roster, const std::function<bool(const Card&)>& test) {
    const auto& cards = server::catalogue(world).cards();
    const auto card = std::find_if(cards.rbegin(), cards.rend(), [&](const Card& each) { return !roster.find(each.id) && test(each); });
    if (card == cards.rend()) throw Failure("there is no such card");
    roster.players.push_back(server::newPlayer(world, *card));
    return card->id;
}

// Leaves one reserve, a pitcher: "ace", the best starter there is; "double", another card of the second starter; or
// "season", a season card for the bullpen of a first team that has all it may of those.
void givenReserve(Session& session, Args& args) {
    const std::string kind = args.word();
    changeMyTeam(session, [&](server::World& world, server::Team& team) {
        server::Roster& roster = server::rosterOf(world, team);
        const auto dropReserves = [&] { std::erase_if(roster.players, [&](const auto& each) { return !roster.lineup.includes(each.id); }); };
        dropReserves();
        if (kind == "ace") {
            addBest(world, roster, [](const Card& card) { return card.role == Role::SP && card.type == CardType::Monster; });
        } else if (kind == "double") {
            const int person = server::cardOf(world, roster.lineup.spIds[1]).personId;
            addBest(world, roster, [&](const Card& card) { return card.personId == person && card.role == Role::SP && card.type == CardType::Normal; });
        } else if (kind == "season") {
            for (int& id : roster.lineup.spIds) {
                id = addBest(world, roster, [](const Card& card) { return card.role == Role::SP && card.type == CardType::Season; });
            }
            dropReserves();
            addBest(world, roster, [](const Card& card) { return card.role == Role::RP && card.type == CardType::Season; });
        } else {
            throw Failure("a reserve is an ace, a double or a season card");
        }
    });
}

Command::Body withCode(void (*give)(server::World& world, server::Team& team, const std::string& code)) {
    return [give](Session& session, Args& args) {
        const std::string code = args.word();
        changeMyTeam(session, [&](server::World& world, server::Team& team) { give(world, team, code); });
    };
}

const Command kCommands[] = {
    {"given reserve", givenReserve},
    {"given item", withCode([](auto& world, auto& team, const auto& code) { server::addItem(world, team, code); })},
    {"given badge", withCode([](auto& world, auto& team, const auto& code) { server::addBadge(world, team, code); })},
};

}  // namespace
}  // namespace dugout::drive
