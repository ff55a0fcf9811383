/*
 * Sells goods for cash, AP or mileage and runs a roulette with a daily limit. A purchase finds its
 * offer in the tuning's lists, pays, and then either takes effect at once or goes to the
 * inventory, from which useItem spends it. Mileage and the day's spins are kept in the team's
 * Customer: the spending listener adds mileage for payments, and buyMileageItem takes it off
 * again. Routes reach that record through customerOf, so that a new day starts with no spins used.
 */
#include <fmt/format.h>

#include "server/http/Routes.h"
#include "server/market/Shop.h"
#include "server/rules/Events.h"
#include "server/rules/Roster.h"
#include "server/rules/Team.h"
#include "server/rules/Wallet.h"
#include "server/rules/Wire.h"

namespace server {
namespace {

constexpr int kRouletteSlots = 5;

const ShopTuning& shop(World& world) {
    return world.tuning<ShopTuning>();
}

// Points into the given list and makes no copy. bonusAp depends on that, since it recognises a
// pack by its address.
const Offer* findOffer(const std::vector<Offer>& offers, int itemId) {
    const auto found =
        std::find_if(offers.begin(), offers.end(), [&](const Offer& offer) { return offer.itemId == itemId; });
    return found == offers.end() ? nullptr : &*found;
}

// Has to be above zero, as bonusAp divides by it.
Time bonusPeriod(World& world) {
    return shop(world).bonusHours * kHour;
}

int bonusAp(World& world, const Offer& pack) {
    const std::vector<Offer>& packs = shop(world).apPacks;
    // Counts the periods since time zero and wraps round the list: with 6-hour periods and 4
    // packs, hour 50 falls in period 8, and 8 % 4 picks the first pack. The test compares
    // addresses, so pack must be the element of apPacks itself; a copy would never have its turn.
    const bool itsTurn = &pack == &packs[static_cast<std::size_t>(world.now / bonusPeriod(world)) % packs.size()];
    // The fraction is dropped: 15 percent of 150 AP gives 22.
    return itsTurn ? pack.count * shop(world).bonusPercent / 100 : 0;
}

Json apPackJson(World& world, const Team& buyer, const Offer& pack) {
    Json json = offerJson(world, buyer, pack, rewardName(world, {.ap = pack.count}), "캐시를 AP로 바꿉니다.",
                          itemImage(pack.code));
    if (const int bonus = bonusAp(world, pack); bonus > 0) {
        // The end of the running period, which is the start of the next: with 6-hour periods, hour
        // 50 gives (8 + 1) * 6, or hour 54.
        const Time end = (world.now / bonusPeriod(world) + 1) * bonusPeriod(world);
        json.merge({{"bonus", true}, {"bonusAmount", bonus}, {"bonusEndDate", end}});
    }
    return json;
}

Customer& customerOf(World& world, const Team& team) {
    Customer& customer = world.of<Customer>(team.id);
    // The count is reset when it is next looked at, not by a timer, so whatever reads or raises
    // spins has to come through here. earnMileage can go to the store directly because it touches
    // only mileage.
    if (laterDay(customer.spinDay, Date(world.now).dayNumber)) customer.spins = 0;
    return customer;
}

Json ezoneJson(World& world, const Customer& customer) {
    return {{"ap", shop(world).spinAp}, {"cnt", customer.spins}, {"dailyLimit", shop(world).dailySpins}};
}

Json getShop(World& world, Team& me, const Request&) {
    const auto itemJson = [&](const Offer& offer) { return offerJson(world, me, offer); };
    // AP packs and supplies are shown in one group, packs first, although buyItem treats them
    // differently.
    Json forTeam = Json::array(shop(world).apPacks, [&](const Offer& pack) { return apPackJson(world, me, pack); });
    for (const Offer& offer : shop(world).supplies) forTeam.push(itemJson(offer));
    Json badges = Json::array(shop(world).badges, [&](const Offer& offer) {
        return offerJson(world, me, offer, badgeOf(world, offer.code).name, "구단 정보에서 달 수 있는 배지입니다.",
                         badgeImage(offer.code));
    });
    Json mileageItems = Json::array(shop(world).mileageItems, [&](const MileageItem& item) {
        return Json{{"mileageItemId", item.mileageItemId},
                    {"name", item.name},
                    {"descr", item.descr},
                    {"mileage", item.mileage},
                    {"imgPath", rewardImage(world, item.reward)}};
    });
    const Customer& customer = customerOf(world, me);
    return {{"items",
             Json{{"EQUIPMENT", Json::array(shop(world).equipment, itemJson)}, {"TEAM", forTeam}, {"BADGE", badges}}},
            {"mileageItems", mileageItems},
            {"mileage", customer.mileage},
            {"ezone", ezoneJson(world, customer)}};
}

void requireItemRoom(World& world, const Team& team, const std::string& code, int count) {
    // A team holds at most one of each piece of equipment. For other items the limit applies to
    // the total after adding: with a maximum of 10 and 8 held, 2 more pass and 3 are refused.
    const int most = itemOf(world, code).isEquipment() ? 1 : shop(world).maxItemCount;
    if (itemCount(team, code) + count > most) throw Refusal{"EXCEED_MAX_TEAM_ITEM_CNT", {{"maxCnt", most}}};
}

// The two extensions take effect when they are bought; everything else is kept until it is used.
void deliver(World& world, Team& team, const Offer& offer) {
    const ShopTuning& tuning = shop(world);
    if (offer.code == "ROSTER_EXTEND") {
        rosterOf(world, team).extraPlaces += tuning.rosterStep;
        if (rosterLimit(world, team) > tuning.maxRosterLimit) {
            throw Refusal{"EXCEED_EXTEND_ROSTER", {{"maxCnt", tuning.maxRosterLimit}}};
        }
    } else if (offer.code == "ENERGY_EXTEND") {
        extendEnergy(world, team, tuning.energyExtendDays * kDay);
        // The limit is on the time left from now, not on how many extensions were bought, so a
        // team can buy again as its time runs down. Exactly the maximum is allowed.
        if (team.energy.extendTime - world.now > tuning.maxEnergyExtendDays * kDay) {
            throw Refusal{"CANNOT_EXTEND_MAX_ENERGY", {{"limitDays", tuning.maxEnergyExtendDays}}};
        }
    } else {
        requireItemRoom(world, team, offer.code, offer.count);
        addItem(world, team, offer.code, offer.count);
    }
}

Json refill(World& world, Team& team, const Item& item) {
    // Only items that restore energy or tickets can be used this way.
    require(item.energy > 0 || item.tickets > 0);
    grant(world, team, {.energy = item.energy, .tickets = item.tickets});
    // For an item that restores both, the message names only the energy, though both are granted.
    const std::string result = item.energy > 0 ? fmt::format("에너지를 {} 채웠습니다.", item.energy)
                                               : fmt::format("티켓을 {}장 채웠습니다.", item.tickets);
    return {{"team", teamJson(world, team)}, {"itemResultType", "MSG"}, {"result", result}};
}

Json buyItem(World& world, Team& me, const Request& request) {
    const int itemId = request.integer("itemId");
    // Null unless the offer is in this list; then it has been paid for.
    const auto buyFrom = [&](const std::vector<Offer>& offers) {
        const Offer* offer = findOffer(offers, itemId);
        // Returns the variable, not nullptr, because both returns must have the same type for the
        // lambda's return type to be deduced.
        if (!offer) return offer;
        require(me.grade >= offer->minGrade);
        pay(world, me, offer->price);
        publish(world, Deed{me, "BUY_ITEM"});
        return offer;
    };
    // What is bought when energy or tickets have run out is wanted at once.
    if (const Offer* offer = buyFrom(world.tuning<Items>().offers))
        return refill(world, me, itemOf(world, offer->code));

    // buyFrom pays as soon as it finds the id, so the lists are tried one after another and the
    // search ends at the first hit. An id present in two lists would be bought from the earlier
    // one.
    if (const Offer* pack = buyFrom(shop(world).apPacks)) {
        // The bonus is worked out at the time of purchase. A pack whose turn has passed since the
        // shop was opened gives only its own count.
        earn(me, {.ap = pack->count + bonusAp(world, *pack)});
    } else if (const Offer* badge = buyFrom(shop(world).badges)) {
        require(addBadge(world, me, badge->code), "DUPLICATE_TEAM_BADGE");
    } else {
        const Offer* offer = buyFrom(shop(world).equipment);
        if (!offer) offer = buyFrom(shop(world).supplies);
        // Null here means that no list had the id, and then nothing has been paid.
        require(offer != nullptr, "NOT_EXIST_ITEM");
        deliver(world, me, *offer);
    }
    return {{"team", teamJson(world, me)}, {"itemResultType", "NONE"}};
}

Json useItem(World& world, Team& me, const Request& request) {
    const std::string& code = request.text("code");
    takeItem(me, code, 1, "NOT_EXIST_TEAM_ITEM");
    return refill(world, me, itemOf(world, code));
}

Json buyMileageItem(World& world, Team& me, const Request& request) {
    const std::vector<MileageItem>& items = shop(world).mileageItems;
    const int id = request.integer("mileageItemId");
    const auto item =
        std::find_if(items.begin(), items.end(), [&](const MileageItem& each) { return each.mileageItemId == id; });
    require(item != items.end(), "NOT_EXIST_ITEM");
    Customer& customer = customerOf(world, me);
    require(customer.mileage >= item->mileage, "NOT_ENOUGH_MILEAGE");
    if (item->reward.givesPlayers()) requireRosterRoom(world, me);
    // Checked before any mileage is taken. A reward with equipment that the team already holds is
    // refused, as its limit is one.
    for (const auto& [code, count] : item->reward.items) requireItemRoom(world, me, code, count);

    customer.mileage -= item->mileage;
    const Receipt receipt = grant(world, me, item->reward);
    return teamAndRosterJson(world, me, {{"mileage", customer.mileage}, {"reward", receipt}});
}

// The five prizes that the player sees are all real: each has the same chance to be the one.
Json spin(World& world, Team& me, const Request&) {
    Customer& customer = customerOf(world, me);
    require(customer.spins < shop(world).dailySpins, "EXCEED_DAILY_EZONE_LIMIT");
    // Comes before the draw because a prize can bring players, so a full roster stops the spin
    // whatever the prize would have been.
    requireRosterRoom(world, me);
    pay(world, me, {.ap = shop(world).spinAp});
    ++customer.spins;

    std::vector<Reward> slots;
    // Prizes are drawn with replacement, so one can fill several slots. The weights act here and
    // the choice among the slots is even, which keeps the odds: a prize with 3 of a total weight
    // of 10 is won in 30 percent of spins.
    while (slots.size() < kRouletteSlots) {
        slots.push_back(world.random.pickWeighted(shop(world).prizes, &RoulettePrize::weight).reward);
    }
    const int selected = world.random.between(0, kRouletteSlots - 1);
    const Receipt receipt = grant(world, me, slots[selected]);
    publish(world, Deed{me, "EZONE"});
    const Json result{{"teamEzone", ezoneJson(world, customer)},
                      {"reward", receipt},
                      {"selectedIndex", selected},
                      {"imgPaths", Json::array(slots, [&](const Reward& prize) { return rewardImage(world, prize); })}};
    return teamAndRosterJson(world, me, {{"result", result}});
}

void earnMileage(World& world, const Paid& paid) {
    if (paid.team.computer) return;
    // AP is divided for each payment and the remainder is lost: at 10 AP per mileage, 25 AP earn
    // 2, and two payments of 15 AP earn 1 each. apPerMileage must not be zero.
    world.of<Customer>(paid.team.id).mileage +=
        paid.cash * shop(world).mileagePerCash + paid.ap / shop(world).apPerMileage;
}

void addRouletteInfo(World& world, const MainSummary& summary) {
    // The same comparison as in spin, so the summary offers the roulette exactly while the daily
    // limit allows a spin.
    summary.info.set("ezoneAvailable", customerOf(world, summary.team).spins < shop(world).dailySpins);
}

const Listen summary{addRouletteInfo};
const Listen spending{earnMileage};
const Routes routes{
    {GET, "/shop", getShop},
    {POST, "/items/{itemId}/buy", buyItem},
    {POST, "/teams/@me/inventory/{code}", useItem},
    {POST, "/mileageItems/{mileageItemId}/buy", buyMileageItem},
    {POST, "/ezone", spin},
};

}  // namespace
}  // namespace server
