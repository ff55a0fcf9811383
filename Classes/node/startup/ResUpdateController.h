#pragma once

#include "kiv/cache/FileDownloadController.h"
#include "kiv/msg/MsgManager.h"

namespace dugout {

class JSONNode;

// Asks the server which resources have changed and downloads them one by one. It publishes kResUpdateProgress before
// each file and kResUpdateFinished at the end.
class ResUpdateController : public FileDownloadController, public FileDownloadDelegate, public MsgListenerProtocol {
public:
    static ResUpdateController* controller() { return make<ResUpdateController>(); }
    bool init();

    void onExit() override;

private:
    void requestUpdateResources();
    void processList(const JSONNode& data);
    void requestInWaitList();
    void showDownloadConfirm();
    void onResDownloadConfirm();
    void fileDownloadComplete(const std::string& url, const std::string& path) override;
    void fileDownloadError(const std::string& url, const std::string& path, int statusCode) override;
    void onMsg(const Msg& msg);

    bool listSynced_ = false;
    int ordinal_ = 0;
    int total_ = 0;
    int errorCount_ = 0;  // Failed downloads in a row.
};

}  // namespace dugout
