// Prepared friendships.

#include <fmt/format.h>

#include "core/GameContext.h"
#include "server/friend/Friends.h"
#include "server/platform/Identities.h"
#include "server/rules/Owner.h"
#include "server/rules/TeamMaker.h"
#include "shell/desktop/DesktopShell.h"
#include "tests/drive/commands/Given.h"

namespace dugout::drive {
namespace {

// "given friends N [champ]": N new computer-run teams are the team's friends. The last is named "마지막 친구", and with
// "champ" holds the title over the team for a day.
void addFriends(Session& session, Args& args) {
    const int count = args.integer();
    const bool champ = !args.empty() && args.word() == "champ";
    withMyTeam(session, [&](server::World& world, server::Team& team) {
        int lastId = 0;
        for (int i = 0; i < count; ++i) {
            lastId = server::makeComputerTeam(world, 58).id;
            server::befriend(world, team.id, lastId);
        }
        if (lastId == 0) return;
        server::teamOf(world, lastId).name = "마지막 친구";
        if (champ) world.of<server::FriendBook>(team.id).find(lastId)->champEndDate = world.now + server::kDay;
    });
}

// "given platformFriend NAME": somebody else's account at the login platform, with a team called NAME, whom the
// platform counts among every account's friends.
void addPlatformFriend(Session& session, Args& args) {
    const std::string name = args.word();
    withMyTeam(session, [&](server::World& world, server::Team&) {
        const auto& account = world.add(server::platform::Account{.name = name});
        server::Team& team = server::makeComputerTeam(world, 58);
        team.computer = false;
        team.name = name;
        world.of<server::Owner>(team.id).uid = account.uid();
    });
}

// "given noSms": the device cannot send text messages.
void withoutSms(Session& session, Args&) {
    session.shell().outlets().sendSms = nullptr;
}

// "badge NAME N": the game counts N for the badge of that name, which its bubbles show.
void expectBadge(Session& session, Args& args) {
    session.settle();
    const std::string name = args.word();
    const int expected = args.integer();
    const int actual = GameContext::getInstance()->getBadgeNumber(name);
    if (actual != expected) throw Failure(fmt::format("the badge {} is {}", name, actual));
}

const Command kCommands[] = {
    {"given friends", addFriends},
    {"given platformFriend", addPlatformFriend},
    {"given noSms", withoutSms},
    {"badge", expectBadge},
};

}  // namespace
}  // namespace dugout::drive
