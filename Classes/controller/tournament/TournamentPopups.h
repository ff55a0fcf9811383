#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "api/ApiCallback.h"
#include "kiv/popup/Popup.h"

namespace dugout {

class Poller;
struct Tournament;

// The reward table: the text holds a rank and its reward on every other line.
class TournamentRewardInfoPopup : public Popup {
public:
    static TournamentRewardInfoPopup* create(const std::shared_ptr<Tournament>& tournament,
                                             const std::string& rewardDescr);
    // Rank and reward; an unpaired last line is dropped.
    static std::vector<std::pair<std::string, std::string>> getRewardLines(const std::string& rewardDescr);

    bool init(const std::shared_ptr<Tournament>& tournament, const std::string& rewardDescr);

private:
    std::shared_ptr<Tournament> tournament_;
    std::string rewardDescr_;
};

class TournamentRuleInfoPopup : public Popup {
public:
    static TournamentRuleInfoPopup* create(const std::string& ruleDescr);

    bool init(const std::string& ruleDescr);
};

// While the server gives the application its place: asks again after each delay until it succeeds or fails.
class TournamentApplyPopup : public Popup, public ApiCallbackProtocol {
public:
    static TournamentApplyPopup* create(int delay);

    bool init(int delay);
    void processApply(const JSONNode& reply);
    bool processError(const std::string& resultCode, const JSONNode& errorParams) override;

private:
    void request();

    int delay_ = 0;
    Poller* poller_ = nullptr;
};

}  // namespace dugout
