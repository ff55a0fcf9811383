// Looking at the player list, and players in the state that a profile deals with.

#include <algorithm>

#include <fmt/format.h>

#include "server/rules/Catalogue.h"
#include "server/rules/Roster.h"
#include "tests/drive/Screen.h"
#include "tests/drive/commands/Given.h"

namespace dugout::drive {
namespace {

// "rows ID TEXT..." : the reachable rows named ID begin with rows that hold these texts, in this order.
void expectRows(Session& session, Args& args) {
    const std::string id = args.word();
    session.settle();
    std::vector<std::string> rows;
    const Screen screen;
    for (const Screen::Button& button : screen.buttons()) {
        if (button.id == id) rows.push_back(button.text);
    }
    for (size_t index = 0; !args.empty(); ++index) {
        const std::string text = args.word();
        if (index >= rows.size()) throw Failure(fmt::format("only {} rows named {} show", rows.size(), id));
        if (rows[index].find(text) == std::string::npos) {
            throw Failure(fmt::format("row {} is \"{}\", not one with \"{}\"", index + 1, rows[index], text));
        }
    }
}

// "given worn GAMES": the first batter is hurt for that many games, and every player of the first team is tired.
void givenWorn(Session& session, Args& args) {
    const int games = args.integer();
    changeMyTeam(session, [&](server::World& world, server::Team& team) {
        server::Roster& roster = server::rosterOf(world, team);
        for (const int id : roster.lineup.playerIds()) roster.player(id).tiredness = 40;
        roster.player(roster.lineup.startings.front().playerId).injuryState = games;
    });
}

// "given fielders N": reserves are added, the weakest first, until the team has N fielders.
void givenFielders(Session& session, Args& args) {
    const auto count = static_cast<size_t>(args.integer());
    changeMyTeam(session, [&](server::World& world, server::Team& team) {
        server::Roster& roster = server::rosterOf(world, team);
        const auto fielders = [&] {
            return std::ranges::count_if(roster.players, [&](const server::Player& player) {
                return !server::cardOf(world, player.id).isPitcher();
            });
        };
        size_t have = static_cast<size_t>(fielders());
        for (const server::Card& card : server::catalogue(world).cards()) {
            if (have >= count) return;
            if (card.isPitcher() || roster.find(card.id)) continue;
            roster.players.push_back(server::newPlayer(world, card));
            ++have;
        }
        throw Failure("there are not so many fielders");
    });
}

// "given special LEVEL": the best special fielder that the team lacks joins it at that level, before his skill.
void givenSpecial(Session& session, Args& args) {
    const int level = args.integer();
    changeMyTeam(session, [&](server::World& world, server::Team& team) {
        server::Roster& roster = server::rosterOf(world, team);
        const auto& cards = server::catalogue(world).cards();
        const auto card = std::find_if(cards.rbegin(), cards.rend(), [&](const server::Card& each) {
            return each.type == server::CardType::Special && !each.isPitcher() && !roster.find(each.id);
        });
        if (card == cards.rend()) throw Failure("there is no such card");
        server::Player player = server::newPlayer(world, *card);
        player.lv = level;
        player.skills.clear();
        roster.players.push_back(player);
    });
}

const Command kCommands[] = {
    {"rows", expectRows},
    {"given worn", givenWorn},
    {"given fielders", givenFielders},
    {"given special", givenSpecial},
};

}  // namespace
}  // namespace dugout::drive
