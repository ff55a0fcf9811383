/*
 * Drives the game's HTTP client against the local server with canned replies and checks what the
 * player ends up seeing: popups, published messages and changed game state. The helpers at the top
 * write the JSON bodies. Most tests hand one to `exchange`, which sets it as the server's answer,
 * sends a shop request and runs frames until the reply is handled. The request itself rarely
 * matters there, since the answer is the same whatever is asked. The client and the game context
 * outlive a single exchange, so the order of exchanges within a test is often what is being
 * tested.
 */
#include <fmt/format.h>

#include "api/ApiServer.h"
#include "core/GameContext.h"
#include "kiv/controller/KivController.h"
#include "kiv/http/HttpRequest.h"
#include "kiv/http/IOSHttpClient.h"
#include "kiv/ui/UIManager.h"
#include "model/Team.h"
#include "popup/UpdateInfoPopup.h"
#include "tests/game/api/ApiTest.h"

namespace dugout {
namespace {

using testing::HasSubstr;

// `data` goes in as raw JSON, so a string needs its own quotes. Doubled braces are how fmt writes
// a single one. `time` is the value that `processFinishedRequests` later returns.
std::string success(const std::string& data, int time = 1000) {
    return fmt::format(R"({{"time":{},"resultCode":"SUCCESS","data":{}}})", time, data);
}

// `params` is raw JSON too, and need not be an object: one row of the popup table passes null.
std::string refusal(const std::string& code, const std::string& params = "{}") {
    return fmt::format(R"({{"time":1000,"resultCode":"{}","errorParams":{}}})", code, params);
}

std::string team(int cash) {
    return fmt::format(R"({{"teamId":1,"teamName":"노을","grade":1,"teamCode":"AA","badgeCode":"AA","ap":0,"cash":{},
        "overall":50,"energy":0,"maxEnergy":20,"energyRefillPeriod":60,"energyRefillTime":0,
        "ticketCnt":0,"maxTicketCnt":5,"ticketCntRefillPeriod":60,"ticketCntRefillTime":0}})",
                       cash);
}

// The price is fixed at 15 cash, which the purchase test relies on: 50 before, 35 after.
std::string item(int id, const char* code) {
    return fmt::format(R"({{"itemId":{},"itemAttrCode":"{}","name":"음료","descr":"","imgPath":"null","bonus":false,
        "bonusAmount":0,"bonusEndDate":0,"paymentType":"CASH","ap":0,"cash":15,"cnt":1,"buyable":true,"hit":false,
        "gradeName":""}})",
                       id, code);
}

// None of the first item is owned and two of the second are, so the popup has one item to buy and
// one to use.
std::string refillOffer() {
    return fmt::format(R"({{"team":{},"items":[{},{}],"ownItems":{{"SMALL":0,"LARGE":2}}}})", team(50),
                       item(7, "SMALL"), item(8, "LARGE"));
}

// fmt prints a bool as true or false, which is already valid JSON. The flag decides between the
// two update popups.
std::string update(bool mandatory) {
    return fmt::format(R"({{"descr":"새 버전","updateUrl":"https://store.example/","mandatory":{}}})", mandatory);
}

int cash() {
    return GameContext::getInstance()->getTeam()->cash;
}

class ApiServerTest : public ApiTest {
protected:
    // Old popups go first, so that a count taken afterwards belongs to this reply alone. The
    // answer must be in place before the request is sent. Busy messages have to balance out
    // however the exchange ends.
    void exchange(const std::string& body, const ApiCallback& callback = {}, int status = 200) {
        Popup::hideAll();
        answerWith(body, status);
        GameApi::getShop(callback).send();
        settle();
        EXPECT_EQ(busy, 0);
    }

    // Needs a popup on screen, as the topmost one is used unchecked. The frame afterwards lets the
    // press take effect.
    void pressBack() {
        Popup::getTopMost()->onBackBtnClick(nullptr);
        frame();
    }
};

TEST_F(ApiServerTest, SendsTheTokenAndDeliversDataWhileStillBusy) {
    ApiServer* client = ApiServer::getInstance();
    client->token = "secret";
    std::vector<int> values;
    const auto note = [&](const JSONNode& data) {
        values.push_back(data["n"].asInt());
        // The busy state must last until the callback has run, not merely until the bytes have
        // arrived.
        EXPECT_GT(busy, 0);
    };
    for (const int n : {1, 2}) {
        answerWith(success(fmt::format(R"({{"n":{}}})", n), n * 1000));
        client->request(GameApi::changeGreeting("안녕 & =", {&listener, note}));
        // Waits for the transfer without running a frame, so both replies pile up undelivered and
        // the calls below can count them.
        ASSERT_TRUE(IOSHttpClient::waitForTransfers(std::chrono::seconds(10)));
    }
    EXPECT_TRUE(client->hasWaitRequests());

    // One call delivers both replies in the order they were sent and returns the time of the later
    // one, 2 * 1000. With nothing left to deliver, the next call returns 0.
    EXPECT_EQ(client->processFinishedRequests(), 2000);
    EXPECT_EQ(client->processFinishedRequests(), 0);
    EXPECT_THAT(values, testing::ElementsAre(1, 2));
    EXPECT_EQ(busy, 0);
    EXPECT_FALSE(client->hasWaitRequests());
    EXPECT_EQ(received.at(0).token, "secret");
    // The greeting holds a space, an ampersand and an equals sign, which would split or alter the
    // form field if they were not encoded.
    EXPECT_EQ(received.at(0).text("greeting"), "안녕 & =");
}

// The error handler returns false, which leaves the error to the client, so the popup still
// appears. A popup has to be found whichever of the four documents is the current scene.
TEST_F(ApiServerTest, EachResultCodeShowsItsPopupInEveryDocument) {
    const struct {
        const char* code;
        const char* layout;
        std::string params = "{}";
        const char* text = "";
    } rows[] = {
        {"NOT_ENOUGH_AP", "notEnoughApPopup"},
        {"NOT_ENOUGH_CASH", "notEnoughCashPopup"},
        {"NOT_ENOUGH_ENERGY", "energyRefillPopup", refillOffer(), "음료"},
        {"NOT_ENOUGH_TICKET", "ticketRefillPopup", fmt::format(R"({{"team":{},"items":[]}})", team(0))},
        {"EXCEED_ROSTER_LIMIT", "exceedRosterLimitPopup"},
        {"EXCEED_UPGRADE_LIMIT", "exceedUpgradeLimitPopup"},
        {"CANNOT_PLAY_BY_ROSTER_LIMIT", "cannotPlayByRosterLimitPopup"},
        {"SERVER_MAINTENANCE", "serverMaintenancePopup", R"({"date":"3시","descr":"하나\\n둘\\n셋"})", "하나\n둘\n셋"},
        {"INVALID_CLIENT_VERSION", "updateInfoPopup1", update(false), "새 버전"},
        {"INVALID_CLIENT_VERSION", "updateInfoPopup2", update(true), "새 버전"},
        {"NOT_EXIST_TEAM_PLAYER", "notExistTeamPlayerPopup"},
        {"ALREADY_RECV_REWARD", "alreadyRecvRewardPopup"},
        {"CANNOT_RECV_REWARD", "cannotRecvRewardPopup"},
        {"INVALID_ROSTER", "invalidRosterPopup"},
        {"NOT_EXIST_CLAN", "notExistClanPopup"},
        {"VESK_AUTH_REQUIRED", "veskAuthRequiredConfirm", R"({"path":"/clan","veskAuthCash":37})", "37"},
        {"VESK_ERROR", "defaultErrorPopup", R"({"type":"t","errorCode":5,"errorMsg":"m"})",
         "TARV 오류 (t)\nError Code : 5\nError Msg : m"},
        {"INVALID_SCRIPT", "defaultErrorPopup", R"({"scriptId":"abc"})", "Error : INVALID_SCRIPT\nScript Id : abc"},
        {"ANYTHING", "defaultErrorPopup", "null", "Error : ANYTHING"},
    };
    for (const char* document : {"qorTitle", "qorRegister", "qorLive", "qor"}) {
        UIManager::sharedManager()->setSceneName(document);
        for (const auto& row : rows) {
            SCOPED_TRACE(fmt::format("{} in {}", row.code, document));
            exchange(refusal(row.code, row.params), {&listener, nullptr, [] { return false; }});
            ASSERT_EQ(Popup::getPopupCnt(), 1);
            EXPECT_EQ(shownLayout(), row.layout);
            EXPECT_THAT(shownText(), HasSubstr(row.text));
        }
    }
    // Left behind by the VESK_AUTH_REQUIRED row, whose parameters carry the amount. The rows after
    // it do not disturb it.
    EXPECT_EQ(GameContext::getInstance()->getVeskAuthCash(), 37);
}

// Two failures never offer to quit, so each `failTwice` also proves that whatever came before it
// started the count anew. Three things do so here: an error whose handler returns true, a known
// result code and a success.
TEST_F(ApiServerTest, TheThirdUnknownErrorInARowOffersToQuit) {
    const auto failTwice = [&] {
        for (int i = 0; i < 2; ++i) {
            exchange(refusal("ODD"));
            EXPECT_FALSE(offersToQuit());
        }
    };
    failTwice();
    exchange(refusal("ODD"), {&listener, nullptr, [] { return true; }});
    EXPECT_EQ(Popup::getPopupCnt(), 0);
    failTwice();
    exchange(refusal("NOT_EXIST_CLAN"));
    failTwice();
    exchange(success("{}"));
    failTwice();
    // Going back on an ordinary error popup counts as a retry.
    pressBack();
    EXPECT_EQ(heard[MsgId::kRetry], 1);

    exchange(refusal("ODD"));
    tapText("다시 시도");
    EXPECT_EQ(heard[MsgId::kRetry], 2);
    EXPECT_EQ(Popup::getPopupCnt(), 0);
    // This is the fourth failure in a row and quitting is still on offer, so neither going back
    // nor retrying resets the count.
    exchange(refusal("ODD"));
    tapText("종료");
    EXPECT_TRUE(director()->hasEnded());
}

TEST_F(ApiServerTest, AFailedTransferTellsItsHandlerAndStillShowsThePopup) {
    std::vector<int> statuses;
    const ApiCallback callback{&listener, nullptr, nullptr, [&](int status) { statuses.push_back(status); }};
    // The 200 breaks the run: 500 and 404 make two, then 500 and 502 make two again, so no offer
    // to quit yet. The handler hears the four failures and not the success.
    for (const int status : {500, 404, 200, 500, 502}) exchange(success("{}"), callback, status);
    EXPECT_THAT(statuses, testing::ElementsAre(500, 404, 500, 502));
    EXPECT_EQ(shownLayout(), "serverErrorPopup");
    EXPECT_FALSE(offersToQuit());
    tapText("다시 시도");
    EXPECT_EQ(heard[MsgId::kRetry], 1);

    // The third failure since the 200. From here on going back ends the game, where before it
    // would have retried.
    exchange("", callback, 500);
    EXPECT_TRUE(offersToQuit());
    pressBack();
    EXPECT_TRUE(director()->hasEnded());
}

TEST_F(ApiServerTest, NeitherACancelledRequestNorADestroyedTargetIsCalled) {
    const auto fail = [] { ADD_FAILURE() << "called"; };
    // The comma operator reports the failure and then yields the true that an error handler has to
    // return.
    const auto failError = [=] { return fail(), true; };
    const struct {
        std::string body;
        int status;
        int popups;
    } replies[] = {{success("{}"), 200, 0}, {refusal("ODD"), 200, 1}, {"", 500, 2}};
    for (const auto& reply : replies) {
        Popup::hideAll();
        answerWith(reply.body, reply.status);
        GameApi::getShop({&listener, fail, failError, fail}).send()->cancel();
        {
            // The target dies at the end of this block, before `settle` pumps any reply, so its
            // reply always arrives too late.
            Trackable screen;
            GameApi::getShop({&screen, fail, failError, fail}).send();
        }
        settle();
        EXPECT_EQ(Popup::getPopupCnt(), reply.popups);
        EXPECT_EQ(busy, 0);
    }
}

TEST_F(ApiServerTest, ABadReplyShowsOnePopupAndChangesNothing) {
    // Sets the cash to 50, the value that must survive all the bad replies below.
    exchange(refusal("NOT_ENOUGH_ENERGY", refillOffer()));
    const ApiCallback reader{&listener, [](const JSONNode& data) { data["n"].asInt(); }};
    // In turn: no JSON, no object, no time, no data, data without the number, a number of the
    // wrong type, a refusal without its parameters, and a refill offer with an empty item. The
    // last one also carries a readable team with 1 cash, so the whole offer must be read before
    // any of it is applied.
    for (const std::string& body : {
             std::string("<html>"),
             std::string("[]"),
             std::string(R"({"resultCode":"SUCCESS","data":{"n":1}})"),
             std::string(R"({"time":1,"resultCode":"SUCCESS"})"),
             success("{}"),
             success(R"({"n":[]})"),
             refusal("SERVER_MAINTENANCE"),
             refusal("NOT_ENOUGH_ENERGY", fmt::format(R"({{"team":{},"items":[{{}}]}})", team(1))),
         }) {
        SCOPED_TRACE(body);
        exchange(body, reader);
        ASSERT_EQ(Popup::getPopupCnt(), 1);
        EXPECT_EQ(shownLayout(), "defaultErrorPopup");
        EXPECT_EQ(takeDiagnostics().size(), 1U);
    }
    EXPECT_EQ(cash(), 50);
    // Bad replies count as unknown errors, and these came in an unbroken row.
    EXPECT_TRUE(offersToQuit());
}

TEST_F(ApiServerTest, AReplyThatAnAsynchronousViewCannotReadLeavesTheGameUsable) {
    struct Reader : KivController {
        // The reply has no "n", so reading it fails while the view is being built, after the
        // request's own callback has returned.
        bool init(NodeContext* ctx) override { return (*ctx->getSmartPtr<JSONNode>("data"))["n"].asBool(); }
    };
    const ControllerRegister<Reader> registered("Reader");
    define(R"(<layer name="view"><controller className="Reader"/></layer>)");
    const auto open = [&](const JSONNode& data) {
        auto context = std::make_shared<NodeContext>();
        // The view is built later, so it gets its own copy of the data instead of a reference to
        // the reply.
        context->putSmartPtr("data", std::make_shared<JSONNode>(data));
        ui()->getNodeAsync("view", {&listener, [] { ADD_FAILURE() << "shown"; }}, context);
    };
    exchange(success("{}"), {&listener, open});
    EXPECT_EQ(shownLayout(), "defaultErrorPopup");
    expectDiagnostic("view view");
}

TEST_F(ApiServerTest, NothingIsSentInTheClearToAnotherMachine) {
    // This address would reach the local server, but is not a loopback one.
    shell.url.replace(shell.url.find("127.0.0.1"), 9, "0.0.0.0");
    // `received` notes whatever reaches the server, so its emptiness shows that the request was
    // stopped before it left.
    exchange(success("{}"));
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(shownLayout(), "serverErrorPopup");
    EXPECT_EQ(takeDiagnostics().size(), 1U);
}

TEST_F(ApiServerTest, TheRefillPopupUsesWhatIsOwnedAndBuysTheRest) {
    exchange(refusal("NOT_ENOUGH_ENERGY", refillOffer()));
    EXPECT_EQ(cash(), 50);
    answerWith(success(fmt::format(R"({{"team":{},"itemResultType":"MSG","result":"가득 찼습니다"}})", team(35))));
    // Only the item that is not owned bears this text. Buying addresses it by its id, 7, while
    // using an owned one below goes by its attribute code.
    tapText("구매");
    settle();
    EXPECT_EQ(received.back().path, "/korvath/api/items/7/buy");
    EXPECT_EQ(cash(), 35);
    // The result message stands alone, so the refill popup has gone by the time it shows.
    EXPECT_EQ(Popup::getPopupCnt(), 1);
    EXPECT_THAT(shownText(), HasSubstr("가득 찼습니다"));

    exchange(refusal("NOT_ENOUGH_ENERGY", refillOffer()));
    answerWith(refusal("NOT_EXIST_TEAM_ITEM"));
    tapText("사용");
    settle();
    EXPECT_EQ(received.back().path, "/korvath/api/teams/@me/inventory/LARGE");
    EXPECT_EQ(Popup::getPopupCnt(), 1);
    EXPECT_EQ(shownLayout(), "notExistTeamItemPopup");
}

TEST_F(ApiServerTest, OnlyAnOptionalUpdateCanBePutOff) {
    exchange(refusal("INVALID_CLIENT_VERSION", update(false)));
    // While an update popup is up, a second one is refused with null.
    EXPECT_EQ(UpdateInfoPopup::popup(UpdateInfo()), nullptr);
    pressBack();
    EXPECT_EQ(heard[MsgId::kUpdateLater], 1);
    EXPECT_FALSE(director()->hasEnded());

    exchange(refusal("INVALID_CLIENT_VERSION", update(true)));
    // With a mandatory update going back does not dismiss it: the store page opens and the game
    // ends.
    pressBack();
    EXPECT_THAT(shell.openedUrls, testing::ElementsAre("https://store.example/"));
    EXPECT_TRUE(director()->hasEnded());
}

}  // namespace
}  // namespace dugout
