/*
 * Builds the requests that sign a user in, refresh the session, register a team and fetch startup
 * data and resources. Accounts come in three kinds, known by veskUid, guestUid or udid, and
 * overloads with different argument counts tell them apart. The requests that carry those ids end
 * in secure(), while the refresh and the reads do not. CommonController sends the refresh with the
 * current resource version.
 */
#include "AppContext.h"
#include "api/GameApi.h"
#include "api/requests/Building.h"
#include "kiv/util/KivUtils.h"

namespace dugout {

using namespace requests;

namespace {

// Adds the market, client version and device details shared by several requests. It is a free
// function, so it has to qualify the GameApi constants that the methods below use by bare name.
// Callers must go on from the returned request.
ApiRequest describeClient(const ApiRequest& request) {
    return request.field("marketCode", GameApi::kMarketCode)
        .field("version", GameApi::kClientVersion)
        .field("model", KivUtils::getModel())
        .field("osVersion", KivUtils::getOsVersion())
        .field("language", KivUtils::getLanguage())
        .field("country", KivUtils::getCountry());
}

}  // namespace

// Five arguments select the account form. The first four are all strings, so a wrong order
// compiles and would send a value under the wrong name.
ApiRequest GameApi::authenticate(const std::string& veskUid, const std::string& did, const std::string& sessionKey,
                                 const std::string& email, const ApiCallback& callback) {
    return describeClient(post(callback, "/auth"))
        .field("veskUid", veskUid)
        .field("did", did)
        .field("sessionKey", sessionKey)
        .field("email", email)
        .field("gameIndex", kGameIndex)
        .secure();
}

ApiRequest GameApi::authenticate(const std::string& guestUid, const std::string& did, const ApiCallback& callback) {
    return describeClient(post(callback, "/auth/@guest"))
        .field("guestUid", guestUid)
        .field("did", did)
        .field("gameIndex", kGameIndex)
        .secure();
}

// One string and a callback select this form, which has its own path and sends no gameIndex.
ApiRequest GameApi::authenticate(const std::string& udid, const ApiCallback& callback) {
    return describeClient(post(callback, "/auth/@udid")).field("udid", udid).secure();
}

// Sends market and version directly instead of using describeClient(), so the device details are
// left out. resVer lets the reply say whether resources have changed, which CommonController reads
// as resUpdated.
ApiRequest GameApi::authRefresh(const std::string& resVer, const ApiCallback& callback) {
    return post(callback, "/auth/refresh")
        .field("marketCode", kMarketCode)
        .field("version", kClientVersion)
        .field("resVer", resVer);
}

// Carries the guest id and the veskUid in one request, along with the team number. The guest pair
// comes first in the argument list.
ApiRequest GameApi::transitAuth(const std::string& guestUid, const std::string& did, const std::string& veskUid,
                                int teamNo, const ApiCallback& callback) {
    return post(callback, "/auth/transit")
        .field("guestUid", guestUid)
        .field("did", did)
        .field("gameIndex", kGameIndex)
        .field("veskUid", veskUid)
        .field("teamNo", teamNo)
        .secure();
}

// The three registerTeam() forms post to the same path, so authType is what names the kind of
// account. It must match the id fields sent beside it.
ApiRequest GameApi::registerTeam(const std::string& veskUid, const std::string& did, const std::string& sessionKey,
                                 const std::string& email, const std::string& teamCode, int coreBatId, int corePitId,
                                 const ApiCallback& callback) {
    return describeClient(post(callback, "/teams/@new"))
        .field("authType", "VESK")
        .field("veskUid", veskUid)
        .field("did", did)
        .field("sessionKey", sessionKey)
        .field("email", email)
        .field("gameIndex", kGameIndex)
        .field("teamCode", teamCode)
        .field("coreBatId", coreBatId)
        .field("corePitId", corePitId)
        .secure();
}

ApiRequest GameApi::registerTeam(const std::string& guestUid, const std::string& did, const std::string& teamCode,
                                 int coreBatId, int corePitId, const ApiCallback& callback) {
    return describeClient(post(callback, "/teams/@new"))
        .field("authType", "GUEST")
        .field("guestUid", guestUid)
        .field("did", did)
        .field("gameIndex", kGameIndex)
        .field("teamCode", teamCode)
        .field("coreBatId", coreBatId)
        .field("corePitId", corePitId)
        .secure();
}

// Two strings before the ints select this form. Passing a did as well would select the guest form,
// with authType GUEST.
ApiRequest GameApi::registerTeam(const std::string& udid, const std::string& teamCode, int coreBatId, int corePitId,
                                 const ApiCallback& callback) {
    return post(callback, "/teams/@new")
        .field("authType", "UDID")
        .field("udid", udid)
        .field("marketCode", kMarketCode)
        .field("teamCode", teamCode)
        .field("coreBatId", coreBatId)
        .field("corePitId", corePitId)
        .secure();
}

ApiRequest GameApi::getCorePlayers(const std::string& teamCode, const ApiCallback& callback) {
    return get(callback, "/corePlayers/{}", teamCode);
}

ApiRequest GameApi::getStartupInfo(const ApiCallback& callback) {
    return get(callback, "/startup?marketCode={}", kMarketCode);
}

// The four marks are filled in order: resource type, version, market, client version. With type x
// and resVer 5 the path starts /resources/x/5?marketCode=, so reordering the arguments would
// change the address without a compile error.
ApiRequest GameApi::getUpdateResources(const std::string& resVer, const ApiCallback& callback) {
    return get(callback, "/resources/{}/{}?marketCode={}&version={}", AppContext::sharedContext()->getResTypeName(),
               resVer, kMarketCode, kClientVersion);
}

}  // namespace dugout
