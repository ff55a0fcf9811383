/*
 * Shows the cards of a club and year or of the wish list, and lets a team wish for a card or sign
 * a missing one with a ticket. The pages go through pageJson, which combines the lasting Album
 * with the roster of the moment. The Album is filled from two ends: albumOf dates the players
 * already on the roster, and noteAcquired dates a card as it arrives. setWish adds and drops
 * wishes on request, and an acquired card leaves the list by itself.
 */
#include "server/http/Routes.h"
#include "server/market/Market.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Events.h"
#include "server/rules/Items.h"
#include "server/rules/Roster.h"
#include "server/rules/Team.h"
#include "server/rules/Wire.h"

namespace server {
namespace {

constexpr auto kWishListName = "관심 선수";

// Players that came with the team, or before the album kept count, are owned since it first looks.
Album& albumOf(World& world, const Team& team) {
    Album& album = world.of<Album>(team.id);
    for (const Player& player : rosterOf(world, team).players) {
        // try_emplace leaves a date that is already there, so only players without one get
        // today's.
        album.firstOwned.try_emplace(player.id, Date(world.now).text());
    }
    return album;
}

int ticketCount(World& world, const Team& team, CardType type) {
    const auto& tickets = market(world).album.tickets;
    const auto found = tickets.find(std::string(nameOf(type)));
    // A type without a ticket in the tuning counts as 0.
    return found == tickets.end() ? 0 : itemCount(team, found->second);
}

Json pageJson(World& world, Team& me, const std::vector<const Card*>& cards, Json page) {
    // Through albumOf, so that each card on the roster has its date before the cards are looked
    // up.
    const Album& album = albumOf(world, me);
    Roster& roster = rosterOf(world, me);
    page.merge({{"players", Json::array(cards,
                                        [&](const Card* card) {
                                            Json json = cardJson(world, *card);
                                            // The date outlives the ownership: a card that has
                                            // left the roster keeps firstOwnDate while owned turns
                                            // false. One never owned gets the text "null".
                                            const auto owned = album.firstOwned.find(card->id);
                                            json.merge({{"firstOwnDate",
                                                         owned == album.firstOwned.end() ? "null" : owned->second},
                                                        {"owned", roster.find(card->id) != nullptr},
                                                        {"wish", album.wishes_(card->id)}});
                                            return json;
                                        })},
                {"normalTicketCnt", ticketCount(world, me, CardType::Normal)},
                {"specialTicketCnt", ticketCount(world, me, CardType::Special)},
                {"monsterTicketCnt", ticketCount(world, me, CardType::Monster)},
                {"wishEnabled", true}});
    return page;
}

std::string clubBadge(World& world, const std::string& club) {
    for (const Badge& badge : world.tuning<Badges>().badges) {
        if (badge.club == club) return badge.code;
    }
    return "";
}

Json clubPage(World& world, Team& me, const std::string& teamCode, int year) {
    const Club& club = clubOf(world, teamCode);
    const Clubs& clubs = world.tuning<Clubs>();
    // Both ends count as valid years.
    require(year >= clubs.firstYear && year <= clubs.lastYear);
    CardFilter filter;
    filter.teamCodes = {teamCode};
    filter.years = {year};
    return pageJson(
        world, me, catalogue(world).matching(filter),
        {{"teamCode", teamCode}, {"year", year}, {"name", club.name}, {"badgeCode", clubBadge(world, teamCode)}});
}

Json getFirstPage(World& world, Team& me, const Request&) {
    return clubPage(world, me, me.teamCode, world.tuning<Clubs>().lastYear);
}

Json getPage(World& world, Team& me, const Request& request) {
    return clubPage(world, me, request.text("teamCode"), request.integer("year"));
}

Json getWishList(World& world, Team& me, const Request&) {
    std::vector<const Card*> cards;
    // In the order of wishing, since setWish appends.
    for (const int id : albumOf(world, me).wishes) cards.push_back(&cardOf(world, id));
    return pageJson(world, me, cards, {{"teamCode", ""}, {"year", 0}, {"name", kWishListName}, {"badgeCode", ""}});
}

void setWish(World& world, Team& me, const Card& card, bool wish) {
    Album& album = albumOf(world, me);
    // Asking for the state that already holds changes nothing, so a repeated wish neither doubles
    // the entry nor meets the limit.
    if (wish == album.wishes_(card.id)) return;
    if (!wish) {
        std::erase(album.wishes, card.id);
        return;
    }
    const int limit = market(world).album.wishLimit;
    // Only additions are limited: with a limit of 10 the tenth passes at size 9 and the eleventh
    // is refused.
    if (static_cast<int>(album.wishes.size()) >= limit) throw Refusal{"EXCEED_WISH_PLAYER_LIMIT", {{"limit", limit}}};
    album.wishes.push_back(card.id);
}

Json wish(World& world, Team& me, const Request& request) {
    const bool wished = request.flag("wish");
    setWish(world, me, cardOf(world, request.integer("playerId")), wished);
    return {{"wish", wished}};
}

Json scout(World& world, Team& me, const Request& request) {
    const Card& card = cardOf(world, request.integer("playerId"));
    require(!rosterOf(world, me).find(card.id));
    const auto& tickets = market(world).album.tickets;
    const auto ticket = tickets.find(std::string(nameOf(card.type)));
    require(ticket != tickets.end());
    // Set before the card is acquired, because noteAcquired reads the wish to decide on the lock
    // and then drops it. A full wish list can therefore refuse the scouting as well.
    setWish(world, me, card, request.flag("wish"));
    requireRosterRoom(world, me);
    // Comes after the checks, so that a refusal above costs no ticket.
    takeItem(me, ticket->second);
    return acquireCard(world, me, card);
}

void noteAcquired(World& world, const CardAcquired& event) {
    if (event.team.computer) return;
    Album& album = world.of<Album>(event.team.id);
    album.firstOwned.try_emplace(event.card.id, Date(world.now).text());
    // Read before the erase below, which would make it false.
    const bool wished = album.wishes_(event.card.id);
    event.playerGet.set("wish", wished);
    // A wished card arrives locked, as its card says.
    if (wished && event.playerGet["type"].asString() == "NEW") {
        // Only for NEW; with another type the player's lock stays as it was.
        rosterOf(world, event.team).player(event.card.id).lock = true;
    }
    // The wish is fulfilled and frees a place under wishLimit.
    std::erase(album.wishes, event.card.id);
}

const Listen acquired{noteAcquired};
const Routes routes{
    {GET, "/playerAlbum", getFirstPage},
    {GET, "/playerAlbum/wishPlayers", getWishList},
    {GET, "/playerAlbum/{teamCode}/{year}", getPage},
    {POST, "/playerAlbum/{playerId}/wish", wish},
    {POST, "/playerAlbum/{playerId}/scout", scout},
};

}  // namespace
}  // namespace server
