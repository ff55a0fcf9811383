#pragma once

#include <array>
#include <memory>

#include "kiv/cache/FileDownloadController.h"
#include "kiv/controller/KivController.h"

namespace dugout {

struct GameResult;

// The developers' panel over the broadcast: replays the game, pauses, resumes and stops it, shows its replay text,
// and fetches the broadcast's scripts anew so that a change to them can be tried at once.
class LiveDebugController : public KivController, public FileDownloadDelegate {
public:
    static constexpr int kDebugLayerTag = 20097;
    static constexpr std::array<const char*, 2> kScriptFiles{"script/live.lua", "script/ment.lua"};

    bool init(NodeContext* ctx) override;

    void fileDownloadComplete(const std::string& url, const std::string& path) override;
    void fileDownloadError(const std::string& url, const std::string& path, int statusCode) override;

private:
    void onReplayBtnClick();
    void onDebugBtnClick();
    void onClassicBtnClick();
    void onRefreshBtnClick();
    void downloadNext();
    // Both scripts take the place of the old ones, or neither does.
    bool install();
    void discardDownloads();

    std::shared_ptr<GameResult> gameResult_;
    FileDownloadController* downloader_ = nullptr;
    int downloaded_ = 0;
};

}  // namespace dugout
