#pragma once

#include <memory>

#include "api/ApiCallback.h"
#include "kiv/popup/Popup.h"

namespace dugout {

class TeamRoster;
class TeamStrategyPanel;

// The strategy of the team that plays the tournament. OK saves what was changed; cancel leaves it as it was.
class TeamStrategyFeedPopup : public Popup, public ApiCallbackProtocol {
public:
    static TeamStrategyFeedPopup* create(std::shared_ptr<TeamRoster> roster) {
        return make<TeamStrategyFeedPopup>(std::move(roster));
    }
    bool init(std::shared_ptr<TeamRoster> roster);

    using ApiCallbackProtocol::process;
    void process(const JSONNode& reply) override;
    bool processError(const std::string& resultCode, const JSONNode& errorParams) override;

private:
    void onOk();
    void onCancel();

    std::shared_ptr<TeamRoster> roster_;
    TeamStrategyPanel* panel_ = nullptr;
};

}  // namespace dugout
