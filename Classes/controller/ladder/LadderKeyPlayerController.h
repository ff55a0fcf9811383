#pragma once

#include <cstdint>
#include <memory>

#include "api/ApiCallback.h"
#include "controller/ScreenController.h"

namespace dugout {

class Poller;
struct LadderMatchInfo;
struct Player;
struct Tactic;

// The timed choice of a key player, in a view made of the component `keyPlayerChoice`. Another mode overrides
// `request`; when its record is no LadderMatchInfo, also `init` (to call `setContext`) and `onViewChanged` (to call
// `makeSlot`).
class LadderKeyPlayerController : public ScreenController {
public:
    bool init(NodeContext* ctx) override;
    void onViewChanged() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

protected:
    // The grid that takes the slots.
    static constexpr int kListTag = 20302;

    // Also sets the countdown going, from the first frame on screen.
    void setContext(NodeContext* ctx, const std::string& teamName, const std::string& badgeCode, int timeoutSeconds);
    // Numbers count from 1. The player must outlive the slot.
    Node* makeSlot(int number, Player& player, const Tactic& tactic);

    // Sends the choice. It is called once, and again for each retry; an answer that leads nowhere leaves the screen.
    virtual void request();
    // The callback that `request` sends with: `onSuccess`, and the server's refusal remembered, so that the retry of
    // its popup leaves the screen instead of asking again for what the server has refused.
    ApiCallback choiceCallback(ApiCallback::Success onSuccess);
    // 0 when time ran out.
    int getChosenTactic() const { return chosenTactic_; }

private:
    void onKeyPlayerClick(Node* sender);
    void submit(int tacticNo);
    void ask();
    void processTactic(const JSONNode& data);
    void giveUp();

    std::shared_ptr<LadderMatchInfo> info_;
    Poller* poller_ = nullptr;
    // 0 until the choice is first on screen.
    int64_t deadline_ = 0;
    int64_t shownSeconds_ = 0;
    bool requestSent_ = false;
    bool refused_ = false;
    int chosenTactic_ = 0;
};

}  // namespace dugout
