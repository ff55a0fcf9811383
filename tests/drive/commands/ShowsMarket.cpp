// What the shop's cards and its buying popups show, against the server's offers, the album's counts, against the
// cards of the page and those that the team has owned, and the ratings of the players offered for a trade.

#include <functional>

#include "engine/node/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "server/base/Time.h"
#include "server/market/Market.h"
#include "server/market/Shop.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Items.h"
#include "server/rules/Reward.h"
#include "server/rules/Roster.h"
#include "server/rules/Squad.h"
#include "tests/drive/Command.h"
#include "tests/drive/commands/Shows.h"

namespace dugout::drive {
namespace {

using server::Offer;

// An offer as a card names and describes it.
struct Ware {
    const Offer* offer;
    std::string name, descr;
    int bonus = 0;
};

std::vector<Ware> waresOf(Check& check) {
    const auto& shop = check.world.tuning<server::ShopTuning>();
    std::vector<Ware> wares;
    for (const std::vector<Offer>* offers : {&shop.equipment, &shop.supplies}) {
        for (const Offer& offer : *offers) {
            const server::Item& item = server::itemOf(check.world, offer.code);
            wares.push_back({&offer, item.name, item.descr});
        }
    }
    // The AP packs take turns at giving more, a turn each bonus period.
    const auto turn = static_cast<size_t>(check.world.now / (shop.bonusHours * server::kHour)) % shop.apPacks.size();
    for (size_t at = 0; at < shop.apPacks.size(); ++at) {
        const Offer& pack = shop.apPacks[at];
        wares.push_back({&pack, server::rewardName(check.world, {.ap = pack.count}), "캐시를 AP로 바꿉니다.",
                         at == turn ? pack.count * shop.bonusPercent / 100 : 0});
    }
    for (const Offer& offer : shop.badges)
        wares.push_back(
            {&offer, server::badgeOf(check.world, offer.code).name, "구단 정보에서 달 수 있는 배지입니다."});
    return wares;
}

const Ware* wareShown(Check& check, const Part& part, std::vector<Ware>& wares) {
    wares = waresOf(check);
    for (const Ware& ware : wares) {
        if (part.shows(ware.name)) return &ware;
    }
    return nullptr;
}

// The currencies whose icons the part shows: "ap", "cash".
std::vector<std::string> currenciesShown(const Node* root) {
    SpriteFrameCache* frames = SpriteFrameCache::sharedSpriteFrameCache();
    std::vector<std::string> found;
    std::function<void(const Node*)> visit = [&](const Node* node) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(node); sprite && sprite->displayFrame()) {
            for (const char* currency : {"ap", "cash"}) {
                for (int size = 8; size <= 96; ++size) {
                    if (frames->spriteFrameByName(fmt::format("kit/{}_{}.png", currency, size)) ==
                        sprite->displayFrame())
                        found.emplace_back(currency);
                }
            }
        }
        for (const Ref<Node>& child : node->getChildren()) visit(child);
    };
    visit(root);
    return found;
}

// The price in the currency that the offer is paid in, and that currency's icon beside it alone.
void expectPrice(Check& check, const Part& part, const Offer& offer, const Texts& before) {
    const bool cash = offer.price.cash > 0;
    Texts wanted = before;
    wanted.push_back(withCommas(cash ? offer.price.cash : offer.price.ap));
    check.expect(part, wanted);
    const std::vector<std::string> currencies = currenciesShown(part.node);
    if (currencies != std::vector<std::string>{cash ? "cash" : "ap"})
        check.note(part, fmt::format("{} is paid in {}, not [{}]", before.front(), cash ? "cash" : "AP",
                                     fmt::join(currencies, " ")));
}

// A card of the shop: the name, what it does, and the price, or the grade from which it may be bought; an AP pack
// in its turn promises its bonus.
void shopCard(Check& check, const Part& part) {
    // A card half scrolled out of the shelf is read once it is in view.
    if (!whollyShown(part.node)) return;
    std::vector<Ware> wares;
    const Ware* ware = wareShown(check, part, wares);
    if (!ware) return check.note(part, "no offer of the shop");
    if (check.me.grade < ware->offer->minGrade) {
        check.expect(part, {ware->name, ware->descr, server::gradeName(check.world, ware->offer->minGrade) + "부터"});
    } else {
        expectPrice(check, part, *ware->offer, {ware->name, ware->descr});
    }
    if (ware->bonus > 0) {
        check.expect(part, {fmt::format("+{} AP", withCommas(ware->bonus))});
    } else if (std::any_of(part.texts.begin(), part.texts.end(),
                           [](const std::string& text) { return text.starts_with("+") && text.ends_with(" AP"); })) {
        check.note(part, ware->name + " has no bonus now");
    }
}

// The popup that asks before buying: the name and the price, and the bonus where there is one.
void buyConfirm(Check& check, const Part& part, bool withBonus) {
    std::vector<Ware> wares;
    const Ware* ware = wareShown(check, part, wares);
    if (!ware) return check.note(part, "no offer of the shop");
    expectPrice(check, part, *ware->offer, {ware->name});
    if (withBonus) check.expect(part, {fmt::format("지금 사면 {} AP를 더 드립니다", withCommas(ware->bonus))});
}

// The cards of each type on the album's page, and how many of them the team has ever owned, as "3 / 6".
void albumCounts(Check& check, const Part& part, bool wishList) {
    std::vector<const server::Card*> cards;
    const auto* album = check.world.find<server::Album>(check.me.id);
    if (wishList) {
        for (const int id : album ? album->wishes : std::vector<int>{})
            cards.push_back(&server::cardOf(check.world, id));
    } else {
        const server::Clubs& clubs = check.world.tuning<server::Clubs>();
        for (const server::Club& club : clubs.clubs) {
            for (int year = clubs.firstYear; year <= clubs.lastYear; ++year) {
                if (!part.shows(club.name) || !part.shows(fmt::format("{} 시즌", year))) continue;
                server::CardFilter filter;
                filter.teamCodes = {club.code};
                filter.years = {year};
                cards = server::catalogue(check.world).matching(filter);
            }
        }
        if (cards.empty()) return check.note(part, "no club and season of the album");
    }
    Texts wanted;
    for (const auto& [type, label] : {std::pair{server::CardType::Monster, "몬스터"},
                                      {server::CardType::Special, "스페셜"},
                                      {server::CardType::Normal, "일반"}}) {
        int total = 0, owned = 0;
        for (const server::Card* card : cards) {
            if (card->type != type) continue;
            ++total;
            if (album && album->firstOwned.contains(card->id)) ++owned;
        }
        wanted.push_back(label);
        wanted.push_back(fmt::format("{} / {}", owned, total));
    }
    check.expect(part, wanted);
}

// A player offered for a trade, in the list or among those given up: his own rating, which the trade goes by, the
// same in both places.
void tradePlayer(Check& check, const Part& part) {
    if (part.texts.empty()) return;  // A row not yet scrolled into view has nothing to read.
    const server::Squad squad(check.world, check.me);
    for (const server::RatedPlayer& player : squad.players()) {
        const std::string name = fmt::format("`{:02} {}", player.card.year % 100, player.card.name);
        if (part.shows(name)) return check.expect(part, {std::to_string(player.nativeOverall), name});
    }
    check.note(part, "no player of the team");
}

const Readings kReadings{
    {"tradeListRow", tradePlayer},
    {"tradeSlot_player", tradePlayer},
    {"playerAlbum", [](Check& check, const Part& part) { albumCounts(check, part, false); }},
    {"playerAlbum_wishList", [](Check& check, const Part& part) { albumCounts(check, part, true); }},
    {"storeItem", shopCard},
    {"itemBuyConfirm", [](Check& check, const Part& part) { buyConfirm(check, part, false); }},
    {"itemBonusBuyConfirm", [](Check& check, const Part& part) { buyConfirm(check, part, true); }},
};

}  // namespace
}  // namespace dugout::drive
