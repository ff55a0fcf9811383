// Prepared states and assertions for managing a team.

#include <algorithm>

#include <fmt/format.h>

#include "core/GameContext.h"
#include "model/TeamRoster.h"
#include "server/base/Listen.h"
#include "server/league/Season.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Events.h"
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
    const auto card = std::find_if(cards.rbegin(), cards.rend(),
                                   [&](const Card& each) { return !roster.find(each.id) && test(each); });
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
        const auto dropReserves = [&] {
            std::erase_if(roster.players, [&](const auto& each) { return !roster.lineup.includes(each.id); });
        };
        dropReserves();
        if (kind == "ace") {
            addBest(world, roster,
                    [](const Card& card) { return card.role == Role::SP && card.type == CardType::Monster; });
        } else if (kind == "double") {
            const int person = server::cardOf(world, roster.lineup.spIds[1]).personId;
            addBest(world, roster, [&](const Card& card) {
                return card.personId == person && card.role == Role::SP && card.type == CardType::Normal;
            });
        } else if (kind == "season") {
            for (int& id : roster.lineup.spIds) {
                id = addBest(world, roster,
                             [](const Card& card) { return card.role == Role::SP && card.type == CardType::Season; });
            }
            dropReserves();
            addBest(world, roster,
                    [](const Card& card) { return card.role == Role::RP && card.type == CardType::Season; });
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

// "given deeds KIND N": the team has done that N times more, as the achievements count it ("GAME", "WIN" ...).
void addDeeds(Session& session, Args& args) {
    const std::string kind = args.word();
    const int amount = args.integer();
    withMyTeam(session, [&](server::World& world, server::Team& team) {
        server::publish(world, server::Deed{team, kind, amount});
    });
}

int notedOverall = 0;

int currentOverall(Session& session) {
    session.settle();
    return GameContext::getInstance()->getRoster()->getOverall();
}

// "overall noted", and later "overall same" or "overall higher".
Command::Body compareOverall(bool (*holds)(int now, int noted)) {
    return [holds](Session& session, Args&) {
        const int now = currentOverall(session);
        if (!holds(now, notedOverall)) throw Failure(fmt::format("the overall went from {} to {}", notedOverall, now));
    };
}

// "given titleStreak N BEST": the team has won the top grade's title the last N seasons running, and BEST at most.
void givenTitleStreak(Session& session, Args& args) {
    const int streak = args.integer();
    const int best = args.integer();
    withMyTeam(session, [&](server::World& world, server::Team& team) {
        server::Career& career = world.of<server::Career>(team.id);
        career.contChampCnt = streak;
        career.maxContChampCnt = best;
    });
}

// "given energyExtension MINUTES": the energy's cap is raised for that many minutes and half of one more, so that the
// minutes left stand still for a while.
void givenEnergyExtension(Session& session, Args& args) {
    const int minutes = args.integer();
    changeMyTeam(session, [&](server::World& world, server::Team& team) {
        team.energy.extendTime = world.now + minutes * server::kMinute + 30 * server::kSecond;
    });
}

const Command kCommands[] = {
    {"given titleStreak", givenTitleStreak},
    {"given energyExtension", givenEnergyExtension},
    {"overall noted", [](Session& session, Args&) { notedOverall = currentOverall(session); }},
    {"overall same", compareOverall([](int now, int noted) { return now == noted; })},
    {"overall higher", compareOverall([](int now, int noted) { return now > noted; })},
    {"given reserve", givenReserve},
    {"given deeds", addDeeds},
    {"given item", withCode([](auto& world, auto& team, const auto& code) { server::addItem(world, team, code); })},
    {"given badge", withCode([](auto& world, auto& team, const auto& code) { server::addBadge(world, team, code); })},
};

}  // namespace
}  // namespace dugout::drive
