/*
 * Tracks each download by the URL it was asked for, from download() until finish() takes the entry
 * out and reports to the delegate. The HTTP client does the transfer, and update() collects what
 * it has finished. The delegate is therefore never called from inside download().
 */
#include "kiv/cache/FileDownloadController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Clock.h"
#include "engine/file/FileUtils.h"
#include "kiv/http/HttpClientFactory.h"
#include "kiv/util/KivUtils.h"

namespace dugout {
namespace {

constexpr int kConnectTimeoutMs = 5000;
constexpr int kReadTimeoutMs = 120000;

// "a.png" becomes "a.png?_ts_=1700" when the clock reads 1700, and "a.php?id=1" gets "&_ts_=1700"
// instead.
std::string withTimestamp(const std::string& url) {
    return fmt::format("{}{}_ts_={}", url, url.find('?') == std::string::npos ? '?' : '&', Clock::nowMs());
}

}  // namespace

FileDownloadController* FileDownloadController::controller(FileDownloadDelegate* delegate) {
    return make<FileDownloadController>(delegate);
}

// Defined here because unique_ptr needs the complete HttpClient, which the header only declares.
FileDownloadController::FileDownloadController() = default;

FileDownloadController::~FileDownloadController() {
    if (client_) client_->stop();
}

bool FileDownloadController::init(FileDownloadDelegate* delegate) {
    delegate_ = delegate;
    client_ = HttpClientFactory::newStartedInstance(kConnectTimeoutMs, kReadTimeoutMs);
    return true;
}

void FileDownloadController::download(const std::string& url, const std::string& path, int expectedSize) {
    if (!client_ || pending_.contains(url)) return;
    // Entered before the path is checked: a refused path stays behind with a null request, which
    // finish(nullptr) finds and reports on a later update.
    Download& added = pending_[url] = {path, expectedSize, nullptr};
    if (!path.empty() && !KivUtils::isSafeRelativePath(path)) return;
    added.request = std::make_shared<HttpRequest>(HttpMethod::GET, appendTs_ ? withTimestamp(url) : url);
    client_->send(added.request);
}

bool FileDownloadController::writeFile(const std::string& path, std::string_view bytes) {
    return KivUtils::isSafeRelativePath(path) && FileUtils::write(FileUtils::writablePath() + path, bytes);
}

void FileDownloadController::onEnter() {
    Node::onEnter();
    if (client_) scheduleUpdate();
}

void FileDownloadController::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void FileDownloadController::update(float) {
    // One refusal a frame, so that a delegate that asks again at once cannot hang the game.
    finish(nullptr);
    while (const HttpRequestPtr request = client_->getFinishedRequest()) finish(request);
}

void FileDownloadController::finish(const HttpRequestPtr& request) {
    const auto found =
        std::ranges::find_if(pending_, [&](const auto& entry) { return entry.second.request == request; });
    if (found == pending_.end()) return;
    const std::string url = found->first;
    // Taken out before the delegate hears of it, so that it may ask for the same URL again at
    // once.
    const Download finished = pending_.extract(found).mapped();

    const int status = request ? request->response->statusCode : HttpResponse::kNoResponse;
    // The order matters: a null request stops at the status, and the file is written only once the
    // size is right.
    const bool complete =
        status == HttpResponse::kOk &&
        (finished.expectedSize == kAnySize || std::ssize(request->response->body) == finished.expectedSize) &&
        (finished.path.empty() || writeFile(finished.path, request->response->body));
    if (!delegate_) return;
    if (complete) {
        delegate_->fileDownloadComplete(url, finished.path);
    } else {
        delegate_->fileDownloadError(url, finished.path, status);
    }
}

}  // namespace dugout
