#pragma once

#include <memory>

#include "api/ApiCallback.h"
#include "kiv/popup/Popup.h"

namespace dugout {

struct InstructorPrice;
struct TeamPlayer;

// Offers an upgrade for a ticket when one is owned, else for cash, and sends it. It stays open until the reply's
// receiver closes it.
class UpgradeByInstructorPopup : public Popup {
public:
    template <class Receiver, class OnSuccess, class OnError>
    static UpgradeByInstructorPopup* create(int playerId, std::shared_ptr<InstructorPrice> price, Receiver* receiver,
                                            OnSuccess onSuccess, OnError onError) {
        return make<UpgradeByInstructorPopup>(playerId, std::move(price), ApiCallback(receiver, onSuccess, onError));
    }
    bool init(int playerId, std::shared_ptr<InstructorPrice> price, ApiCallback reply);

private:
    void showFreePage();
    void showCashPage();
    void upgrade(bool useTicket);

    int playerId_ = 0;
    std::shared_ptr<InstructorPrice> price_;
    ApiCallback reply_;
};

// How an upgrade went: a moment of suspense, then the success or the failure.
class UpgradeByInstructorResultPopup : public Popup {
public:
    static UpgradeByInstructorResultPopup* create(bool success, std::shared_ptr<TeamPlayer> oldPlayer,
                                                  std::shared_ptr<TeamPlayer> newPlayer) {
        return make<UpgradeByInstructorResultPopup>(success, std::move(oldPlayer), std::move(newPlayer));
    }
    bool init(bool success, std::shared_ptr<TeamPlayer> oldPlayer, std::shared_ptr<TeamPlayer> newPlayer);

    void onBackBtnClick(Node* sender) override;

private:
    void showOutcome();
    void onOkBtnClick();

    bool success_ = false;
    std::shared_ptr<TeamPlayer> oldPlayer_;
    std::shared_ptr<TeamPlayer> newPlayer_;
};

}  // namespace dugout
