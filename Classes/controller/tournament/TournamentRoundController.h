#pragma once

#include <memory>
#include <string>

#include "controller/tournament/TournamentController.h"
#include "engine/scene/Node.h"

namespace dugout {

struct TmRoundInfo;
struct TmSlot;

// One place of the bracket, with its team or empty.
class TmSlotNode : public Node {
public:
    static TmSlotNode* create(const TmSlot* slot, bool isMine, bool eliminated) {
        return make<TmSlotNode>(slot, isMine, eliminated);
    }
    bool init(const TmSlot* slot, bool isMine, bool eliminated);

    virtual const TmSlot* getSlot() const { return slot_; }
    virtual void setSlot(const TmSlot* slot) { slot_ = slot; }

private:
    const TmSlot* slot_ = nullptr;
};

// A page of one half of the bracket: three rounds, with the way to the earlier rounds and to the final.
class TournamentRoundController : public TournamentController {
public:
    bool init(NodeContext* ctx) override;
    void onViewChanged() override;

    // The request of the left or right button; empty where the button leads nowhere.
    static std::string leftKey(const TmRoundInfo& info);
    static std::string rightKey(const TmRoundInfo& info);

protected:
    void requestTeamInfo(int teamId);
    void processResult(const JSONNode& reply);
    void processRound(const JSONNode& reply) { changeView(reply); }

    std::shared_ptr<TmRoundInfo> info_;

private:
    void requestRound(const std::string& key);
    void processTeamInfo(const JSONNode& reply);
    void processRoster(const JSONNode& reply);
    void onSlotTouch(Node* sender);
    void drawPage();
    void drawLine(int tag, int roundNo, int lineNo);
};

}  // namespace dugout
