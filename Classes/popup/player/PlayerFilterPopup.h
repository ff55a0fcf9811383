#pragma once

#include <memory>
#include <set>
#include <vector>

#include "kiv/popup/Popup.h"

namespace dugout {

class ExtToggleButton;
struct PlayerFilter;

// Edits a filter. Only OK changes it, and then calls `onChanged`.
class PlayerFilterPopup : public Popup {
public:
    static PlayerFilterPopup* create(std::shared_ptr<PlayerFilter> filter, CallFunc onChanged) {
        return make<PlayerFilterPopup>(std::move(filter), std::move(onChanged));
    }
    bool init(std::shared_ptr<PlayerFilter> filter, CallFunc onChanged);

private:
    // One of the filter's sets: a toggle for each value, and one for all of them.
    struct Group {
        ExtToggleButton* all = nullptr;
        std::vector<ExtToggleButton*> values;
    };

    template <class Value>
    Group initFilter(int containerTag, const std::set<Value>& chosen, const std::set<Value>& known);
    static void onFilterClick(const Group& group, Node* sender);
    void onOverallFilterClick(Node* sender) { onFilterClick(overalls_, sender); }
    void onTeamFilterClick(Node* sender) { onFilterClick(teams_, sender); }
    void onYearFilterClick(Node* sender) { onFilterClick(years_, sender); }
    void onTypeFilterClick(Node* sender) { onFilterClick(types_, sender); }
    void onOkBtnClick();

    std::shared_ptr<PlayerFilter> filter_;
    CallFunc onChanged_;
    Group overalls_, teams_, years_, types_;
};

}  // namespace dugout
