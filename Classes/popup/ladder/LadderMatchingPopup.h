#pragma once

#include <memory>

#include "api/ApiCallback.h"
#include "kiv/popup/Popup.h"

namespace dugout {

class Poller;
struct LadderMatchInfo;

// Both teams' names, badges and points.
void putMatchTeams(NodeContext& ctx, const LadderMatchInfo& info);

// While the server looks for an opponent: asks for the result every `checkDelay` seconds.
class LadderMatchingPopup : public Popup, public ApiCallbackProtocol {
public:
    static LadderMatchingPopup* create(int point, int checkDelay) {
        return make<LadderMatchingPopup>(point, checkDelay);
    }
    bool init(int point, int checkDelay);

    using ApiCallbackProtocol::process;
    void process(const JSONNode& reply) override;

private:
    void request();
    // An error that offers no retry ends the search.
    void giveUp();

    int point_ = 0;
    int checkDelay_ = 0;
    Poller* poller_ = nullptr;
};

// Both teams, face to face; then on to the starting pitchers.
class LadderMatchedPopup : public Popup {
public:
    static LadderMatchedPopup* create(std::shared_ptr<LadderMatchInfo> info) {
        return make<LadderMatchedPopup>(std::move(info));
    }
    bool init(std::shared_ptr<LadderMatchInfo> info);

private:
    void onFinished();

    std::shared_ptr<LadderMatchInfo> info_;
};

}  // namespace dugout
