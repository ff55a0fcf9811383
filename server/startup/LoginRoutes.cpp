/*
 * Takes a client from its credentials to a running session. The platform confirms who is asking,
 * the resulting Identity leads to an Owner, and the Owner's id is also the id of its Team. Login
 * and registration both end in enterGame, which opens the session and adds the summary, team and
 * roster; refresh stops at openSession and adds the team alone. Linking rewrites the guest's or
 * the member's Owner in place, so the team that is kept keeps its id.
 */
#include <algorithm>

#include "server/http/Routes.h"
#include "server/platform/Platform.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Constants.h"
#include "server/rules/Events.h"
#include "server/rules/Gifts.h"
#include "server/rules/Owner.h"
#include "server/rules/Session.h"
#include "server/rules/TeamMaker.h"
#include "server/rules/Wire.h"
#include "server/startup/Resources.h"

namespace server {
namespace {

constexpr char kAuthFailed[] = "AUTH_FAILED";

struct StartupTuning {
    static constexpr auto kFile = "startup.json";
    /// What a guest gets for linking the team to an account.
    int linkCash = 0;
    std::string moreGamesUrl;
    /// How many fielders, and as many pitchers, a club offers.
    std::size_t corePlayersOffered = 0;
    FIELDS(linkCash, moreGamesUrl, corePlayersOffered)
};

// Somebody whose credentials the platform has confirmed.
struct Identity {
    std::string uid;
    bool guest;
};

Identity verifiedGuest(World& world, const Request& request) {
    require(Platform(world).verifyGuest(request.text("guestUid"), request.text("did")), kAuthFailed);
    return {request.text("guestUid"), true};
}

Identity verifiedMember(World& world, const Request& request) {
    require(Platform(world).verifySession(request.text("veskUid"), request.text("did"), request.text("sessionKey")),
            kAuthFailed);
    return {request.text("veskUid"), false};
}

// Guests and members are searched under different keys, so a guest uid that happens to equal a
// member's uid is not looked up as one. Null means that nobody has registered with this identity,
// and callers have to test for it.
Owner* ownerOf(World& world, const Identity& identity) {
    return world.findBy<Owner>({identity.guest ? "guestUid" : "uid", identity.uid});
}

// What login, registration and refresh all answer.
Json openSession(World& world, Team& team) {
    Json reply{{"qorToken", issueToken(world, team)},
               {"constants", constantsJson(world)},
               {"debugEnabled", world.site().debug},
               {"eventVisible", true}};
    publish(world, LoginReply{team, reply});
    // Set after the event is published, so that the team still carries the time of its previous
    // visit when LoginReply goes out.
    team.lastSeenAt = world.now;
    return reply;
}

// The client adds a return reward to its balances when it shows the receipt, so it is sent them without.
Json withoutReturnReward(Json reply) {
    const Json* reward = reply.find("returnReward");
    if (!reward) return reply;
    // Changes the reply's copy, while the team itself keeps the reward. With 150 ap of which 50
    // are the reward, 100 are sent and the client counts up to 150.
    Json team = reply["team"];
    for (const char* currency : {"ap", "cash"})
        team.set(currency, team[currency].asInt() - (*reward)[currency].asInt());
    reply.set("team", std::move(team));
    return reply;
}

// withoutReturnReward has to come last, because it subtracts from the reply's "team", which
// openSession does not write.
Json enterGame(World& world, Team& team) {
    Json reply = openSession(world, team);
    // Before the team and the roster, which what the summary settles may change.
    reply.set("mainInfo", mainInfoJson(world, team));
    return withoutReturnReward(teamAndRosterJson(world, team, std::move(reply)));
}

// Confirmed credentials without a team are refused with the list of clubs, whose codes are what
// registerTeam expects as "teamCode".
Json logIn(World& world, const Identity& identity) {
    if (const Owner* owner = ownerOf(world, identity)) return enterGame(world, teamOf(world, owner->id));
    const auto realTeam = [](const Club& club) { return Json{{"teamCode", club.code}, {"teamName", club.name}}; };
    throw Refusal{"NOT_CREATE_TEAM", {{"realTeams", Json::array(world.tuning<Clubs>().clubs, realTeam)}}};
}

// The club's most modest special cards. Always the same, so that a choice can be checked.
std::vector<const Card*> corePlayers(World& world, const Club& club, std::set<Role> roles) {
    std::vector<const Card*> cards =
        catalogue(world).matching({.types = {CardType::Special}, .roles = std::move(roles), .teamCodes = {club.code}});
    // The minimum keeps resize from growing the list, which would fill it with null cards. A club
    // with 2 matching cards offers 2 even if the tuning says 3.
    cards.resize(std::min(cards.size(), world.tuning<StartupTuning>().corePlayersOffered));
    return cards;
}

std::vector<const Card*> coreFielders(World& world, const Club& club) {
    return corePlayers(world, club, {Role::C, Role::B1, Role::B2, Role::B3, Role::SS, Role::OF});
}

std::vector<const Card*> corePitchers(World& world, const Club& club) {
    return corePlayers(world, club, {Role::SP, Role::RP, Role::CP});
}

// Accepts an id from the offered list and refuses any other. registerTeam builds its lists with
// the same functions as listCorePlayers, so what was shown there can be chosen.
const Card* chosen(const std::vector<const Card*>& offered, int id) {
    const auto found = std::find_if(offered.begin(), offered.end(), [&](const Card* card) { return card->id == id; });
    require(found != offered.end());
    return *found;
}

Json startupInfo(World& world, const Request&) {
    const StartupTuning& tuning = world.tuning<StartupTuning>();
    return {{"veskAuthCash", tuning.linkCash}, {"moreGamesUrl", tuning.moreGamesUrl}};
}

Json logInMember(World& world, const Request& request) {
    return logIn(world, verifiedMember(world, request));
}

Json logInGuest(World& world, const Request& request) {
    return logIn(world, verifiedGuest(world, request));
}

// The team is written after openSession, so that it includes whatever changed while the session
// was opened.
Json refreshSession(World& world, Team& me, const Request& request) {
    Json reply = openSession(world, me);
    reply.merge({{"team", teamJson(world, me)}, {"resUpdated", hasNewResources(world, request.text("resVer"))}});
    return withoutReturnReward(std::move(reply));
}

Json listCorePlayers(World& world, const Request& request) {
    const Club& club = clubOf(world, request.text("teamCode"));
    const auto write = [&](const Card* card) { return cardJson(world, *card); };
    return {{"teamCode", club.code},
            {"fielders", Json::array(coreFielders(world, club), write)},
            {"pitchers", Json::array(corePitchers(world, club), write)},
            {"constants", constantsJson(world)}};
}

// The credentials are checked before the owner is looked up. An unknown "authType" is refused with
// the same code as wrong credentials.
Json registerTeam(World& world, const Request& request) {
    const std::string& authType = request.text("authType");
    require(authType == "GUEST" || authType == "VESK", kAuthFailed);
    const Identity identity = authType == "GUEST" ? verifiedGuest(world, request) : verifiedMember(world, request);
    // Somebody who did not get the first reply presses the button again.
    if (ownerOf(world, identity)) return logIn(world, identity);

    const Club& club = clubOf(world, request.text("teamCode"));
    // Both choices are checked while the arguments are built, so a wrong card id refuses the
    // request before a team is founded.
    Team& team = foundTeam(world, club.code,
                           {chosen(coreFielders(world, club), request.integer("coreBatId")),
                            chosen(corePitchers(world, club), request.integer("corePitId"))});
    // Stored under the team's id, which is what lets logIn pass owner->id to teamOf. From here on
    // a repeated request finds the owner and logs in instead of founding a second team.
    world.of<Owner>(team.id) = {.id = team.id, .uid = identity.uid, .guest = identity.guest};
    return enterGame(world, team);
}

// The team stays in the leagues and clans that it is in, run by the computer.
void abandon(World& world, const Owner& owner) {
    Team& team = teamOf(world, owner.id);
    team.computer = true;
    revokeTokens(world, team);
    // Comes last, because `owner` refers to the very record that is removed and must not be read
    // afterwards.
    world.remove(owner);
}

// Moves a guest's team to a member's account. If the member has a team too, the first request is
// refused with both teams, and the client repeats it with "teamNo" 1 for the guest's or 2 for the
// member's.
Json linkGuest(World& world, const Request& request) {
    constexpr int kUndecided = 0, kKeepGuests = 1, kKeepMembers = 2;
    const Identity guest = verifiedGuest(world, request);
    const Identity member{request.text("veskUid"), false};
    require(Platform(world).verifyAccount(member.uid, request.text("did")), kAuthFailed);
    const int choice = request.integer("teamNo", kUndecided, kKeepMembers);

    Owner* guests = ownerOf(world, guest);
    Owner* members = ownerOf(world, member);
    // Without a guest's team there is nothing to link. If both identities lead to the same owner,
    // the link exists already, so a repeated request changes nothing and sends no second gift.
    if (!guests || guests == members) return Json::object();
    // An owner found by the guest uid that is no longer a guest already belongs to a member, and
    // another member cannot take it over.
    require(guests->guest, kAuthFailed);
    if (members && choice == kUndecided) {
        throw Refusal{"VESK_TRANSITION",
                      {{"team1", teamJson(world, teamOf(world, guests->id))},
                       {"team2", teamJson(world, teamOf(world, members->id))}}};
    }

    // If the member has no team, the choice does not count: the guest's team is kept even with
    // "teamNo" 2.
    const bool keepsGuests = !members || choice == kKeepGuests;
    Owner& kept = keepsGuests ? *guests : *members;
    // The other owner is removed before the kept one is rewritten, so that two owners do not hold
    // the member's uid at once.
    if (members) abandon(world, keepsGuests ? *members : *guests);
    // Replaces the whole record: fields that are not named here return to their defaults.
    kept = {.id = kept.id, .uid = member.uid, .formerGuestUid = guest.uid};
    // The reward is for bringing a guest's team into an account, so keeping the member's team
    // earns nothing.
    if (keepsGuests) {
        sendGift(world, teamOf(world, kept.id),
                 {.content = "계정 연동 감사 선물", .cash = world.tuning<StartupTuning>().linkCash});
    }
    return Json::object();
}

// The kPublic handlers take no Team, since their callers may have no session yet. Refresh is the
// one that works on the team of an existing session.
const Routes routes{
    {GET, "/startup", startupInfo, kPublic},      {POST, "/auth", logInMember, kPublic},
    {POST, "/auth/@guest", logInGuest, kPublic},  {POST, "/auth/transit", linkGuest, kPublic},
    {POST, "/auth/refresh", refreshSession},      {GET, "/corePlayers/{teamCode}", listCorePlayers, kPublic},
    {POST, "/teams/@new", registerTeam, kPublic},
};

}  // namespace
}  // namespace server
