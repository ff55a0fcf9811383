/*
 * Declares a scene node that shares ownership of three records and can also stand as the receiver
 * of an API call. The create function moves the records through make, and the public getters hand
 * out plain copies of what the node has stored about finishing.
 */
#pragma once

#include <memory>

#include "api/ApiCallback.h"
#include "engine/scene/Node.h"

namespace dugout {

class NodeContext;
struct InstructInfo;
struct InstructSlot;
struct TrainingOption;

// One training place on the slots screen: empty, closed, or with a player training in it.
class TrainingSlot : public Node, public ApiCallbackProtocol {
public:
    static TrainingSlot* create(std::shared_ptr<InstructInfo> info, std::shared_ptr<InstructSlot> slot,
                                std::shared_ptr<TrainingOption> option) {
        return make<TrainingSlot>(std::move(info), std::move(slot), std::move(option));
    }
    bool init(std::shared_ptr<InstructInfo> info, std::shared_ptr<InstructSlot> slot,
              std::shared_ptr<TrainingOption> option);

    // These three getters compute nothing: they return the values as last stored, so an answer is
    // only as recent as that. Before anything is stored they give false, false and 0.
    bool isFinishable() const { return finishable_; }
    bool isFinished() const { return finished_; }
    int getFinishPrice() const { return finishPrice_; }

    bool processError(const std::string& resultCode, const JSONNode& errorParams) override;

private:
    void build();
    void buildRunning(NodeContext& ctx);
    // Builds the slot again for the time as it is now.
    void refresh();
    void updatePrice();
    void onSelectBtnClick();
    void onExtendBtnClick();
    void onFinishBtnClick();
    void sendFinish(bool useCash, bool useAp);
    void processFinish(const JSONNode& data);
    void processExtend(const JSONNode& data);

    std::shared_ptr<InstructInfo> info_;
    std::shared_ptr<InstructSlot> slot_;
    std::shared_ptr<TrainingOption> option_;
    bool finishable_ = false;
    bool finished_ = false;
    int finishPrice_ = 0;
};

}  // namespace dugout
