// Whether what the client keeps of its team is what the server holds.

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/GameContext.h"
#include "model/Team.h"
#include "model/TeamRoster.h"
#include "server/rules/Squad.h"
#include "server/rules/Wallet.h"
#include "tests/drive/Command.h"
#include "tests/drive/Session.h"

namespace dugout::drive {
namespace {

class Differences {
public:
    template <typename Client, typename Server>
    void compare(const std::string& what, const Client& client, const Server& server) {
        if (client != server) found_ += fmt::format("; {}: {} here, {} on the server", what, client, server);
    }

    void note(const std::string& what) { found_ += "; " + what; }

    void throwAny() const {
        if (!found_.empty()) throw Failure(found_.substr(2));
    }

private:
    std::string found_;
};

void compareTeam(Differences& differences, const Team& mine, server::World& world, server::Team& held) {
    differences.compare("the name", mine.teamName, held.name);
    differences.compare("the club", mine.teamCode, held.teamCode);
    differences.compare("the grade", mine.grade, held.grade);
    differences.compare("AP", mine.ap, held.ap);
    differences.compare("cash", mine.cash, held.cash);
    differences.compare("energy", mine.energy.value, server::energyOf(world, held).value);
    differences.compare("tickets", mine.ticket.value, server::ticketsOf(world, held).value);
}

void compareLineup(Differences& differences, const TeamRoster& mine, const server::Lineup& held) {
    differences.compare("the number of batters", mine.startings.size(), held.startings.size());
    for (size_t slot = 0; slot < std::min(mine.startings.size(), held.startings.size()); ++slot) {
        const auto what = fmt::format("batter {}", slot + 1);
        differences.compare(what, mine.startings[slot].playerId, held.startings[slot].playerId);
        differences.compare(what + "'s position", mine.startings[slot].pos, server::nameOf(held.startings[slot].pos));
    }
    differences.compare("the rotation", fmt::format("{}", mine.spIds), fmt::format("{}", held.spIds));
    differences.compare("the relievers", fmt::format("{}", mine.rpIds), fmt::format("{}", held.rpIds));
    differences.compare("the closers", fmt::format("{}", mine.cpIds), fmt::format("{}", held.cpIds));
    differences.compare("the next starter", mine.nextSpNo, held.nextSpNo);
}

void comparePlayer(Differences& differences, const TeamPlayer& mine, const server::RatedPlayer& held) {
    const auto what = [&](const char* figure) { return fmt::format("{} of {}", figure, mine.playerId); };
    differences.compare(what("the lock"), mine.lock, held.own.lock);
    differences.compare(what("the native overall"), mine.getOverall(StatType::NATIVE), held.nativeOverall);
    differences.compare(what("the pure overall"), mine.getOverall(StatType::PURE), held.pureOverall());
    differences.compare(what("the deck overall"), mine.getOverall(StatType::DECK), held.deckOverall());
    differences.compare(what("the overall"), mine.getOverall(StatType::CURRENT), held.overall);
    for (const auto& stat : server::kStats) {
        int Stats::*const member = std::find_if(kStatFields.begin(), kStatFields.end(), [&](const StatField& field) {
                                       return std::string_view(field.key) == stat.name;
                                   })->member;
        differences.compare(what(stat.name), mine.getStat(member, StatType::CURRENT), held.stats.*stat.value);
    }
    for (size_t pos = 0; pos < held.fielding.size(); ++pos) {
        differences.compare(what("a fielding value"), mine.getDfStat(static_cast<DefPos>(pos), StatType::CURRENT),
                            held.fielding[pos]);
    }
}

// records agree: the team, its line-up and every player's lock and ratings, as the client shows them, are the server's.
void expectRecordsAgree(Session& session, Args&) {
    session.settle();
    const GameContext* game = GameContext::getInstance();
    const auto team = game->getTeam();
    const auto roster = game->getRoster();
    if (!team || !roster) throw Failure("nobody is logged in");
    Differences differences;
    session.transact([&](server::World& world) {
        server::Team& held = server::teamOf(world, team->teamId);
        compareTeam(differences, *team, world, held);
        const server::Squad squad(world, held);
        compareLineup(differences, *roster, squad.lineup());
        differences.compare("the team's overall", roster->getPureOverall(), squad.overall());
        differences.compare("the number of players", roster->getPlayers().size(), squad.players().size());
        for (const server::RatedPlayer& rated : squad.players()) {
            if (const auto player = roster->getPlayer(rated.card.id)) {
                comparePlayer(differences, *player, rated);
            } else {
                differences.note(fmt::format("{} is missing", rated.card.id));
            }
        }
    });
    differences.throwAny();
}

const Command kRecordsAgree("records agree", expectRecordsAgree);

}  // namespace
}  // namespace dugout::drive
