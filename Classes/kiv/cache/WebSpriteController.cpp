/*
 * Shows pictures from the web on sprites. A kLoadWebSprite message brings a sprite to onMsg(),
 * which tries the cached file first and otherwise puts the sprite in waiting_ and starts a
 * download. The outcome comes back through fileDownloadComplete() or fileDownloadError(), which
 * serve every sprite waiting for that URL.
 */
#include "kiv/cache/WebSpriteController.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/base/Clock.h"
#include "engine/file/FileUtils.h"
#include "engine/render/Image.h"
#include "kiv/cache/CacheManager.h"

namespace dugout {
namespace {

constexpr int64_t kCacheSeconds = 86400;
constexpr float kFlushSeconds = 1;

std::string makeTempName(const std::string& url) {
    static int counter = 0;
    const size_t slash = url.rfind('/');
    // The empty name makes download() store nothing, so showFile() fails and the sprite's delegate
    // is told.
    if (slash == std::string::npos) return {};
    const std::string file = url.substr(slash + 1);
    const size_t dot = std::min(file.rfind('.'), file.size());
    // "x/a.png" at second 1700 gives "webSpriteTemp/a_1700_1.png"; the counter keeps names apart
    // within a second.
    return fmt::format("webSpriteTemp/{}_{}_{}{}", file.substr(0, dot), Clock::nowMs() / 1000, ++counter,
                       file.substr(dot));
}

bool showFile(WebSprite& sprite, const std::string& path) {
    // What a server sent need not be a picture: such a file is dropped, as a failed download is.
    const std::string fullPath = FileUtils::writablePath() + path;
    if (path.empty() || !FileUtils::exists(fullPath)) return false;
    if (!Image::readSize(fullPath)) {
        std::error_code ignored;
        std::filesystem::remove(fullPath, ignored);
        return false;
    }
    if (!sprite.setFilepath(path)) return false;
    if (auto* delegate = sprite.getDelegate()) delegate->onWebSpriteLoaded(&sprite);
    return true;
}

void tellFailed(WebSprite& sprite) {
    if (auto* delegate = sprite.getDelegate()) delegate->onWebSpriteFailed(&sprite);
}

}  // namespace

void WebSpriteController::onEnter() {
    FileDownloadController::onEnter();
    MsgManager::getInstance()->subscribe(MsgId::kLoadWebSprite, this, &WebSpriteController::onMsg);
}

void WebSpriteController::onExit() {
    MsgManager::getInstance()->unsubscribeAll(this);
    // Saves what is still unwritten, as update() does not run again until the node re-enters.
    CacheManager::sharedManager()->flush();
    FileDownloadController::onExit();
}

void WebSpriteController::update(float dt) {
    FileDownloadController::update(dt);
    sinceFlush_ += dt;
    if (sinceFlush_ <= kFlushSeconds) return;
    sinceFlush_ = 0;
    CacheManager::sharedManager()->flush();
}

void WebSpriteController::onMsg(const Msg& msg) {
    auto* sprite = static_cast<WebSprite*>(msg.data);
    // get() returns an empty path for an unknown URL, and showFile() turns that down as it does a
    // file that has vanished.
    if (!sprite || showFile(*sprite, CacheManager::sharedManager()->get(sprite->getUrl()))) return;
    waiting_.emplace_back(sprite);
    // For a URL already on its way this does nothing, and the running download serves this sprite
    // too.
    download(sprite->getUrl(), makeTempName(sprite->getUrl()));
}

void WebSpriteController::fileDownloadComplete(const std::string& url, const std::string& path) {
    for (WebSprite* sprite : takeWaiting(url)) {
        if (showFile(*sprite, path)) {
            // Cached only once it has proved to be a picture; at second 1000 the expiry is 87400.
            CacheManager::sharedManager()->put(url, path, Clock::nowMs() / 1000 + kCacheSeconds);
        } else {
            tellFailed(*sprite);
        }
    }
}

void WebSpriteController::fileDownloadError(const std::string& url, const std::string&, int) {
    for (WebSprite* sprite : takeWaiting(url)) tellFailed(*sprite);
}

std::vector<Ref<WebSprite>> WebSpriteController::takeWaiting(const std::string& url) {
    std::vector<Ref<WebSprite>> taken;
    // Empties waiting_ and puts back the sprites of other URLs, so a delegate may ask again
    // without disturbing the loop in the caller.
    for (Ref<WebSprite>& sprite : std::exchange(waiting_, {})) {
        (sprite->getUrl() == url ? taken : waiting_).push_back(std::move(sprite));
    }
    return taken;
}

}  // namespace dugout
