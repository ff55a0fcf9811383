/*
 * Drives VeskApi against a platform that keeps each request's answer callback instead of calling
 * it, so a test decides when, in what order and on which thread a reply arrives. A reply takes
 * effect when frames run: exchange() answers the newest request and settles, while the threading
 * test steps a single frame first. Failures are read back from the popup's text, and busy, from
 * the base fixture, tells whether requests still wait.
 */
#include <thread>

#include "api/VeskApi.h"
#include "shell/LoginPlatform.h"
#include "tests/game/api/ApiTest.h"

namespace dugout {
namespace {

// Takes path requests, which the test answers when and how it likes.
class HeldPlatform : public LoginPlatform {
public:
    int initialize(const char*, const char*, bool) override { return 0; }
    int uninitialize() override { return 0; }
    // A code other than 0 refuses the call: VeskApi::auth() then returns false and shows the -7.
    int auth(Answer) override { return -7; }
    int logout(Answer) override { return kUnavailable; }
    int guestAcquireUid(Answer) override { return kUnavailable; }
    int guestBind(const char*, const char*, Answer) override { return kUnavailable; }
    int showDialog(const char*, Answer) override { return kUnavailable; }
    int socialRequestWithService(const char*, const char*, const char*, Answer) override { return kUnavailable; }
    int asyncRequest(const char*, const char* body, Answer answer) override {
        EXPECT_EQ(body, nullptr);
        answers.push_back(std::move(answer));
        return 0;
    }

    std::vector<Answer> answers;
};

class VeskApiServerTest : public ApiTest {
protected:
    VeskApiServerTest() { shell.setLoginPlatform(platform); }

    void exchange(const char* json, const ApiCallback& callback = {}) {
        // A popup left by the previous exchange could otherwise satisfy the next check of the
        // shown text, or spoil a popup count of 0.
        Popup::hideAll();
        VeskApi::getMe(callback);
        platform->answers.back()(json);
        settle();
    }

    std::shared_ptr<HeldPlatform> platform = std::make_shared<HeldPlatform>();
};

TEST_F(VeskApiServerTest, DeliversAnswersFromAnotherThreadInTheOrderOfIssue) {
    std::string order;
    auto gone = std::make_unique<Trackable>();
    for (const char name : {'a', 'b', 'c'}) VeskApi::getMe({&listener, [&order, name] { order += name; }});
    VeskApi::getMe({gone.get(), [&] { order += '!'; }});
    gone.reset();

    std::thread([&] {
        // Index 3 belongs to the freed listener, and index 0, the a, stays open. Though c is
        // answered before b, the callbacks run as b, c, and the '!' is dropped.
        for (const int index : {3, 2, 1}) platform->answers[index](R"({"error_code":0})");
    }).join();
    frame();
    EXPECT_EQ(order, "bc");
    EXPECT_EQ(busy, 1);

    platform->answers[0](R"({"error_code":0})");
    settle();
    EXPECT_EQ(order, "bca");
}

TEST_F(VeskApiServerTest, ShowsEachKindOfFailure) {
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "TARV 오류\nError Code : -1\nError Msg : invalid json"},
        {"{}", "Error Msg : not exist error_code"},
        {R"({"error_code":12,"type":"auth","error_msg":"no"})", "TARV 오류 (auth)\nError Code : 12\nError Msg : no"},
        {R"({"error_code":2000})", "로그인 서버"},
    };
    for (const auto& [json, text] : cases) {
        exchange(json);
        EXPECT_THAT(shownText(), testing::HasSubstr(text));
    }

    // The reply itself succeeds, but the callback reads a key it lacks; that is reported like a
    // malformed reply, with one diagnostic.
    exchange(R"({"error_code":0})", {&listener, [](const JSONNode& answer) { answer["uid"]; }});
    EXPECT_THAT(shownText(), testing::HasSubstr("invalid json"));
    EXPECT_EQ(takeDiagnostics().size(), 1U);
}

TEST_F(VeskApiServerTest, OnlyUnhandledFailuresInARowLeadToQuitting) {
    // The success in third place ends the first run of failures. Counted from there, the second
    // unhandled failure does not yet offer to quit and the third does; the handled 2001 between
    // them opens no popup.
    for (const char* json : {"{}", "{}", R"({"error_code":0})", "{}"}) exchange(json);
    exchange(R"({"error_code":2001})", {&listener, nullptr, &VeskApi::isDialogClosed});
    EXPECT_EQ(Popup::getPopupCnt(), 0);
    exchange("{}");
    EXPECT_FALSE(offersToQuit());
    exchange("{}");
    EXPECT_TRUE(offersToQuit());
}

TEST_F(VeskApiServerTest, ARefusedCallShowsItsCodeAndWaitsForNothing) {
    EXPECT_FALSE(VeskApi::auth({}));
    EXPECT_THAT(shownText(), testing::HasSubstr("베스크 요청 에러\nErrorCode : -7"));
    shell.setLoginPlatform(nullptr);
    EXPECT_FALSE(VeskApi::getMe({}));
    EXPECT_EQ(busy, 0);
}

}  // namespace
}  // namespace dugout
