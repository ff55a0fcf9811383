#pragma once

#include <set>
#include <string>

#include "kiv/msg/MsgManager.h"
#include "kiv/popup/Popup.h"

namespace dugout {

// Asks before the first download. The game cannot go on without it, so declining quits.
class ResDownloadConfirm : public Popup {
public:
    static ResDownloadConfirm* create(CallFunc onConfirm) { return make<ResDownloadConfirm>(std::move(onConfirm)); }
    bool init(CallFunc onConfirm);

private:
    void onOkClick();

    CallFunc onConfirm_;
};

// Downloads what has changed in the middle of a session, and has changed scripts loaded again.
class ResUpdatePopup : public Popup, public MsgListenerProtocol {
public:
    // Null while another one is open.
    static ResUpdatePopup* create() { return make<ResUpdatePopup>(); }
    bool init();

    void onExit() override;

private:
    void onProgress(const Msg& msg);
    void onFinished(const Msg& msg);

    bool restartNeeded_ = false;
    std::set<std::string> scripts_;
};

// A layout that is in use has been replaced. The only way on is to quit.
class RestartInfoPopup : public Popup {
public:
    static RestartInfoPopup* create() { return make<RestartInfoPopup>(); }
    bool init();

    void onBackBtnClick(Node* sender) override;
};

}  // namespace dugout
