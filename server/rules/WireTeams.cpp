/*
 * Writes teams, shop offers and inventories for replies. teamJson is the centre: it brings the
 * team up to date before it writes it, so the records that contain it change the team too. The
 * detail and main records are also published as events before they are returned. Offers and
 * inventories only read the team.
 */
#include "server/base/World.h"
#include "server/rules/Events.h"
#include "server/rules/Items.h"
#include "server/rules/Squad.h"
#include "server/rules/TeamTuning.h"
#include "server/rules/Wire.h"

namespace server {
namespace {

Json ownedItemJson(const Item& item, int count) {
    return {{"itemAttrCode", item.code},       {"name", item.name},         {"descr", item.descr},
            {"imgPath", itemImage(item.code)}, {"category", item.category}, {"cnt", count}};
}

Json badgeJson(const std::string& code) {
    return {{"badgeCode", code}, {"imgPath", badgeImage(code)}};
}

}  // namespace

Json teamJson(World& world, Team& team) {
    const TeamTuning& tuning = world.tuning<TeamTuning>();
    // Settles both counters first, so that values and refill times belong to the same moment,
    // world.now.
    const Refillable& energy = energyOf(world, team);
    const Refillable& tickets = ticketsOf(world, team);
    const int overall = Squad(world, team).overall();
    // The best overall never falls: after a 64, a team now at 60 sends 60 and keeps 64.
    team.highOverall = std::max(team.highOverall, overall);
    // "maxEnergy" is the usual cap even during an extension, so "energy" may exceed it;
    // "energyExtendTime" tells that the cap is raised.
    return simpleTeamJson(team).merge({{"teamCode", team.teamCode},
                                       {"grade", team.grade},
                                       {"ap", team.ap},
                                       {"cash", team.cash},
                                       {"overall", overall},
                                       {"energy", energy.value},
                                       {"maxEnergy", tuning.energy.max},
                                       {"energyRefillPeriod", tuning.energy.periodSeconds},
                                       {"energyRefillTime", energy.refillTime},
                                       {"energyExtendTime", energy.extendTime},
                                       {"ticketCnt", tickets.value},
                                       {"maxTicketCnt", tuning.tickets.max},
                                       {"ticketCntRefillPeriod", tuning.tickets.periodSeconds},
                                       {"ticketCntRefillTime", tickets.refillTime}});
}

Json simpleTeamJson(const Team& team) {
    return {{"teamId", team.id}, {"teamName", team.name}, {"badgeCode", team.badgeCode}};
}

Json teamDetailJson(World& world, Team& viewer, Team& team) {
    // Written before the rest, because it may raise team.highOverall, which is read below. It also
    // settles the counters of a team that someone else is looking at.
    const Json summary = teamJson(world, team);
    Json detail{{"team", summary},
                {"overall", summary["overall"]},
                {"highOverall", team.highOverall},
                {"greeting", team.greeting},
                {"greetingRestricted", false},
                {"crtDate", Date(team.createdAt).text()},
                {"inventory", viewer.id == team.id ? inventoryJson(world, team) : Json()},
                {"badges", Json::array(team.badges, badgeJson)},
                {"ladderGroupName", ""},
                {"ladderRank", 0}};
    publish(world, TeamDetailReply{viewer, team, detail});
    return detail;
}

Json teamVisitJson(World& world, Team& viewer, Team& team) {
    return {{"info", teamDetailJson(world, viewer, team)}, {"roster", rosterJson(world, team)}};
}

Json teamAndRosterJson(World& world, Team& team, Json more) {
    // Both parts are written from the team as it now stands, so a request must finish its changes
    // before it calls this.
    more.set("team", teamJson(world, team)).set("roster", rosterJson(world, team));
    return more;
}

Json mainInfoJson(World& world, Team& team) {
    Json info{{"nextSrRefreshTime", 0}, {"postingEnabled", false}, {"giftBadgeNum", 0}, {"feedBadgeNum", 0}};
    // Both events get the same record, MainSummary before MainCounts, and it already holds the
    // four starting values.
    publish(world, MainSummary{team, info});
    publish(world, MainCounts{team, info});
    return info;
}

Json offerJson(World& world, const Team& buyer, const Offer& offer, const std::string& name, const std::string& descr,
               const std::string& imgPath) {
    // A price in cash decides the payment type, even if the offer has an ap price too; an offer
    // with neither counts as "AP". A team of exactly minGrade may buy. gradeName limits the grade
    // to the known leagues, so a minGrade of 0 shows the first league's name.
    return {{"itemId", offer.itemId},
            {"itemAttrCode", offer.code},
            {"name", name},
            {"descr", descr},
            {"imgPath", imgPath},
            {"cnt", offer.count},
            {"paymentType", offer.price.cash > 0 ? "CASH" : "AP"},
            {"ap", offer.price.ap},
            {"cash", offer.price.cash},
            {"hit", offer.hit},
            {"buyable", buyer.grade >= offer.minGrade},
            {"gradeName", gradeName(world, offer.minGrade)},
            {"bonus", false}};
}

// Takes the texts and picture from the catalogue, so the offer's code must be that of an item
// there.
Json offerJson(World& world, const Team& buyer, const Offer& offer) {
    const Item& item = itemOf(world, offer.code);
    return offerJson(world, buyer, offer, item.name, item.descr, itemImage(item.code));
}

Json inventoryJson(World& world, const Team& team) {
    Json inUse = Json::object();
    Json spare = Json::array();
    for (const auto& [code, count] : team.items) {
        const Item& item = itemOf(world, code);
        // Leaves out items that are not equipment, such as those that are used up; their counts
        // are not part of this record.
        if (!item.isEquipment()) continue;
        const auto equipped = team.equipped.find(item.category);
        // An item goes to one list or the other with its full count: of three with one in use,
        // "useItems" shows 3 and "items" none. As `equipped` holds one code per category, no
        // category is appended twice.
        if (equipped != team.equipped.end() && equipped->second == code) {
            inUse.append(item.category, ownedItemJson(item, count));
        } else {
            spare.push(ownedItemJson(item, count));
        }
    }
    return {{"useItems", inUse}, {"items", spare}};
}

}  // namespace server
