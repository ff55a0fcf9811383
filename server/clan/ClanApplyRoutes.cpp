/*
 * Lets a team find a clan, apply to it or found one. The lists start from all clans, are filtered
 * and ordered, and are cut to a tuned length last. Applying writes the clan's id and the time into
 * the team's ClanMember record, where the master's side finds it; cancelling clears both. Founding
 * instead charges the team, adds the clan and joins the founder to it. apply and create share
 * requireFree, and handlers that look at clans or applications call settleClans first.
 */
#include <algorithm>

#include "server/clan/Clans.h"
#include "server/http/Routes.h"
#include "server/rules/Wallet.h"
#include "server/rules/Wire.h"
#include "server/rules/Words.h"

// A team without clan: recommendations, the search, the application and founding a clan of its own.
namespace server {
namespace {

constexpr std::size_t kMaxKeywordLength = 20;

// kTop to kNew are the numbers a client may send, and getRecommendsOf uses these two as bounds, so
// a new kind must lie between them or move a bound. kAny is served by the route without a number.
enum Recommendation { kAny = 0, kTop = 1, kLarge = 2, kNew = 3 };

Json clansJson(World& world, const std::vector<Clan*>& clans) {
    return Json::array(clans, [&](const Clan* clan) { return clanJson(world, *clan); });
}

void keepFirst(std::vector<Clan*>& clans, int count) {
    // Only ever shortens: resizing a shorter list would fill it with null pointers, which
    // clansJson dereferences.
    if (std::ssize(clans) > count) clans.resize(static_cast<std::size_t>(count));
}

// The grade and the bar allow it, and the team is in no clan.
void requireFree(World& world, const Team& me) {
    const ClanTuning& tuning = clanTuning(world);
    // Comes first, so a member of a clan hears of that rather than of its grade or a bar.
    require(clanOf(world, me) == nullptr, "ALREADY_CLAN_MEMBER");
    require(me.grade >= tuning.minGrade, "UNSUITABLE_GRADE");
    const ClanMember* member = world.find<ClanMember>(me.id);
    // The bar ends at the very moment it names: with barredUntil equal to now the team is free. A
    // team without a record has no bar.
    if (member && member->barredUntil > world.now)
        throw Refusal{"CLAN_APPLY_RESTRICTED", {{"hours", tuning.restrictedHours}, {"resetDate", member->barredUntil}}};
}

// Clans that would take the team now.
std::vector<Clan*> openClans(World& world) {
    std::vector<Clan*> clans = world.all<Clan>();
    // The same two conditions that apply checks, so a clan listed here is not refused for them
    // unless it changes in between.
    std::erase_if(clans,
                  [&](const Clan* clan) { return !clan->recruitable || clan->teamCnt() >= maxTeamCnt(world, *clan); });
    return clans;
}

Json recommend(World& world, int kind) {
    settleClans(world);
    std::vector<Clan*> clans = openClans(world);
    switch (kind) {
        case kTop:
            // A stable sort keeps clans with equal points in their stored order, so the list does
            // not vary between requests. Points of 3, 5, 5 and 1 cut to two give both fives, the
            // one stored earlier first.
            std::stable_sort(clans.begin(), clans.end(),
                             [](const Clan* a, const Clan* b) { return a->score.point > b->score.point; });
            break;
        case kLarge:
            std::stable_sort(clans.begin(), clans.end(),
                             [](const Clan* a, const Clan* b) { return a->teamCnt() > b->teamCnt(); });
            break;
        // Relies on all<Clan>() listing the clans from oldest to newest.
        case kNew: std::reverse(clans.begin(), clans.end()); break;
        default: world.random.shuffle(clans); break;
    }
    // Cut only after ordering, so the best of all open clans remain, or for kAny a random choice
    // among them.
    keepFirst(clans, clanTuning(world).recommendCount);
    return clansJson(world, clans);
}

Json getRecommends(World& world, Team&, const Request&) {
    return recommend(world, kAny);
}

Json getRecommendsOf(World& world, Team&, const Request& request) {
    return recommend(world, request.integer("recommendNo", kTop, kNew));
}

// Clans whose name holds the keyword, recruiting or not.
Json searchClans(World& world, Team&, const Request& request) {
    settleClans(world);
    const std::string& keyword = request.text("keyword", kMaxKeywordLength);
    // Every name contains the empty string, so without this check an empty keyword would match all
    // clans.
    require(!keyword.empty());
    std::vector<Clan*> clans = world.all<Clan>();
    // Compares the bytes as they are, so upper and lower case differ.
    std::erase_if(clans, [&](const Clan* clan) { return clan->name.find(keyword) == std::string::npos; });
    keepFirst(clans, clanTuning(world).searchLimit);
    return clansJson(world, clans);
}

Json apply(World& world, Team& me, const Request& request) {
    settleClans(world);
    requireFree(world, me);
    const Clan& clan = world.get<Clan>(request.integer("clanId"), "NOT_EXIST_CLAN");
    // Checked here too, because the id comes from the client: searchClans also lists clans that
    // are full or not recruiting.
    require(clan.recruitable, "NOT_RECRUIT_CLAN");
    require(clan.teamCnt() < maxTeamCnt(world, clan), "EXCEED_MAX_CLAN_TEAM_CNT");
    ClanMember& member = world.of<ClanMember>(me.id);
    // A record holds one application, so a new one replaces the last: after applying to clan 7 and
    // then 9, the team is an applicant of 9 alone.
    member.applyClanId = clan.id;
    member.applyAt = world.now;
    return clanStateJson(world, me);
}

Json cancelApply(World& world, Team& me, const Request&) {
    settleClans(world);
    ClanMember& member = world.of<ClanMember>(me.id);
    // Zero means that no application is pending, be it never made, denied or cancelled before.
    require(member.applyClanId != 0, "NOT_APPLIED_CLAN");
    member.applyClanId = 0;
    member.applyAt = 0;
    return clanStateJson(world, me);
}

// Looks up no clan, so nothing needs settling first.
Json getCreateInfo(World& world, Team&, const Request&) {
    const ClanTuning& tuning = clanTuning(world);
    return {{"createAp", tuning.createAp},
            {"stadiums", stadiumsJson(world)},
            {"minClanNameLength", tuning.minNameLength},
            {"maxClanNameLength", tuning.maxNameLength}};
}

Json create(World& world, Team& me, const Request& request) {
    settleClans(world);
    const ClanTuning& tuning = clanTuning(world);
    requireFree(world, me);
    const std::string name = readPublicText(world, request, "clanName", tuning.minNameLength, tuning.maxNameLength,
                                            "INVALID_CLAN_NAME_LENGTH");
    require(isNameFree<Clan>(world, name), "DUPLICATE_CLAN_NAME");
    const int stadiumId = request.integer("stadiumId");
    require(tuning.stadium(stadiumId) != nullptr);
    // Charged only after the name, the stadium and the team itself have passed their checks.
    pay(world, me, {.ap = tuning.createAp});
    // Names the founder as master but lists no members; joinClan below enters the founder as the
    // first.
    Clan& clan = world.add(Clan{.name = name, .stadiumId = stadiumId, .masterId = me.id, .createdAt = world.now});
    joinClan(world, clan, me);
    return {{"team", teamJson(world, me)}, {"info", clanStateJson(world, me)}};
}

Json getOtherClan(World& world, Team& me, const Request& request) {
    settleClans(world);
    return clanPageJson(world, me, world.get<Clan>(request.integer("clanId"), "NOT_EXIST_CLAN"));
}

// "/clans/@new" also has the shape of "/clans/{clanId}", and "@new" is no clan id, so the literal
// route has to take precedence.
const Routes routes{
    {GET, "/clans/recommends", getRecommends},
    {GET, "/clans/recommends/{recommendNo}", getRecommendsOf},
    {POST, "/clans", searchClans},
    {POST, "/clans/{clanId}/apply", apply},
    {POST, "/clans/@apply/cancel", cancelApply},
    {GET, "/clans/@new", getCreateInfo},
    {POST, "/clans/@new", create},
    {GET, "/clans/{clanId}", getOtherClan},
};

}  // namespace
}  // namespace server
