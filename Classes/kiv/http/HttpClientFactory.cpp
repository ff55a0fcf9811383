/*
 * Picks the client by whether the current shell offers an HTTP service, and can also prepare and
 * start it.
 */
#include "kiv/http/HttpClientFactory.h"

#include "kiv/http/AndroidHttpClient.h"
#include "kiv/http/IOSHttpClient.h"
#include "shell/Shell.h"

namespace dugout {

std::unique_ptr<HttpClient> HttpClientFactory::newInstance(int connectTimeoutMs, int readTimeoutMs) {
    if (HttpService* service = Shell::current().httpService()) {
        // The client stores a reference to the service, so the service must outlive it.
        return std::make_unique<AndroidHttpClient>(*service, connectTimeoutMs, readTimeoutMs);
    }
    return std::make_unique<IOSHttpClient>(connectTimeoutMs, readTimeoutMs);
}

std::unique_ptr<HttpClient> HttpClientFactory::newStartedInstance(int connectTimeoutMs, int readTimeoutMs) {
    constexpr int kPingPeriodMs = 500;
    std::unique_ptr<HttpClient> client = newInstance(connectTimeoutMs, readTimeoutMs);
    // These phones let the radio doze in the middle of a request.
    if (const std::string model = Shell::current().model(); model == "iPhone5,1" || model == "iPhone5,2") {
        // This must come before `start`, where the portable client decides whether to run its
        // helper thread.
        client->setHelper(Shell::current().serverUrl() + "/korvath/html/ping.html", kPingPeriodMs);
    }
    client->start();
    return client;
}

}  // namespace dugout
