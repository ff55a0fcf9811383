#pragma once

#include "api/ApiCallback.h"
#include "kiv/popup/Popup.h"
#include "model/main/TeamGift.h"
#include "util/ListUtils.h"

namespace dugout {

// The gifts that wait, to be received one by one or all at once.
class GiftBoxPopup : public Popup, public ApiCallbackProtocol {
public:
    static GiftBoxPopup* create(TeamGift::List gifts) { return make<GiftBoxPopup>(std::move(gifts)); }
    bool init(TeamGift::List gifts);

    void process(const JSONNode& data) override;

private:
    void updateList(ScrollPosition position);
    Node* makeSlot(const TeamGift& gift);
    void onRecvBtnClick(Node* sender);
    void onRecvAllBtnClick();

    TeamGift::List gifts_;
};

}  // namespace dugout
