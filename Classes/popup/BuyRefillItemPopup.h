#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "api/ApiCallback.h"
#include "kiv/popup/Popup.h"

namespace dugout {

struct Item;
struct Team;

// Offers the items that refill energy or tickets. One that the team already owns is used instead of bought.
class BuyRefillItemPopup : public Popup, public ApiCallbackProtocol {
public:
    using Items = std::vector<std::shared_ptr<Item>>;
    // By item code.
    using OwnedCounts = std::map<std::string, int>;

    // `team` becomes the current team.
    static BuyRefillItemPopup* create(const std::string& layout, const std::shared_ptr<Team>& team, Items items,
                                      OwnedCounts ownedCounts) {
        return make<BuyRefillItemPopup>(layout, team, std::move(items), std::move(ownedCounts));
    }
    bool init(const std::string& layout, const std::shared_ptr<Team>& team, Items items, OwnedCounts ownedCounts);

    void process(const JSONNode& data) override;
    bool processError(const std::string& resultCode, const JSONNode& errorParams) override;

private:
    Node* buildSlot(const Item& item);
    int ownedCount(const Item& item) const;
    void onBuyClick(const Item& item);

    Items items_;
    OwnedCounts ownedCounts_;
};

}  // namespace dugout
