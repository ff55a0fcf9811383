/*
 * Runs a game server over one saved game, with requests and transactions taking turns under one
 * lock. A request, from the socket or from a direct call, passes through the interceptor if one is
 * set, and then to the route with the database, the site and the current time.
 */
#include "server/LocalServer.h"

#include <chrono>
#include <mutex>

#include <fmt/format.h>

#include "server/base/Database.h"
#include "server/base/Listen.h"
#include "server/base/Secrets.h"
#include "server/base/Upgrade.h"
#include "server/base/World.h"
#include "server/http/Listener.h"
#include "server/http/Router.h"

namespace server {
namespace {

Time systemTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

struct LocalServer::Parts {
    explicit Parts(Options options)
        : clock(options.clock ? std::move(options.clock) : systemTime),
          site{.assetDir = options.assetDir,
               .debug = options.debug,
               .random = Random(options.seed ? *options.seed : unpredictableSeed())},
          database(options.dataDir, [this](Database& opened, int version) {
              // Works on `opened`, because `database` is still being constructed here. The clock
              // and the site are declared before it and so are ready; keep that order.
              World world(opened, site, clock());
              publish(world, Upgrade{version});
              world.commit();
          }) {}

    std::function<Time()> clock;
    Site site;
    Database database;
    // Recursive, so that an interceptor can prepare state with `transact`.
    std::recursive_mutex mutex;
    Interceptor interceptor;
    std::optional<Listener> listener;
};

LocalServer::LocalServer(const Options& options) : parts_(std::make_unique<Parts>(options)) {
    // Held to the end, so that a request arriving as soon as the listener is up waits until the
    // port and the base URL are set.
    const std::lock_guard lock(parts_->mutex);
    if (options.listen) {
        parts_->listener.emplace(options.port, [this](const Request& request) { return handle(request); });
        parts_->site.port = parts_->listener->port();
    }
    parts_->site.baseUrl = fmt::format("http://127.0.0.1:{}", parts_->site.port);
}

LocalServer::~LocalServer() {
    // Requests under way still use the other parts.
    parts_->listener.reset();
}

const std::string& LocalServer::baseUrl() const {
    return parts_->site.baseUrl;
}

Response LocalServer::handle(const Request& request) {
    const std::lock_guard lock(parts_->mutex);
    // The clock is read when the route runs, so after anything the interceptor did first.
    const auto proceed = [&] { return route(request, parts_->database, parts_->site, parts_->clock()); };
    // A copy, because an interceptor may replace itself.
    const Interceptor interceptor = parts_->interceptor;
    return interceptor ? interceptor(request, proceed) : proceed();
}

void LocalServer::transact(const std::function<void(World&)>& change) {
    const std::lock_guard lock(parts_->mutex);
    // When `change` throws, the commit below is not reached.
    World world(parts_->database, parts_->site, parts_->clock());
    change(world);
    world.commit();
}

void LocalServer::setInterceptor(Interceptor interceptor) {
    const std::lock_guard lock(parts_->mutex);
    parts_->interceptor = std::move(interceptor);
}

}  // namespace server
