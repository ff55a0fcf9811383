// Prepared states of the clans.

#include "server/clan/Clans.h"
#include "tests/drive/commands/Given.h"

namespace dugout::drive {
namespace {

// "given clan barred HOURS": the team left a clan and may not apply for that many hours more.
void bar(Session& session, Args& args) {
    const int hours = args.integer();
    withMyTeam(session, [&](server::World& world, server::Team& team) {
        server::settleClans(world);
        world.of<server::ClanMember>(team.id).barredUntil = world.now + hours * server::kHour;
    });
}

// "given clan NAME": the team is a member of the computer's clan of that name. "given clan master NAME" founds it, at
// the first stadium, with the team as its master.
void joinClan(Session& session, Args& args) {
    std::string name = args.word();
    if (name == "barred") return bar(session, args);
    const bool master = name == "master";
    if (master) name = args.word();
    withMyTeam(session, [&](server::World& world, server::Team& team) {
        server::settleClans(world);
        if (server::clanOf(world, team)) throw Failure("the team is in a clan already");
        server::Clan* clan = world.findBy<server::Clan>({"name", name});
        if (master) {
            if (clan) throw Failure("there is a clan " + name);
            clan = &world.add(server::Clan{.name = name,
                                           .stadiumId = server::clanTuning(world).stadiums.front().stadiumId,
                                           .masterId = team.id,
                                           .createdAt = world.now});
        } else if (!clan) {
            throw Failure("no clan " + name);
        }
        server::joinClan(world, *clan, team);
    });
}

const Command kCommands[] = {
    {"given clan", joinClan},
};

}  // namespace
}  // namespace dugout::drive
