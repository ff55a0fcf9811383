/*
 * Keeps a team's scouting report, a list of cards on offer that is redrawn when its time runs out
 * or when the player pays for a refresh. Each route gets the report from reportOf, which first
 * replaces an expired one, then changes the stored Report in place and answers with all of it
 * through replyJson. Timed and requested refreshes both run through renew, and renew and extend
 * both fill slots through addOffers, so slot numbers come from one counter. A Narrowing carries
 * the player's choices from the request to the price and to the draw.
 */
#include <cmath>

#include "server/http/Routes.h"
#include "server/market/Market.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Events.h"
#include "server/rules/Items.h"
#include "server/rules/Player.h"
#include "server/rules/Roster.h"
#include "server/rules/Team.h"
#include "server/rules/Wire.h"

namespace server {
namespace {

constexpr auto kRefreshTicket = "SCOUT_TICKET";
constexpr int kReportVersion = 2;
// Each band is named by its request flag and paired with its first year. With kYearsInBand, year95
// covers 1995 to 1999.
constexpr std::pair<const char*, int> kYearBands[] = {
    {"year90", 1990}, {"year95", 1995}, {"year00", 2000}, {"year05", 2005}, {"year10", 2010}};
constexpr int kYearsInBand = 5;
// Choosing this many bands or more is free; only one or two bands cost extra.
constexpr int kFreeYearBands = 3;

/// What the player has narrowed a refresh to.
struct Narrowing {
    // The defaults leave everything in and cost nothing, so Narrowing{} stands for an ordinary
    // draw throughout.
    bool east = true, west = true, fielders = true, pitchers = true, cost = false;
    std::set<int> years;
    // Kept apart from years because narrowingOf empties that set when every band is on, while the
    // price still needs the count. The default sits at the free threshold, so a default Narrowing
    // is not paid.
    int yearBands = kFreeYearBands;

    bool paidTeam() const { return !east || !west; }
    bool paidCategory() const { return !fielders || !pitchers; }
    bool paidYears() const { return yearBands < kFreeYearBands; }
    bool paid() const { return paidTeam() || paidCategory() || paidYears() || cost; }
};

const ScoutingTuning& scouting(World& world) {
    return market(world).scouting;
}

// The tuning's base plus what this team has bought. Only the bought part is stored, so a changed
// base reaches existing teams as well.
int slotsOf(World& world, const Report& report) {
    return scouting(world).slots + report.extraSlots;
}

std::vector<const Card*> candidates(World& world, const Narrowing& narrowing) {
    const ScoutingTuning& tuning = scouting(world);
    CardFilter filter = tuning.offers;
    filter.years = narrowing.years;
    // These two lines replace the roles that came with the tuning's filter, which stand only when
    // both kinds are wanted. With both kinds off the second line would win, a case that
    // narrowingOf refuses.
    if (!narrowing.fielders) filter.roles = {Role::SP, Role::RP, Role::CP};
    if (!narrowing.pitchers) filter.roles = {Role::C, Role::B1, Role::B2, Role::B3, Role::SS, Role::OF};
    std::vector<const Card*> cards = catalogue(world).matching(filter);
    const auto isEast = [&](const Card* card) {
        return std::ranges::find(tuning.eastClubs, card->teamCode) != tuning.eastClubs.end();
    };
    // Any club missing from eastClubs counts as west, so each card is on exactly one side and
    // turning one side off leaves just the other.
    std::erase_if(cards, [&](const Card* card) {
        return (!narrowing.east && isEast(card)) || (!narrowing.west && !isEast(card)) ||
               (narrowing.cost && card->cost() < tuning.optCostMinimum);
    });
    return cards;
}

// Adds up to count new offers in random order. It stops early when the candidates run out, so a
// report can hold fewer offers than it has slots.
void addOffers(World& world, Report& report, const Narrowing& narrowing, int count) {
    std::vector<const Card*> cards = candidates(world, narrowing);
    // A narrowing that leaves nobody still gives a report.
    if (cards.empty()) cards = candidates(world, Narrowing{});
    world.random.shuffle(cards);
    for (const Card* card : cards) {
        if (count <= 0) break;
        // Needed when extend adds to a report that already has offers: their cards are among the
        // candidates again and must not appear twice.
        const bool offered =
            std::ranges::any_of(report.offers, [&](const ScoutOffer& each) { return each.cardId == card->id; });
        if (offered) continue;
        // The counter is not reset when the offers are cleared. If the last report ended at slot
        // 5, the next starts at 6, so a contract request made from an outdated report finds no
        // slot instead of buying a different card.
        report.offers.push_back({++report.lastSlotNo, card->id});
        --count;
    }
}

// Bought slots and the slot counter survive; only the offers go. The full period starts again from
// now, however much of the old one was left.
void renew(World& world, Report& report, const Narrowing& narrowing) {
    report.offers.clear();
    addOffers(world, report, narrowing, slotsOf(world, report));
    report.nextRefreshTime = world.now + scouting(world).periodMinutes * kMinute;
}

Report& reportOf(World& world, const Team& team) {
    Report& report = world.of<Report>(team.id);
    report.nextRefreshTime = atMostAfter(report.nextRefreshTime, world.now, scouting(world).periodMinutes * kMinute);
    // A timed redraw is always an ordinary one: a narrowing paid for earlier does not carry over.
    if (world.now >= report.nextRefreshTime) renew(world, report, Narrowing{});
    return report;
}

// Used both for the report and for the charge in contract, so the two agree. The fraction is
// dropped: a value of 255 at 30 percent costs 76 AP, not 76.5.
int contractAp(World& world, const Card& card) {
    return cardValue(world, card) * scouting(world).contractPercent / 100;
}

// The same steps in the same precision as the client's, so that the price charged is the price shown.
int refreshCash(World& world, const Narrowing& narrowing) {
    const ScoutingTuning& tuning = scouting(world);
    auto price = static_cast<float>(tuning.baseCash);
    // Each step is cut back to float before the next one, so merging the percentages or changing
    // the type could move the final rounding. A base of 1000 at 150 and then 120 percent goes to
    // 1500 and then 1800.
    const auto scale = [&](int percent) { price = static_cast<float>(price * static_cast<float>(percent) * 0.01); };
    if (narrowing.paidTeam()) scale(tuning.optTeamMultiple);
    if (narrowing.paidCategory()) scale(tuning.optCategoryMultiple);
    if (narrowing.yearBands == 1) scale(tuning.optYearMultiple);
    if (narrowing.yearBands == 2) scale(tuning.optTwoYearsMultiple);
    // Added after the multiples, which therefore do not scale it, but before the sale, which does.
    // With 1800 so far, 500 added and a sale of 20 percent, the price is 1840.
    if (narrowing.cost) price += static_cast<float>(tuning.optCostAddCash);
    if (tuning.sale) scale(100 - tuning.saleRatio);
    return static_cast<int>(std::lround(price));
}

// Sends the price figures that refreshCash uses along with the offers. playerCnt falls below
// maxPlayerCnt once an offer has been contracted, and remainExtendCnt is held at 0 if the tuning's
// maximum drops below what the team already has.
Json reportJson(World& world, Team& team, const Report& report) {
    const ScoutingTuning& tuning = scouting(world);
    Roster& roster = rosterOf(world, team);
    Json players = Json::array(report.offers, [&](const ScoutOffer& offer) {
        const Card& card = cardOf(world, offer.cardId);
        return Json{{"slotNo", offer.slotNo},
                    {"player", cardJson(world, card)},
                    {"contractAp", contractAp(world, card)},
                    {"owned", roster.find(card.id) != nullptr}};
    });
    return {{"nextRefreshTime", report.nextRefreshTime},
            {"version", kReportVersion},
            {"baseCash", tuning.baseCash},
            {"optTeamMultiple", tuning.optTeamMultiple},
            {"optCategoryMultiple", tuning.optCategoryMultiple},
            {"optYearMultiple", tuning.optYearMultiple},
            {"optTwoYearsMultiple", tuning.optTwoYearsMultiple},
            {"optCostAddCash", tuning.optCostAddCash},
            {"sale", tuning.sale},
            {"saleRatio", tuning.saleRatio},
            {"extendCash", tuning.extendCash},
            {"remainExtendCnt", std::max(0, tuning.maxSlots - slotsOf(world, report))},
            {"players", players},
            {"playerCnt", static_cast<int>(report.offers.size())},
            {"maxPlayerCnt", slotsOf(world, report)},
            {"refreshTicketCnt", itemCount(team, kRefreshTicket)},
            {"specialRefreshTicketCnt", 0}};
}

Json replyJson(World& world, Team& me, const Report& report, Json more = Json::object()) {
    return teamAndRosterJson(world, me, std::move(more.set("report", reportJson(world, me, report))));
}

// The client rebuilds the report from a refusal too.
Refusal refusal(World& world, Team& me, const Report& report, std::string code) {
    return Refusal{std::move(code), {{"team", teamJson(world, me)}, {"report", reportJson(world, me, report)}}};
}

Narrowing narrowingOf(const Request& request) {
    Narrowing narrowing;
    narrowing.east = request.flag("eastTeam");
    narrowing.west = request.flag("westTeam");
    narrowing.fielders = request.flag("fielder");
    narrowing.pitchers = request.flag("pitcher");
    narrowing.cost = request.flag("cost");
    // Counting starts from zero here, not from the free default, so that a request with no band
    // set can be told apart and refused.
    narrowing.yearBands = 0;
    for (const auto& [field, firstYear] : kYearBands) {
        if (!request.flag(field)) continue;
        ++narrowing.yearBands;
        for (int year = firstYear; year < firstYear + kYearsInBand; ++year) narrowing.years.insert(year);
    }
    // candidates relies on this: at least one side, one kind and one band must remain.
    require((narrowing.east || narrowing.west) && (narrowing.fielders || narrowing.pitchers) &&
            narrowing.yearBands > 0);
    // All bands on is the same as none chosen.
    if (narrowing.yearBands == static_cast<int>(std::size(kYearBands))) narrowing.years.clear();
    return narrowing;
}

Json getReport(World& world, Team& me, const Request&) {
    return replyJson(world, me, reportOf(world, me));
}

Json refresh(World& world, Team& me, const Request& request) {
    // Read before the report is fetched, so that a refused request does not cause a redraw.
    const Narrowing narrowing = narrowingOf(request);
    Report& report = reportOf(world, me);
    // Tickets cover only an unnarrowed refresh. A narrowed one costs cash even when the team holds
    // tickets, and without a ticket the unnarrowed one costs cash too.
    if (!narrowing.paid() && itemCount(me, kRefreshTicket) > 0) {
        takeItem(me, kRefreshTicket);
    } else {
        pay(world, me, {.cash = refreshCash(world, narrowing)});
    }
    renew(world, report, narrowing);
    publish(world, Deed{me, "SCOUTING_REFRESH"});
    return replyJson(world, me, report);
}

Json extend(World& world, Team& me, const Request&) {
    Report& report = reportOf(world, me);
    if (slotsOf(world, report) >= scouting(world).maxSlots) throw refusal(world, me, report, "EXCEED_EXTEND_SR_SLOT");
    pay(world, me, {.cash = scouting(world).extendCash});
    ++report.extraSlots;
    // Draws for the new slot alone and without narrowing; the standing offers and the refresh time
    // stay as they are.
    addOffers(world, report, Narrowing{}, 1);
    return replyJson(world, me, report);
}

Json contract(World& world, Team& me, const Request& request) {
    Report& report = reportOf(world, me);
    const int slotNo = request.integer("slotNo");
    const auto offer = std::ranges::find(report.offers, slotNo, &ScoutOffer::slotNo);
    if (offer == report.offers.end()) throw refusal(world, me, report, "NOT_EXIST_SR_SLOT");
    const Card& card = cardOf(world, offer->cardId);
    // One that the team has is upgraded, and needs no room.
    if (!rosterOf(world, me).find(card.id)) requireRosterRoom(world, me);
    pay(world, me, {.ap = contractAp(world, card)});
    // This invalidates offer, so nothing below may use it; card is not part of the report and
    // stays usable. The slot is not refilled by a contract.
    report.offers.erase(offer);
    Json playerGet = acquireCard(world, me, card);
    publish(world, Deed{me, "SCOUTING_CONTRACT"});
    return replyJson(world, me, report, {{"playerGet", std::move(playerGet)}});
}

// Without drawing: a report that has run out is drawn when it is opened. 0 says that a new one is waiting.
void addScoutingInfo(World& world, const MainSummary& summary) {
    const Report* report = world.find<Report>(summary.team.id);
    // The strict comparison mirrors reportOf, which redraws at the very moment that
    // nextRefreshTime is reached.
    const bool standing = report && report->nextRefreshTime > world.now;
    summary.info.set(
        "nextSrRefreshTime",
        standing ? atMostAfter(report->nextRefreshTime, world.now, scouting(world).periodMinutes * kMinute) : 0);
    summary.info.set("scoutOptionSale", scouting(world).sale);
}

const Listen summary{addScoutingInfo};
const Routes routes{
    {GET, "/scoutingReport", getReport},
    {POST, "/scoutingReport/refresh", refresh},
    {POST, "/scoutingReport/extend", extend},
    {POST, "/scoutingReport/{slotNo}/contract", contract},
};

}  // namespace
}  // namespace server
