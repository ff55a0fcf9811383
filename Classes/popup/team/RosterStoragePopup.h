#pragma once

#include "api/ApiCallback.h"
#include "kiv/popup/Popup.h"
#include "model/PlayerTypes.h"
#include "model/team/RosterStorageSlot.h"

namespace dugout {

// Saves the main roster's line-up into a slot, loads one back, and opens further slots for cash.
class RosterStoragePopup : public Popup, public ApiCallbackProtocol {
public:
    // `category` is the roster's page to return to.
    static RosterStoragePopup* create(RosterStorageSlot::List slots, PlayerCategory category) {
        return make<RosterStoragePopup>(std::move(slots), category);
    }
    bool init(RosterStorageSlot::List slots, PlayerCategory category);

    bool processError(const std::string& resultCode, const JSONNode& errorParams) override;

private:
    const RosterStorageSlot* getSelected() const;
    void showSlots(RosterStorageSlot::List slots);
    void updateButtons();
    void onSlotClick(Node* sender);
    void confirmExtend(const RosterStorageSlot& slot);
    void processExtend(const JSONNode& data);
    void onSaveClick();
    void askMemo(const std::string& memo, bool isLimit);
    void onSaveConfirm(const std::string& memo);
    void onLoadClick();
    void processLoad(const JSONNode& data);

    RosterStorageSlot::List slots_;
    int selectedNo_ = 0;
    PlayerCategory category_ = PlayerCategory::FIELDER;
};

}  // namespace dugout
