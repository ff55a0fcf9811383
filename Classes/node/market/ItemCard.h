#pragma once

#include "engine/file/JSONNode.h"
#include "engine/scene/Node.h"
#include "model/Item.h"

namespace dugout {

class NodeContext;

// One ware of the shop, which sells itself when it is touched.
class ItemCard : public Node {
public:
    static ItemCard* create(const Item& item, int priority) { return construct<ItemCard>(item, priority); }
    ItemCard(const Item& item, int priority);

    const Item& getItem() const { return item_; }

private:
    int64_t bonusRemainingMs() const;
    void refresh();
    void setContext(NodeContext& ctx) const;
    void showBonusTime(int64_t remainingMs);
    void onClick();
    void onBuyConfirm();

    Item item_;
    int priority_;
};

}  // namespace dugout
