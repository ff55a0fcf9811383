#include <httplib.h>

#include "server/http/Routes.h"
#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

Json echo(World&, Team&, const Request& request) {
    return {{"word", request.text("word", 3)}, {"ids", request.integers("ids")}, {"n", request.integer("n", 1, 5)}};
}

Json literal(World&, const Request&) {
    return "literal";
}

Json crash(World&, Team& me, const Request&) {
    me.ap = 0;
    throw std::logic_error("a fault on purpose");
}

const Routes routes{
    {POST, "/test/{word}", echo},
    {POST, "/test/@all", literal, kPublic},
    {POST, "/test/crash", crash},
};

using HttpTest = ServerTest;

TEST_F(HttpTest, ARequestTravelsOverLoopbackAndTheInterceptorSeesIt) {
    options.listen = true;
    restart();
    httplib::Client client(server->baseUrl());
    client.set_url_encode(false);
    const auto ask = [&] {
        return client.Post("/korvath/api/test/%ED%99%88%2F%25?n=5", {{"qorToken", me.token}},
                           httplib::Params{{"ids", "4,-2,"}});
    };
    const Json envelope = Json::parse(ask()->body);
    EXPECT_EQ(envelope["time"], Json(now.load()));
    EXPECT_EQ(envelope["data"].dump(), R"({"word":"홈/%","ids":[4,-2],"n":5})");

    server->setInterceptor([](const Request& request, auto&) { return Response{503, request.fields.at("ids")}; });
    const auto failed = ask();
    EXPECT_EQ(failed->status, 503);
    EXPECT_EQ(failed->body, "4,-2,");
}

TEST_F(HttpTest, BadRequestsGetAResultCode) {
    const Fields good{{"ids", ""}, {"n", 1}};
    EXPECT_EQ(send(POST, "/test/a", good).code, "SUCCESS");
    EXPECT_EQ(post("/test/@all"), Json("literal"));
    EXPECT_EQ(send(GET, "/test/a", good).code, "UNKNOWN_REQUEST");
    for (const std::string word : {"long", "%0A", "%FF", "%C0%80", "%ED%A0%80", "%EA%B0"}) {
        EXPECT_EQ(send(POST, "/test/" + word, good).code, kInvalidParameter) << word;
    }
    for (const Fields& bad : {Fields{{"ids", ""}}, Fields{{"ids", ""}, {"n", 6}}, Fields{{"ids", ""}, {"n", "1x"}},
                              Fields{{"ids", "99999999999"}, {"n", 1}}}) {
        EXPECT_EQ(send(POST, "/test/a", bad).code, kInvalidParameter) << Json(bad).dump();
    }
    for (const std::string& token : {std::string(), me.token + "0"}) {
        me.token = token;
        EXPECT_EQ(send(POST, "/test/a", good).code, "INVALID_TOKEN");
    }
}

TEST_F(HttpTest, AFaultInARouteChangesNothing) {
    const int ap = team().ap;
    EXPECT_EQ(send(POST, "/test/crash").code, "HTTP 500");
    EXPECT_EQ(team().ap, ap);
}

}  // namespace
}  // namespace server
