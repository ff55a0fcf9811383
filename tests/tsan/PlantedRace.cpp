// Two threads change a number with nothing to order them: a route handler of the local server, and the main thread in
// a callback of the HTTP library. ThreadSanitizer must say so and fail this program.

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "server/LocalServer.h"
#include "server/base/Secrets.h"
#include "server/http/Routes.h"

namespace {

using namespace std::chrono_literals;

int hits = 0;
// Relaxed, so that they order nothing: they only make sure that both changes fall while the route runs.
std::atomic<bool> entered = false;
std::atomic<bool> touched = false;

void waitFor(const std::atomic<bool>& flag) {
    for (int i = 0; i < 10000 && !flag.load(std::memory_order_relaxed); ++i) std::this_thread::sleep_for(1ms);
}

server::Json touch(server::World&, const server::Request&) {
    ++hits;
    entered.store(true, std::memory_order_relaxed);
    waitFor(touched);
    return nullptr;
}

const server::Routes routes{
    {server::POST, "/planted/race", touch, server::kPublic},
};

}  // namespace

int main() {
    const auto folder = std::filesystem::temp_directory_path() / ("dugout-planted-race-" + server::newSecret());
    int status = 1;
    {
        const server::LocalServer localServer(
            {.dataDir = folder,
             .assetDir = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets"});
        std::thread asking([&] {
            httplib::Client client(localServer.baseUrl());
            const auto reply = client.Post("/korvath/api/planted/race", "", "application/x-www-form-urlencoded");
            status = reply ? reply->status : 0;
        });
        waitFor(entered);
        httplib::Client client(localServer.baseUrl());
        client.set_socket_options([](int) {
            ++hits;
            touched.store(true, std::memory_order_relaxed);
        });
        client.Get("/");
        asking.join();
    }
    std::filesystem::remove_all(folder);
    fmt::print("the route answered {}, and {} changes were made\n", status, hits);
}
