#pragma once

#include "kiv/msg/MsgManager.h"
#include "kiv/popup/Popup.h"

namespace dugout {

class JSONNode;

// Invites the player to review the game, and thanks them once they are back from the store.
class ReviewConfirm : public Popup, public MsgListenerProtocol {
public:
    static ReviewConfirm* create() { return make<ReviewConfirm>(); }
    bool init();
    void onExit() override;

private:
    void show(const std::string& layout, MenuHandler onOk);
    void processReview(const JSONNode& data);
    void onSessionRefreshed(const Msg& msg);
};

}  // namespace dugout
