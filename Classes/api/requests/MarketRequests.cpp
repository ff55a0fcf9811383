/*
 * Builds the requests for instruction, scouting, trades, postings and the player album. Slot,
 * player and posting numbers that name the target go into the path, while choices such as a stat,
 * a bid or a means of payment become named fields. Scouting refresh and trade first pass through
 * addYears(), which takes the years from their option object. The caller sends the finished
 * request.
 */
#include "api/GameApi.h"
#include "api/requests/Building.h"
#include "model/market/SrOption.h"
#include "model/market/TradeOption.h"

namespace dugout {

using namespace requests;

ApiRequest GameApi::getInstructInfo(const ApiCallback& callback) {
    return get(callback, "/instruct");
}

// The slot is part of the path and the player is a field: slot 2 with player 15 posts to
// /instruct/slots/2/start with playerId 15. Both are ints, so swapping them still compiles.
ApiRequest GameApi::startInstruct(int slotNo, int playerId, const std::string& stat, const ApiCallback& callback) {
    return post(callback, "/instruct/slots/{}/start", slotNo).field("playerId", playerId).field("stat", stat);
}

// Two adjacent bools are easy to swap: useCash comes first, then useAp. Both are sent as given,
// with no check that just one is set.
ApiRequest GameApi::finishInstruct(int slotNo, bool useCash, bool useAp, const ApiCallback& callback) {
    return post(callback, "/instruct/slots/{}/finish", slotNo).field("useCash", useCash).field("useAp", useAp);
}

ApiRequest GameApi::extendInstructSlot(int slotNo, const ApiCallback& callback) {
    return post(callback, "/instruct/slots/{}/extend", slotNo);
}

ApiRequest GameApi::resetInstruct(int playerId, const ApiCallback& callback) {
    return post(callback, "/instruct/players/{}/reset", playerId);
}

ApiRequest GameApi::getScoutingReport(const ApiCallback& callback) {
    return get(callback, "/scoutingReport");
}

// The years are added before the filters because addYears() wraps the bare post. The filters use
// flag() where the other requests here use field(), so keep to flag() when adding one.
ApiRequest GameApi::refreshScoutingReport(const SrOption& srOption, const ApiCallback& callback) {
    return addYears(post(callback, "/scoutingReport/refresh"), srOption)
        .flag("eastTeam", srOption.eastTeam)
        .flag("westTeam", srOption.westTeam)
        .flag("fielder", srOption.fielder)
        .flag("pitcher", srOption.pitcher)
        .flag("cost", srOption.cost);
}

ApiRequest GameApi::extendSrSlot(const ApiCallback& callback) {
    return post(callback, "/scoutingReport/extend");
}

ApiRequest GameApi::contractPlayer(int slotNo, const ApiCallback& callback) {
    return post(callback, "/scoutingReport/{}/contract", slotNo);
}

ApiRequest GameApi::getFaScouts(const ApiCallback& callback) {
    return get(callback, "/faScouts");
}

ApiRequest GameApi::scoutFa(int faId, const ApiCallback& callback) {
    return post(callback, "/faScouts/{}", faId);
}

ApiRequest GameApi::getTradeInfo(const ApiCallback& callback) {
    return get(callback, "/trade");
}

// The four player ids are sent under numbered names, so their order in the call decides which is
// playerId1 and which is playerId4. The payment choices come from tradeOption, but usePreserveItem
// is a separate argument.
ApiRequest GameApi::trade(int playerId1, int playerId2, int playerId3, int playerId4, const TradeOption& tradeOption,
                          bool usePreserveItem, const ApiCallback& callback) {
    return addYears(post(callback, "/trade"), tradeOption)
        .field("playerId1", playerId1)
        .field("playerId2", playerId2)
        .field("playerId3", playerId3)
        .field("playerId4", playerId4)
        .field("useAp", tradeOption.useAp)
        .field("useCash", tradeOption.useCash)
        .field("usePreserveItem", usePreserveItem);
}

ApiRequest GameApi::getPosting(const ApiCallback& callback) {
    return get(callback, "/postings");
}

ApiRequest GameApi::getPostingHistory(const ApiCallback& callback) {
    return get(callback, "/postings/@prev");
}

// A posting entry is named by id, category and slot together. Id 7, category A and slot 2 give
// /postings/7/A/2/bid, with the offer in the ap field.
ApiRequest GameApi::bidPosting(int psId, const std::string& psCat, int slotNo, int ap, const ApiCallback& callback) {
    return post(callback, "/postings/{}/{}/{}/bid", psId, psCat, slotNo).field("ap", ap);
}

ApiRequest GameApi::proceedPosting(int psId, const std::string& psCat, int slotNo, const ApiCallback& callback) {
    return post(callback, "/postings/{}/{}/{}/proceed", psId, psCat, slotNo);
}

ApiRequest GameApi::getPlayerAlbum(const ApiCallback& callback) {
    return get(callback, "/playerAlbum");
}

ApiRequest GameApi::getPlayerAlbum(const std::string& teamCode, int year, const ApiCallback& callback) {
    return get(callback, "/playerAlbum/{}/{}", teamCode, year);
}

ApiRequest GameApi::getWishPlayers(const ApiCallback& callback) {
    return get(callback, "/playerAlbum/wishPlayers");
}

ApiRequest GameApi::setWish(int playerId, bool wish, const ApiCallback& callback) {
    return post(callback, "/playerAlbum/{}/wish", playerId).field("wish", wish);
}

// Takes the same arguments as setWish() and sends the same wish field. The last path segment alone
// tells the two requests apart.
ApiRequest GameApi::scoutPlayer(int playerId, bool wish, const ApiCallback& callback) {
    return post(callback, "/playerAlbum/{}/scout", playerId).field("wish", wish);
}

}  // namespace dugout
