#pragma once

#include <memory>

#include "api/ApiCallback.h"
#include "kiv/popup/Popup.h"

namespace dugout {

struct InstructResult;
struct TrainingOption;

// What a collected training gave, page by page: the training, a great success when there was one, and the gain.
class TrainingResultPopup : public Popup, public ApiCallbackProtocol {
public:
    static TrainingResultPopup* create(std::shared_ptr<InstructResult> result, std::shared_ptr<TrainingOption> option) {
        return make<TrainingResultPopup>(std::move(result), std::move(option));
    }
    bool init(std::shared_ptr<InstructResult> result, std::shared_ptr<TrainingOption> option);

    bool isShown() const { return shown_; }
    void onBackBtnClick(Node* sender) override;

private:
    NodeContext commonContext() const;
    void proceed();
    void showFinalPage();
    void onOkBtnClick();
    void processInstructInfo(const JSONNode& data);

    std::shared_ptr<InstructResult> result_;
    std::shared_ptr<TrainingOption> option_;
    bool shown_ = false;
    bool continueTraining_ = false;
};

}  // namespace dugout
