// The game server's figures: how long a request takes over loopback, from the client to its handler.

#include <chrono>
#include <functional>
#include <stdexcept>
#include <vector>

#include "api/ApiServer.h"
#include "api/GameApi.h"
#include "bench/Bench.h"
#include "kiv/http/HttpRequest.h"
#include "kiv/http/IOSHttpClient.h"
#include "tests/drive/Session.h"

namespace dugout::bench {
namespace {

constexpr int kRounds = 100;
constexpr auto kPatience = std::chrono::seconds(10);

using Clock = std::chrono::steady_clock;
using Builder = std::function<ApiRequest(const ApiCallback&)>;

// What the main screen, the team's screens and the shop ask for most, and a change that is written to the saved game.
const std::vector<Builder>& mix() {
    static const std::vector<Builder> builders{
        [](const ApiCallback& callback) { return GameApi::getMainInfo(callback); },
        [](const ApiCallback& callback) { return GameApi::getRoster(callback); },
        [](const ApiCallback& callback) { return GameApi::getTeamInfo(callback); },
        [](const ApiCallback& callback) { return GameApi::getShop(callback); },
        [](const ApiCallback& callback) { return GameApi::getGifts(callback); },
        [](const ApiCallback& callback) { return GameApi::changeGreeting("오늘도 이긴다", callback); },
    };
    return builders;
}

// From the hand-over to ApiServer until the success handler runs, the reply's envelope read; no frame runs meanwhile.
double timeOne(const Builder& build) {
    Trackable listener;
    Clock::time_point handled;
    bool succeeded = false;
    const ApiRequest request = build({&listener, [&](const JSONNode&) {
                                          handled = Clock::now();
                                          succeeded = true;
                                      }});
    ApiServer* server = ApiServer::getInstance();
    const Clock::time_point sent = Clock::now();
    server->request(request);
    if (!IOSHttpClient::waitForTransfers(kPatience)) throw std::runtime_error("a request did not come back");
    // The session hands a reply out only in the frame after it arrived: this stands for that frame's start.
    IOSHttpClient::beginFrame();
    server->processFinishedRequests();
    if (!succeeded) throw std::runtime_error("a request failed: " + request->getUrl());
    return std::chrono::duration<double, std::milli>(handled - sent).count();
}

// A new guest team's requests, the mix in turn, each sent only when the one before has been handled.
const Probe kRequests("requests", [](Run& run) {
    run.play({"include new_team"});
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        for (const Builder& build : mix()) times.push_back(timeOne(build));
    }
    run.session().checkDiagnostics();
    run.report("request_ms", percentile(times, 0.5), "ms");
    run.report("request_p99_ms", percentile(times, 0.99), "ms");
});

}  // namespace
}  // namespace dugout::bench
