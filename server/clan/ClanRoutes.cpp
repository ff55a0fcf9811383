#include <algorithm>

#include "server/base/Listen.h"
#include "server/clan/Clans.h"
#include "server/http/Routes.h"
#include "server/rules/Events.h"
#include "server/rules/Words.h"
#include "server/team/OfficeTuning.h"

// The clan area's way in, its pages and the leaderboards.
namespace server {
namespace {

constexpr int kMinGreetingLength = 2;

Json getClanState(World& world, Team& me, const Request&) {
    return clanStateJson(world, me);
}

Json leaderboardJson(World& world, Team& me, int stadiumId) {
    const ClanSeason& season = settleClans(world);
    const ClanStadiumTuning* stadium = clanTuning(world).stadium(stadiumId);
    require(stadium != nullptr, "NOT_EXIST_STADIUM");
    std::vector<Clan*> clans = world.all<Clan>({"stadium", stadiumId});
    std::stable_sort(clans.begin(), clans.end(), [](const Clan* a, const Clan* b) { return ranksBefore(*a, *b); });
    if (std::ssize(clans) > clanTuning(world).leaderboardSize)
        clans.resize(static_cast<std::size_t>(clanTuning(world).leaderboardSize));
    Json board{{"year", season.year},
               {"no", season.no},
               {"stadiumId", stadiumId},
               {"stadiumName", stadium->stadiumName},
               {"clans", Json::array(clans, [&](const Clan* clan) { return clanJson(world, *clan); })},
               {"stadiums", stadiumsJson(world)}};
    const Clan* mine = clanOf(world, me);
    board.set("myClan", mine && mine->stadiumId == stadiumId ? clanJson(world, *mine) : Json::object());
    return {{"board", board}};
}

// The team's own stadium first.
Json getLeaderboard(World& world, Team& me, const Request&) {
    settleClans(world);
    const Clan* mine = clanOf(world, me);
    return leaderboardJson(world, me, mine ? mine->stadiumId : clanTuning(world).stadiums.front().stadiumId);
}

Json getStadiumLeaderboard(World& world, Team& me, const Request& request) {
    return leaderboardJson(world, me, request.integer("stadiumId"));
}

Json changeGreeting(World& world, Team& me, const Request& request) {
    settleClans(world);
    Clan& clan = clanIMaster(world, me);
    // The same limits as a team's greeting, which the client's popup shares.
    clan.greeting = readPublicText(world, request, "greeting", kMinGreetingLength,
                                   world.tuning<OfficeTuning>().maxGreetingLength, "INVALID_GREETING_LENGTH");
    return {{"greeting", clan.greeting}};
}

// Every team page names the clan, the player's own and those of others. A team that has never been in a clan or asked
// to join one leaves the clans as they are.
void addClanName(World& world, const TeamDetailReply& reply) {
    if (!world.find<ClanMember>(reply.team.id)) return;
    settleClans(world);
    if (const Clan* clan = clanOf(world, reply.team)) reply.detail.set("clanName", clan->name);
}

const Listen detail{addClanName};

const Routes routes{
    {GET, "/clan", getClanState},
    {POST, "/clan/greeting", changeGreeting},
    {GET, "/clans/leaderboards", getLeaderboard},
    {GET, "/clans/leaderboards/{stadiumId}", getStadiumLeaderboard},
};

}  // namespace
}  // namespace server
