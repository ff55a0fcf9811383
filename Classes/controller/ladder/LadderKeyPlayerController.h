#pragma once

#include <cstdint>
#include <memory>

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

    // Also starts the countdown.
    void setContext(NodeContext* ctx, const std::string& teamName, const std::string& badgeCode, int timeoutSeconds);
    // Numbers count from 1. The player must outlive the slot.
    Node* makeSlot(int number, Player& player, const Tactic& tactic);

    // Sends the choice. It is called once, and again for each retry; an answer that leads nowhere leaves the screen.
    virtual void request();
    // 0 when time ran out.
    int getChosenTactic() const { return chosenTactic_; }

private:
    void onKeyPlayerClick(Node* sender);
    void submit(int tacticNo);
    void processTactic(const JSONNode& data);
    void giveUp();

    std::shared_ptr<LadderMatchInfo> info_;
    Poller* poller_ = nullptr;
    int64_t deadline_ = 0;
    int64_t shownSeconds_ = 0;
    bool requestSent_ = false;
    int chosenTactic_ = 0;
};

}  // namespace dugout
