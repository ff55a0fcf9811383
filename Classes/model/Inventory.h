#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dugout {

class JSONNode;

struct TeamItem {
    explicit TeamItem(const JSONNode& node);

    std::string itemAttrCode;
    std::string name;
    std::string descr;
    std::string imgPath;
    std::string category;
    int cnt;
};

// A team's items, of which one per category can be in use.
class Inventory {
public:
    using Items = std::vector<std::shared_ptr<TeamItem>>;

    explicit Inventory(const JSONNode& node);

    // The items not in use.
    const Items& getItems() const { return items_; }
    std::shared_ptr<TeamItem> getUseItem(const std::string& category) const;
    // The codes of the items in use, in category order.
    std::vector<std::string> getUseItems() const;

    // An item that comes out of use goes to the front of the others.
    void useItem(const std::shared_ptr<TeamItem>& item);
    void resetItem(const std::shared_ptr<TeamItem>& item);
    bool isModified() const { return items_ != savedItems_; }

private:
    std::map<std::string, std::shared_ptr<TeamItem>> useItems_;
    Items items_;
    Items savedItems_;
};

}  // namespace dugout
