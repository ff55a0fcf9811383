#pragma once

#include <map>
#include <string>
#include <vector>

#include "kiv/cache/FileDownloadController.h"
#include "kiv/msg/MsgManager.h"
#include "kiv/ui/UIManager.h"

namespace dugout {

// Fetches a layout document from the layout server, then those of its atlases and files whose version changed, and
// loads the document. Asked by `MsgId::kFetchLayoutSet`; tells of each file by `MsgId::kFetchingFile` and of the end by
// `MsgId::kLayoutSetFetched`. One file is fetched at a time.
class UIManagerController : public FileDownloadController, public FileDownloadDelegate, public MsgListenerProtocol {
public:
    enum State { kIdle = 0, kDocument = 1, kAtlases = 2, kFiles = 3 };
    using Versions = std::map<std::string, std::string>;

    static UIManagerController* controller(const std::string& baseUrl, const std::string& suffix);
    bool init(const std::string& baseUrl, const std::string& suffix);

    int getState() const { return state_; }
    void onExit() override;

    void fileDownloadComplete(const std::string& url, const std::string& path) override;
    void fileDownloadError(const std::string& url, const std::string& path, int statusCode) override;

    // Two lines an item, its path and then its version; `path` is within the writable folder. Without a file there, the
    // package's of that name is read. A later line of a path wins, and an odd last line is passed over.
    static Versions readVersions(const std::string& path);
    static void writeVersions(const std::string& path, const std::vector<UIManager::FileInfo>& items);

private:
    void onFetchLayoutSet(const Msg& msg);
    void beginPhase(State phase);
    // Fetches the next item of the phase whose version changed; false when none is left.
    bool fetchNext();
    std::string atlasVersionFile() const;
    std::string fileVersionFile() const;

    std::string baseUrl_;
    std::string suffix_;
    int state_ = kIdle;
    std::string layoutName_;
    std::string layoutFile_;
    std::string urlStorage_;
    std::vector<UIManager::FileInfo> items_;
    Versions versions_;
    int index_ = -1;
};

}  // namespace dugout
