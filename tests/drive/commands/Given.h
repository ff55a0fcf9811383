#pragma once

#include <functional>

#include "server/base/World.h"
#include "server/rules/Team.h"
#include "tests/drive/Command.h"
#include "tests/drive/Session.h"

namespace dugout::drive {

// One transaction on the server with the team that is logged in. The client knows nothing of it until it next asks.
void withMyTeam(Session& session, const std::function<void(server::World& world, server::Team& team)>& change);
// The same, after which the client is handed the team and its roster as a reply would hand them.
void changeMyTeam(Session& session, const std::function<void(server::World& world, server::Team& team)>& change);

}  // namespace dugout::drive
