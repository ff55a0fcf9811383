#include "kiv/http/HttpClientFactory.h"

#include "kiv/http/AndroidHttpClient.h"
#include "kiv/http/IOSHttpClient.h"
#include "shell/Shell.h"

namespace dugout {

std::unique_ptr<HttpClient> HttpClientFactory::newInstance(int connectTimeoutMs, int readTimeoutMs) {
    if (HttpService* service = Shell::current().httpService()) {
        return std::make_unique<AndroidHttpClient>(*service, connectTimeoutMs, readTimeoutMs);
    }
    return std::make_unique<IOSHttpClient>(connectTimeoutMs, readTimeoutMs);
}

}  // namespace dugout
