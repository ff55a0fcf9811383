/*
 * Builds the requests for the main screen, gifts, the user's own team, the shop and achievements.
 * The segment @me stands where other paths have a team id, so requests about one's own team need
 * no number. Some paths are shared by a read and a change and differ only in get() or post(). Each
 * method returns its request for the caller to send.
 */
#include "api/GameApi.h"
#include "api/requests/Building.h"

namespace dugout {

using namespace requests;

ApiRequest GameApi::getMainInfo(const ApiCallback& callback) {
    return get(callback, "/main");
}

ApiRequest GameApi::getGifts(const ApiCallback& callback) {
    return get(callback, "/gifts");
}

ApiRequest GameApi::receiveGift(int giftId, const ApiCallback& callback) {
    return post(callback, "/gifts/{}", giftId);
}

// The word @all takes the place of the gift id, so one request covers the gifts that receiveGift()
// would take one at a time.
ApiRequest GameApi::receiveAllGifts(const ApiCallback& callback) {
    return post(callback, "/gifts/@all");
}

ApiRequest GameApi::receiveAttendanceReward(const ApiCallback& callback) {
    return post(callback, "/teams/@me/attendanceReward");
}

ApiRequest GameApi::review(const ApiCallback& callback) {
    return post(callback, "/review");
}

ApiRequest GameApi::getTeamInfo(const ApiCallback& callback) {
    return get(callback, "/teams/@me");
}

// Team 7 gives /teams/7. Without an id the overload above reads /teams/@me instead.
ApiRequest GameApi::getTeamInfo(int teamId, const ApiCallback& callback) {
    return get(callback, "/teams/{}", teamId);
}

ApiRequest GameApi::changeGreeting(const std::string& greeting, const ApiCallback& callback) {
    return post(callback, "/teams/@me/greeting").field("greeting", greeting);
}

// Posts to the path that getTeamNameChangeInfo() reads. The name is passed on as typed, with no
// length or empty check.
ApiRequest GameApi::changeTeamName(const std::string& teamName, const ApiCallback& callback) {
    return post(callback, "/teams/@me/teamName").field("teamName", teamName);
}

ApiRequest GameApi::getTeamNameChangeInfo(const ApiCallback& callback) {
    return get(callback, "/teams/@me/teamName");
}

ApiRequest GameApi::getTeamColor(const ApiCallback& callback) {
    return get(callback, "/teams/@me/color");
}

// The five values replace nothing locally; they are sent together to the path that getTeamColor()
// reads. Being plain ints, they depend on their order in the call.
ApiRequest GameApi::changeTeamColor(int bat, int bunt, int run, int sp, int rp, const ApiCallback& callback) {
    return post(callback, "/teams/@me/color")
        .field("bat", bat)
        .field("bunt", bunt)
        .field("run", run)
        .field("sp", sp)
        .field("rp", rp);
}

// The item codes arrive already joined in one string, and this method neither splits nor checks
// them. They are sent together with the badge in one request.
ApiRequest GameApi::saveInventory(const std::string& itemAttrCodes, const std::string& badgeCode,
                                  const ApiCallback& callback) {
    return post(callback, "/teams/@me/inventory").field("itemAttrCodes", itemAttrCodes).field("badgeCode", badgeCode);
}

// Extends the inventory path with one item's code, so an empty code would leave the path ending in
// a slash.
ApiRequest GameApi::useItem(const std::string& itemAttrCode, const ApiCallback& callback) {
    return post(callback, "/teams/@me/inventory/{}", itemAttrCode);
}

ApiRequest GameApi::getShop(const ApiCallback& callback) {
    return get(callback, "/shop");
}

ApiRequest GameApi::buyItem(int itemId, const ApiCallback& callback) {
    return post(callback, "/items/{}/buy", itemId);
}

// Mileage items have their own path, so an id from the ordinary shop list must not be passed here:
// the types match and the compiler won't object.
ApiRequest GameApi::buyMileageItem(int mileageItemId, const ApiCallback& callback) {
    return post(callback, "/mileageItems/{}/buy", mileageItemId);
}

ApiRequest GameApi::useExcitingZone(const ApiCallback& callback) {
    return post(callback, "/ezone");
}

ApiRequest GameApi::getAchievements(const ApiCallback& callback) {
    return get(callback, "/achievements");
}

ApiRequest GameApi::receiveAchievementReward(int achvId, const ApiCallback& callback) {
    return post(callback, "/achievements/{}/reward", achvId);
}

ApiRequest GameApi::playGame(const ApiCallback& callback) {
    return post(callback, "/game/play");
}

}  // namespace dugout
