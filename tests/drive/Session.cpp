/*
 * Launches the game inside the test's process and runs it frame by frame, keeping its network
 * traffic in step with the clock. A frame first waits for the transfers begun earlier, then lets
 * the client, the shell and the stepper move on. Requests to the local server pass through an
 * interceptor, which records them and may put a prepared fault in place of the answer. The records
 * and faults are shared with the test's side under one lock, and the methods that read the records
 * wait for open transfers first.
 */
#include "tests/drive/Session.h"

#include <set>

#include <fmt/format.h>
#include <fnmatch.h>

#include "GameApplication.h"
#include "app/Host.h"
#include "engine/base/Diagnostics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "kiv/http/IOSHttpClient.h"
#include "kiv/msg/MsgManager.h"
#include "server/LocalServer.h"
#include "tests/drive/Command.h"
#include "tests/drive/Screen.h"
#include "util/Activity.h"

namespace dugout::drive {
namespace {

constexpr std::chrono::seconds kTransferLimit{120};
constexpr float kSettleLimit = 30;
// A chain of steps may rest for a frame between two of them.
constexpr int kQuietFrames = 3;

bool matches(const std::string& pattern, std::string path) {
    if (path.starts_with(server::kApiRoot)) path.erase(0, server::kApiRoot.size());
    return fnmatch(pattern.c_str(), path.c_str(), 0) == 0;
}

void awaitTransfers() {
    if (!IOSHttpClient::waitForTransfers(kTransferLimit)) throw Failure("a transfer does not end");
}

}  // namespace

// The listener, the host, the outlets and the frame size are set before the application launches,
// so that the launch itself already runs with them. The callbacks hold `this`, so the session must
// stay where it was built.
Session::Session(Options options) : Stepper(options.startMs), options_(std::move(options)) {
    Diagnostics::setListener([this](const std::string& message) { diagnostics_.push_back(message); });
    Host::Options host;
    host.dataFolder = options_.dataFolder;
    host.serverUrl = options_.serverUrl;
    host.seed = options_.seed;
    host.clock = [this] { return nowMs(); };
    host.debug = options_.debug;
    host.smallDevice = options_.smallDevice;
    host_ = std::make_unique<Host>(host);
    // The interceptor is what fills the request records; without a local server they stay empty
    // and the count stays 0.
    if (server::LocalServer* local = host_->localServer())
        local->setInterceptor(std::bind_front(&Session::intercept, this));

    DesktopShell::Outlets& outlets = shell().outlets();
    outlets.openUrl = [this](const std::string& url) { outbox_.push_back("url " + url); };
    outlets.sendSms = [this](const std::string& text) { outbox_.push_back("sms " + text); };
    outlets.notify = [this](const std::string& title, const std::string& message) {
        outbox_.push_back(fmt::format("notification {} {}", title, message));
    };

    Director::sharedDirector()->viewport().setFrameSize(
        {static_cast<float>(options_.size.width), static_cast<float>(options_.size.height)});
    application_ = std::make_unique<GameApplication>();
    application_->applicationDidFinishLaunching();
    Session::frame();
}

// This waits without awaitTransfers(), since a Failure thrown from a destructor would end the
// process. The listener goes last, as it writes into a member, so reports made during the shutdown
// still have somewhere to go.
Session::~Session() {
    IOSHttpClient::waitForTransfers(kTransferLimit);
    IOSHttpClient::endFrames();
    Director::sharedDirector()->shutDown();
    Diagnostics::setListener({});
}

DesktopShell& Session::shell() {
    return host_->shell();
}

// Waiting comes first, so that replies to what the previous frame sent are complete before the
// client begins this one.
void Session::frame() {
    awaitTransfers();
    IOSHttpClient::beginFrame();
    shell().update();
    Stepper::frame();
}

bool Session::isSettled() const {
    const Director* director = Director::sharedDirector();
    // In these states the game pumps nothing, or waits for the player however long that takes.
    if (!director->isAnimating() || director->isPaused() || director->hasEnded() || host_->shell().topDialog())
        return true;
    return !isScreenChanging() && !Screen::isBusy() && !MsgManager::getInstance()->hasDelayMsgs() &&
           IOSHttpClient::unfinishedTransfers() == 0 && !IOSHttpClient::holdsReplies();
}

// One unsettled frame starts the count again: settled, settled, busy, then three settled frames
// counts 1, 2, 0, 1, 2, 3 and ends there.
bool Session::settle() {
    int quiet = 0;
    return runUntil([&] { return (quiet = isSettled() ? quiet + 1 : 0) >= kQuietFrames; }, kSettleLimit);
}

// The set folds repeated reports into one. The list is emptied before the throw, so a report fails
// one check and not the next as well.
void Session::checkDiagnostics() {
    std::set<std::string> reports(diagnostics_.begin(), diagnostics_.end());
    diagnostics_.clear();
    for (const std::string& part : tolerated_) {
        std::erase_if(reports, [&](const std::string& report) { return report.find(part) != std::string::npos; });
    }
    if (!reports.empty()) throw Failure(fmt::format("diagnostic: {}", fmt::join(reports, "; ")));
}

void Session::openWindow() {
    if (window_) return;
    window_ = std::make_unique<Window>("Dugout", options_.size.width, options_.size.height, Window::Kind::Offscreen);
}

void Session::shot(const std::string& path) {
    if (!picture().savePng(path)) throw Failure("cannot write " + path);
}

Image Session::picture() {
    openWindow();
    Renderer& renderer = Renderer::get();
    // The former setting is put back afterwards, so a picture does not switch drawing on for the
    // frames that follow.
    const bool wasDrawing = renderer.isDrawing();
    renderer.setDrawing(true);
    Director::sharedDirector()->drawScene();
    Image pixels = renderer.readPixels();
    renderer.setDrawing(wasDrawing);
    return pixels;
}

void Session::transact(const std::function<void(server::World&)>& change) {
    if (!host_->localServer()) throw Failure("this needs the local server");
    awaitTransfers();
    host_->localServer()->transact(change);
}

// Transfers already under way finish first and so cannot use up the fault. Each entry serves one
// request; two entries with the same pattern serve two requests, in the order they were added.
void Session::failNext(const std::string& pattern, Fault fault) {
    if (!host_->localServer()) throw Failure("this needs the local server");
    awaitTransfers();
    const std::lock_guard lock(serverLock_);
    faults_.emplace_back(pattern, std::move(fault));
}

// There is one such slot, so a second call replaces the first. A number that the count has already
// passed never comes up.
void Session::failNumber(int number, Fault fault) {
    if (!host_->localServer()) throw Failure("this needs the local server");
    const std::lock_guard lock(serverLock_);
    faultNumber_ = number;
    numberedFault_ = std::move(fault);
}

int Session::requestCount() const {
    awaitTransfers();
    const std::lock_guard lock(serverLock_);
    return requestCount_;
}

std::vector<server::Request> Session::requests(server::Method method, const std::string& pattern) const {
    awaitTransfers();
    const std::lock_guard lock(serverLock_);
    std::vector<server::Request> found;
    for (const server::Request& request : requests_) {
        if (request.method == method && matches(pattern, request.path)) found.push_back(request);
    }
    return found;
}

// The count is left alone, so numbering goes on: after five requests and a call to this, the next
// one is still number 6.
void Session::forgetRequests() {
    awaitTransfers();
    const std::lock_guard lock(serverLock_);
    requests_.clear();
}

// The lock is held while the fault or the server answers. A fault must therefore not call methods
// such as failNext() or requestCount(), which take the same non-recursive mutex.
server::Response Session::intercept(const server::Request& request, const std::function<server::Response()>& proceed) {
    const std::lock_guard lock(serverLock_);
    requests_.push_back(request);
    // Counting starts at 1, so the initial faultNumber_ of 0 matches no request. A numbered fault
    // goes before the patterns, and a pattern that would also have matched stays in the queue.
    if (++requestCount_ == faultNumber_) return numberedFault_(proceed);
    for (auto entry = faults_.begin(); entry != faults_.end(); ++entry) {
        if (!matches(entry->first, request.path)) continue;
        // The fault is moved out first because erasing destroys the entry, and it is erased before
        // it runs so that it answers only once.
        const Fault fault = std::move(entry->second);
        faults_.erase(entry);
        return fault(proceed);
    }
    server::Response response = proceed();
    // Whether a rule answered it, for the coverage of the server's routes.
    const bool unknown = response.status == 404 || response.body.find("\"UNKNOWN_REQUEST\"") != std::string::npos;
    Diagnostics::trace(unknown ? "unknown" : "route",
                       fmt::format("{} {}", request.method == server::GET ? "GET" : "POST", request.path));
    return response;
}

}  // namespace dugout::drive
