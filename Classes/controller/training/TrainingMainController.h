/*
 * Declares the training screen's controller: the static changeView overloads are the way in, and
 * init then stores the shared info and option that onViewChanged reads.
 */
#pragma once

#include "controller/ScreenController.h"
#include "model/training/TrainingOption.h"

namespace dugout {

struct InstructInfo;

// The team's training slots.
class TrainingMainController : public ScreenController {
public:
    // From the reply of `getInstructInfo`.
    static void changeView(const JSONNode& json, bool async = true,
                           const std::shared_ptr<TrainingOption>& option = std::make_shared<TrainingOption>());
    static void changeView(const std::shared_ptr<InstructInfo>& info, bool async,
                           const std::shared_ptr<TrainingOption>& option);

    bool init(NodeContext* ctx) override;
    void onViewChanged() override;

private:
    void onBackBtnClick();
    void processTeamInfo(const JSONNode& data);

    // Not null once init has succeeded; init returns false without it.
    std::shared_ptr<InstructInfo> info_;
    std::shared_ptr<TrainingOption> option_;
};

}  // namespace dugout
