#include "server/clan/Clans.h"
#include "server/http/Routes.h"

namespace server {
namespace {

Json getClanState(World& world, Team& me, const Request&) {
    return clanStateJson(world, me);
}

const Routes routes{
    {GET, "/clan", getClanState},
};

}  // namespace
}  // namespace server
