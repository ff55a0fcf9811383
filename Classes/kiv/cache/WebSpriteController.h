#pragma once

#include "kiv/cache/FileDownloadController.h"
#include "kiv/msg/MsgManager.h"
#include "kiv/node/WebSprite.h"

namespace dugout {

// Gives the web sprites that enter after it their images: from the cache, where they stay for a day, or by download.
class WebSpriteController : public FileDownloadController, public FileDownloadDelegate, public MsgListenerProtocol {
public:
    static WebSpriteController* controller() { return make<WebSpriteController>(); }
    bool init() { return FileDownloadController::init(this); }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    void onMsg(const Msg& msg);
    void fileDownloadComplete(const std::string& url, const std::string& path) override;
    void fileDownloadError(const std::string& url, const std::string& path, int statusCode) override;
    std::vector<Ref<WebSprite>> takeWaiting(const std::string& url);

    std::vector<Ref<WebSprite>> waiting_;
    float sinceFlush_ = 0;
};

}  // namespace dugout
