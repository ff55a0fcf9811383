#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/WindowSize.h"
#include "engine/render/Image.h"
#include "server/http/Request.h"
#include "tests/support/engine/Stepper.h"

namespace server {
class World;
}

namespace dugout {
class Application;
class DesktopShell;
class Host;
class Window;
}  // namespace dugout

namespace dugout::drive {

// The real game with its desktop shell and local server, offscreen on a stepped clock. Every transfer that a frame
// starts is over before the next frame, so a run does not depend on the machine's speed.
class Session : public Stepper {
public:
    struct Options {
        std::string dataFolder;
        std::string serverUrl;
        uint32_t seed = 1;
        WindowSize size;
        bool smallDevice = false;
        bool debug = false;
        int64_t startMs = kDefaultStartMs;
        // Where `look` puts its pictures; empty for none.
        std::string shotFolder;
    };

    // Answers in place of the server; `proceed` gives the real answer.
    using Fault = std::function<server::Response(const std::function<server::Response()>& proceed)>;

    // Launches the game. Throws std::runtime_error when the data folder is unusable.
    explicit Session(Options options);
    ~Session() override;

    const Options& options() const { return options_; }
    Application& application() { return *application_; }
    DesktopShell& shell();

    void frame() override;
    // Runs until no transfer, message or change of view is pending. False when that does not come.
    bool settle();
    // Throws Failure when anything was reported since the last check.
    void checkDiagnostics();
    // From now on a report with this in it is no failure, for a journey that damages something on purpose.
    void tolerate(std::string part) { tolerated_.push_back(std::move(part)); }

    // Opens the GL context, if that has not happened yet.
    void openWindow();
    // Draws the present state without moving time on, into a file or for its pixels.
    void shot(const std::string& path);
    Image picture();

    // The following need the local server. Paths are below the API's root, and patterns may hold `*`.
    void transact(const std::function<void(server::World&)>& change);
    void failNext(const std::string& pattern, Fault fault);
    // The request of this number, counted from 1 since the launch, whatever its path.
    void failNumber(int number, Fault fault);
    // Requests that reached the server since the launch.
    int requestCount() const;
    std::vector<server::Request> requests(server::Method method, const std::string& pattern) const;
    void forgetRequests();

    // What left the game, as "url ...", "sms ..." and "notification ...".
    const std::vector<std::string>& outbox() const { return outbox_; }

private:
    server::Response intercept(const server::Request& request, const std::function<server::Response()>& proceed);
    bool isSettled() const;

    Options options_;
    std::vector<std::string> diagnostics_;
    std::vector<std::string> tolerated_;
    std::vector<std::string> outbox_;
    mutable std::mutex serverLock_;
    std::vector<server::Request> requests_;
    std::vector<std::pair<std::string, Fault>> faults_;
    int requestCount_ = 0;
    int faultNumber_ = 0;
    Fault numberedFault_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Host> host_;
    std::unique_ptr<Application> application_;
};

}  // namespace dugout::drive
