#pragma once

#include "api/ApiCallback.h"
#include "kiv/popup/Popup.h"
#include "model/Deck.h"
#include "model/PlayerTypes.h"

namespace dugout {

// Chooses the main roster's deck among those that its first team makes, best first.
class DeckPopup : public Popup, public ApiCallbackProtocol {
public:
    // `category` is the roster's page to return to.
    static DeckPopup* create(PlayerCategory category) { return make<DeckPopup>(category); }
    bool init(PlayerCategory category);

    void process(const JSONNode& data) override;

private:
    void onSlotClick(Node* sender);
    void updateInfo(const Deck& deck);
    void onOkClick();

    PlayerCategory category_ = PlayerCategory::FIELDER;
    Deck current_;
    Deck selected_;
    int overallWithoutDeck_ = 0;
};

}  // namespace dugout
