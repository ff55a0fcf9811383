/*
 * Checks the requests that the game's API functions build, without sending any. `wire` flattens a
 * request into one line of text, method, path and fields, and the tests compare that line with the
 * expected one.
 */
#include <gtest/gtest.h>

#include "AppContext.h"
#include "api/GameApi.h"
#include "kiv/http/HttpRequest.h"
#include "model/YearSelectOption.h"
#include "model/market/SrOption.h"
#include "model/market/TradeOption.h"
#include "tests/support/shell/MemoryShell.h"

namespace dugout {
namespace {

// Fixed device values, so that the expected lines do not depend on the machine. It is never passed
// to the API, yet its values turn up in the requests, so it has to exist while they are built.
class Phone : public MemoryShell {
public:
    std::string serverUrl() override { return "https://game.example"; }
    std::string model() override { return "M1"; }
    std::string osVersion() override { return "4.4"; }
    std::string language() override { return "ko"; }
    std::string country() override { return "KR"; }
};

// GET is tested first, so a request reads as SECURE only if it is a secure POST. A GET carries its
// parameters in the path, a POST lists them after it in the order of the post data, which is by
// name.
std::string wire(const ApiRequest& request) {
    const std::string root = "https://game.example/korvath/api";
    EXPECT_TRUE(request->getUrl().starts_with(root));
    std::string text = request->getMethod() == HttpMethod::GET ? "GET " : request->isSecure() ? "SECURE " : "POST ";
    text += request->getUrl().substr(root.size());
    for (const auto& [key, value] : request->getPostData()) text += " " + key + "=" + value;
    return text;
}

TEST(GameApi, BuildsEachKindOfRequest) {
    const Phone phone;
    // The context is shared, so the type is set here instead of relying on what an earlier test
    // left.
    AppContext::sharedContext()->setResType(ResType::Full);
    YearSelectOption years;
    years.year90 = 0;
    // Neither 0 nor a plain yes: in the ladder reward below this 2 goes out as year05=0, just like
    // the 0 of year90, while the years left alone go out as 1.
    years.year05 = 2;
    SrOption scouting;
    scouting.westTeam = 0;
    scouting.cost = 1;
    TradeOption trade;
    trade.useCash = true;
    trade.year10 = 0;

    // Argument order and field order differ, which is where a swap would hide. `finishInstruct(2,
    // false, true)` must give useAp=true and useCash=false, and the five roster texts must each
    // land under their own name. Optional parameters are left out when off:
    // `getRecvFriendRequests(false)` has no query at all.
    const std::pair<ApiRequest, const char*> cases[] = {
        {GameApi::authenticate("g1", "d1", {}),
         "SECURE /auth/@guest country=KR did=d1 gameIndex=2516 guestUid=g1 language=ko marketCode=GOOGLE model=M1 "
         "osVersion=4.4 version=2.5.4"},
        {GameApi::registerTeam("u1", "AA", 3, 4, {}),
         "SECURE /teams/@new authType=UDID coreBatId=3 corePitId=4 marketCode=GOOGLE teamCode=AA udid=u1"},
        {GameApi::authRefresh("7", {}), "POST /auth/refresh marketCode=GOOGLE resVer=7 version=2.5.4"},
        {GameApi::getUpdateResources("7", {}), "GET /resources/IPHONE_RETINA/7?marketCode=GOOGLE&version=2.5.4"},
        {GameApi::getTeamInfo({}), "GET /teams/@me"},
        {GameApi::getTeamInfo(-3, {}), "GET /teams/-3"},
        {GameApi::modifyRoster("C:1,", "", "2,", "3,", "4,", {}),
         "POST /roster/@all backupIds= cpIds=4, rpIds=3, spIds=2, startings=C:1,"},
        {GameApi::finishInstruct(2, false, true, {}), "POST /instruct/slots/2/finish useAp=true useCash=false"},
        {GameApi::bidPosting(1, "TOP", 2, 900, {}), "POST /postings/1/TOP/2/bid ap=900"},
        {GameApi::refreshScoutingReport(scouting, {}),
         "POST /scoutingReport/refresh cost=1 eastTeam=1 fielder=1 pitcher=1 westTeam=0 year00=1 year05=1 year10=1 "
         "year90=1 year95=1"},
        {GameApi::trade(1, 2, 3, 4, trade, false, {}),
         "POST /trade playerId1=1 playerId2=2 playerId3=3 playerId4=4 useAp=false useCash=true usePreserveItem=false "
         "year00=1 year05=1 year10=0 year90=1 year95=1"},
        {GameApi::receiveLadderReward(years, {}),
         "POST /ladders/@prev/reward year00=1 year05=0 year10=1 year90=0 year95=1"},
        {GameApi::getLadderLeaderboard("G1", 2, {}), "GET /ladders/@current/leaderboards/G1?page=2"},
        {GameApi::getRecvFriendRequests(false, {}), "GET /friends/requests/@recv"},
        {GameApi::getRecvFriendRequests(true, {}), "GET /friends/requests/@recv?includeFriends=true"},
        {GameApi::replyFeed(5, 1, "yes", {}), "POST /feeds/5/reply/1 replyStr=yes"},
    };
    for (const auto& [request, expected] : cases) EXPECT_EQ(wire(request), expected);
}

TEST(GameApi, NoTextLeavesItsPathSegment) {
    const Phone phone;
    // The slash is encoded, so the two dots before it are ordinary text within one segment and may
    // stay.
    EXPECT_EQ(wire(GameApi::getCorePlayers("../a b?c#%", {})), "GET /corePlayers/..%2Fa%20b%3Fc%23%25");
    // Alone in its segment, a pair of dots would mean the parent path, so here the dots themselves
    // are encoded.
    EXPECT_EQ(wire(GameApi::getCorePlayers("..", {})), "GET /corePlayers/%2E%2E");
    // The at sign stays as it is, and the Korean letter becomes its three UTF-8 bytes.
    EXPECT_EQ(wire(GameApi::getCorePlayers("@가", {})), "GET /corePlayers/@%EA%B0%80");
}

}  // namespace
}  // namespace dugout
