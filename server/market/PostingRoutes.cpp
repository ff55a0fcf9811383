/*
 * Runs auctions of cards in periods counted off the clock, each drawn with its rival bids when
 * first opened. bid takes the AP at once and notes the period in the team's PostingBidder. When
 * the period is over, proceed settles one bid at a time: the highest gets the card, the others get
 * their AP back. Until a team has settled its bids of a finished period, getBoard shows it that
 * period and not the current one.
 */
#include "server/http/Routes.h"
#include "server/market/Market.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Events.h"
#include "server/rules/Player.h"
#include "server/rules/Roster.h"
#include "server/rules/Team.h"
#include "server/rules/TeamMaker.h"
#include "server/rules/Wire.h"

namespace server {
namespace {

constexpr auto kOfferCategory = "FA";
constexpr int kMaxBid = 99'999'999;
constexpr int kRivalStrength = 70;

// The AP is paid when the bid is made. settled turns true when the card or the refund is dealt
// with; rival bids start settled, as nothing is owed to them.
struct PostingBid {
    int teamId = 0;
    int ap = 0;
    bool settled = false;
    FIELDS(teamId, ap, settled)
};

struct PostingOffer {
    int slotNo = 0;
    int cardId = 0;
    /// In the order they came.
    std::vector<PostingBid> bids;
    FIELDS(slotNo, cardId, bids)

    const PostingBid* winner() const {
        // Only a higher bid replaces the best, so the earlier of two equal ones wins: of 500, 700
        // and 700 the second. Null without bids.
        const PostingBid* best = nullptr;
        for (const PostingBid& bid : bids) {
            if (!best || bid.ap > best->ap) best = &bid;
        }
        return best;
    }
    // A team has at most one bid per offer, as bid refuses a second. The pointer leads into bids
    // and may not outlast a push_back.
    PostingBid* bidOf(int teamId) {
        const auto found = std::ranges::find(bids, teamId, &PostingBid::teamId);
        return found == bids.end() ? nullptr : &*found;
    }
};

/// One auction, under the number of its period.
struct PostingPeriod {
    static constexpr auto kKind = "postingPeriod";
    int id = 0;
    // Tells a drawn auction from a record just created by its first lookup.
    bool drawn = false;
    std::vector<PostingOffer> offers;
    FIELDS(id, drawn, offers)

    PostingOffer* offer(int slotNo) {
        const auto found = std::ranges::find(offers, slotNo, &PostingOffer::slotNo);
        return found == offers.end() ? nullptr : &*found;
    }
};

/// The computer-run teams that bid against the players.
struct PostingRivals {
    static constexpr auto kKind = "postingRivals";
    int id = 0;
    std::vector<int> teamIds;
    FIELDS(id, teamIds)
};

/// A team's periods that are over and still hold bids to settle.
struct PostingBidder {
    static constexpr auto kKind = "postingBidder";
    int id = 0;
    // bid enters a period while it still runs, so readers compare the number with the current one.
    std::vector<int> unsettled;
    FIELDS(id, unsettled)
};

const PostingTuning& posting(World& world) {
    return market(world).posting;
}

Time periodLength(World& world) {
    return posting(world).periodMinutes * kMinute;
}

int currentPeriod(World& world) {
    // With 30 minutes a period, minute 95 falls in period 3, which ends at minute 120. Stored
    // periods are found by this number, so a change of periodMinutes shifts what they stand for.
    return static_cast<int>(world.now / periodLength(world));
}

const std::vector<int>& rivals(World& world) {
    PostingRivals& rivals = world.of<PostingRivals>();
    // Only ever adds: a lower tuning value leaves the teams already made in the bidding.
    while (static_cast<int>(rivals.teamIds.size()) < posting(world).rivals) {
        rivals.teamIds.push_back(makeComputerTeam(world, kRivalStrength).id);
    }
    return rivals.teamIds;
}

PostingOffer drawOffer(World& world, int slotNo, const Card* card, std::vector<int> bidders) {
    const PostingTuning& tuning = posting(world);
    PostingOffer offer{slotNo, card->id, {}};
    world.random.shuffle(bidders);
    // No more bids than there are rivals, whatever the tuning asks. bidders is this offer's own
    // shuffled copy, so each rival bids at most once.
    const int count = std::min<int>(world.random.between(tuning.minRivalBids, tuning.maxRivalBids), bidders.size());
    for (int i = 0; i < count; ++i) {
        const int percent = world.random.between(tuning.minRivalPercent, tuning.maxRivalPercent);
        // Whole numbers: a value of 250 at 81 percent gives 202. A value of 1 at 80 percent would
        // give 0, so 1 is the least.
        offer.bids.push_back({bidders[i], std::max(1, cardValue(world, *card) * percent / 100), true});
    }
    return offer;
}

// An auction is drawn when it is first looked at, rival bids and all.
PostingPeriod& periodOf(World& world, int number) {
    const std::vector<int> bidders = rivals(world);
    PostingPeriod& period = world.of<PostingPeriod>(number);
    // exchange marks the period and tells whether it was drawn before. Without this each look
    // would append more offers.
    if (std::exchange(period.drawn, true)) return period;
    std::vector<const Card*> cards = catalogue(world).matching(posting(world).cards);
    world.random.shuffle(cards);
    // Slots count from 1, cards from 0. With too few matching cards there are fewer slots.
    for (int slotNo = 1; slotNo <= posting(world).offers && slotNo <= static_cast<int>(cards.size()); ++slotNo) {
        period.offers.push_back(drawOffer(world, slotNo, cards[slotNo - 1], bidders));
    }
    return period;
}

PostingPeriod* findPeriod(World& world, int number) {
    // Unlike periodOf it draws nothing: for a period that nobody has opened the result is null.
    return world.find<PostingPeriod>(number);
}

// bidding decides what is told. While it is true, the top bid shows but not whose it is;
// afterwards the winner shows and topWinnerBidAp is 0.
Json offerJson(World& world, Team& me, int periodNumber, PostingOffer& offer, bool bidding) {
    const Card& card = cardOf(world, offer.cardId);
    const PostingBid* mine = offer.bidOf(me.id);
    const PostingBid* winner = offer.winner();
    std::string myStatus = "NONE";
    if (mine) myStatus = mine->settled && !bidding ? "DONE" : "BIDDING";
    // success compares addresses: winner and mine point into the same bids, so equal pointers mean
    // that this team's bid won.
    Json json{{"psId", periodNumber},
              {"psCat", kOfferCategory},
              {"slotNo", offer.slotNo},
              {"player", cardJson(world, card)},
              {"bidCnt", static_cast<int>(offer.bids.size())},
              {"myStatus", myStatus},
              {"myBidAp", mine ? mine->ap : 0},
              {"owned", rosterOf(world, me).find(card.id) != nullptr},
              {"topWinnerBidAp", bidding && winner ? winner->ap : 0},
              {"existWinner", !bidding && winner},
              {"success", !bidding && winner && winner == mine}};
    if (!bidding && winner) {
        const Team& team = teamOf(world, winner->teamId);
        json.merge({{"winnerTeamName", team.name}, {"winnerBadgeCode", team.badgeCode}, {"winnerBidAp", winner->ap}});
    } else {
        json.merge({{"winnerTeamName", ""}, {"winnerBadgeCode", ""}, {"winnerBidAp", 0}});
    }
    return json;
}

Json getBoard(World& world, Team& me, const Request&) {
    const int current = currentPeriod(world);
    const std::vector<int>& unsettled = world.of<PostingBidder>(me.id).unsettled;
    // The first finished period still owed, in the order of bidding. Later ones wait until it is
    // settled.
    const auto finished = std::ranges::find_if(unsettled, [&](int number) { return number < current; });
    const bool bidding = finished == unsettled.end();
    const int number = bidding ? current : *finished;
    PostingPeriod& period = periodOf(world, number);
    // endTime belongs to the current period even when an earlier one is shown.
    return {{"status", bidding ? "BIDDING" : "PREV"},
            {"endTime", (current + 1) * periodLength(world)},
            {"psPlayers", Json::array(period.offers, [&](PostingOffer& offer) {
                 return offerJson(world, me, number, offer, bidding);
             })}};
}

PostingOffer& offerOf(World& world, const Request& request, int period) {
    PostingPeriod* found = findPeriod(world, period);
    PostingOffer* offer = found ? found->offer(request.integer("slotNo")) : nullptr;
    require(offer && request.text("psCat") == kOfferCategory, "INVALID_PS_STATUS");
    return *offer;
}

Json bid(World& world, Team& me, const Request& request) {
    const int period = request.integer("psId");
    require(period == currentPeriod(world), "INVALID_PS_STATUS");
    PostingOffer& offer = offerOf(world, request, period);
    require(!offer.bidOf(me.id), "DUPLICATE_BID");
    const int ap = request.integer("ap", 1, kMaxBid);
    const Card& card = cardOf(world, offer.cardId);
    if (const Player* owned = rosterOf(world, me).find(card.id)) {
        require(canUpgrade(world, *owned), "EXCEED_UPGRADE_LIMIT");
    }
    // Paid before the bid is recorded, so that a refused payment leaves no bid.
    pay(world, me, {.ap = ap});
    offer.bids.push_back({me.id, ap, false});
    std::vector<int>& unsettled = world.of<PostingBidder>(me.id).unsettled;
    if (std::ranges::find(unsettled, period) == unsettled.end()) unsettled.push_back(period);
    publish(world, Deed{me, "POSTING_BID"});
    return {{"team", teamJson(world, me)}, {"player", cardJson(world, card)}, {"ap", ap}};
}

Json proceed(World& world, Team& me, const Request& request) {
    const int period = request.integer("psId");
    require(period < currentPeriod(world), "INVALID_PS_STATUS");
    PostingOffer& offer = offerOf(world, request, period);
    PostingBid* mine = offer.bidOf(me.id);
    // Once settled, a bid cannot be settled again, so neither card nor refund comes twice.
    require(mine && !mine->settled, "INVALID_PS_STATUS");
    mine->settled = true;
    Json result = Json::object();
    if (offer.winner() == mine) {
        result = {{"status", "SUCCESS"}, {"playerGet", acquireCard(world, me, cardOf(world, offer.cardId))}};
    } else {
        // The whole bid comes back; the winner's AP stays spent.
        earn(me, {.ap = mine->ap});
        result = {{"status", "FAILED"}};
    }
    // With bids on slots 1 and 3 the period stays listed until both are settled; only then does
    // the board move on.
    const bool allSettled = std::ranges::all_of(findPeriod(world, period)->offers, [&](PostingOffer& each) {
        const PostingBid* bid = each.bidOf(me.id);
        return !bid || bid->settled;
    });
    if (allSettled) std::erase(world.of<PostingBidder>(me.id).unsettled, period);
    return teamAndRosterJson(world, me, {{"result", std::move(result)}});
}

Json history(World& world, Team&, const Request&) {
    Json periods = Json::array();
    const int current = currentPeriod(world);
    // Newest first: with 100 current and a history of 5, it runs from 99 to 95. A period that was
    // never opened is skipped, not replaced, so the list can be shorter.
    for (int number = current - 1; number >= current - posting(world).historySize; --number) {
        PostingPeriod* period = findPeriod(world, number);
        if (!period) continue;
        periods.push({{"slots", Json::array(period->offers, [&](const PostingOffer& offer) {
                           const Card& card = cardOf(world, offer.cardId);
                           const PostingBid* winner = offer.winner();
                           const Team* team = winner ? &teamOf(world, winner->teamId) : nullptr;
                           return Json{{"year", card.year},
                                       {"teamCode", card.teamCode},
                                       {"name", card.name},
                                       {"playerType", card.type},
                                       {"winnerBadgeCode", team ? team->badgeCode : ""},
                                       {"winnerTeamName", team ? team->name : ""},
                                       {"ap", winner ? winner->ap : 0}};
                       })}});
    }
    return periods;
}

void addPostingInfo(World& world, const MainSummary& summary) {
    const std::vector<int>& unsettled = world.of<PostingBidder>(summary.team.id).unsettled;
    const int current = currentPeriod(world);
    // True exactly when getBoard would answer PREV.
    summary.info.set("postingEnabled", std::ranges::any_of(unsettled, [&](int number) { return number < current; }));
}

const Listen summary{addPostingInfo};
const Routes routes{
    {GET, "/postings", getBoard},
    {GET, "/postings/@prev", history},
    {POST, "/postings/{psId}/{psCat}/{slotNo}/bid", bid},
    {POST, "/postings/{psId}/{psCat}/{slotNo}/proceed", proceed},
};

}  // namespace
}  // namespace server
