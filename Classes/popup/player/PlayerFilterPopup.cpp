/*
 * Edits the four sets of a PlayerFilter through groups of toggles. init lays out the popup, then
 * gathers the toggles of each set into a Group and switches them to match the filter. Clicks
 * change toggles alone and keep the "all" toggle in step with its group. OK rebuilds the sets from
 * the toggles, hides the popup and then calls onChanged_.
 */
#include "popup/player/PlayerFilterPopup.h"

#include <algorithm>

#include "kiv/node/ToggleButton.h"
#include "model/player/PlayerFilter.h"

namespace dugout {
namespace {

constexpr int kOverallFilterTag = 20324;
constexpr int kTeamFilterTag = 20325;
constexpr int kYearFilterTag = 20326;
constexpr int kTypeFilterTag = 20327;
// Marks a group's "all" toggle. initFilter tests for it before reading a value, so a value toggle
// must not use this tag.
constexpr int kAllButtonTag = 999;

template <class Value>
Value valueOf(const ExtToggleButton* toggle) {
    // Strings come from the toggle's string data. Other kinds are cast from its tag, so the tag
    // must be the number or enum value itself.
    if constexpr (std::is_same_v<Value, std::string>) {
        return toggle->getStrData();
    } else {
        return static_cast<Value>(toggle->getTag());
    }
}

// "All" stands for the whole set that the server sent, values that no toggle offers included.
template <class Value>
void insertChosen(const ExtToggleButton* all, const std::vector<ExtToggleButton*>& toggles,
                  const std::set<Value>& known, std::set<Value>& chosen) {
    if (all && all->isOn()) {
        chosen = known;
        return;
    }
    // With "all" off, the set gets just the values whose toggles are on, and stays empty if none
    // is.
    for (const ExtToggleButton* toggle : toggles) {
        if (toggle->isOn()) chosen.insert(valueOf<Value>(toggle));
    }
}

}  // namespace

bool PlayerFilterPopup::init(std::shared_ptr<PlayerFilter> filter, CallFunc onChanged) {
    if (!filter || !Popup::init(true, 0, kCloseOnBack)) return false;
    filter_ = std::move(filter);
    onChanged_ = std::move(onChanged);

    NodeContext ctx;
    ctx.putInt("scrollPriority", getPriorityForMenu() - 1);
    ctx.putHandler("okBtnHandler", {this, &PlayerFilterPopup::onOkBtnClick});
    ctx.putHandler("cancelBtnHandler", {this, &PlayerFilterPopup::onCloseClick});
    ctx.putInt("overallFilterTag", kOverallFilterTag);
    ctx.putInt("teamFilterTag", kTeamFilterTag);
    ctx.putInt("yearFilterTag", kYearFilterTag);
    ctx.putInt("typeFilterTag", kTypeFilterTag);
    ctx.putHandler("overallFilterHandler", {this, &PlayerFilterPopup::onOverallFilterClick});
    ctx.putHandler("teamFilterHandler", {this, &PlayerFilterPopup::onTeamFilterClick});
    ctx.putHandler("yearFilterHandler", {this, &PlayerFilterPopup::onYearFilterClick});
    ctx.putHandler("typeFilterHandler", {this, &PlayerFilterPopup::onTypeFilterClick});
    applyLayout("playerFilterPopup", &ctx);

    // The default filter's sets serve as the known values. The groups are built after applyLayout
    // because findNode has nothing to find before it.
    const PlayerFilter full;
    overalls_ = initFilter(kOverallFilterTag, filter_->overalls, full.overalls);
    teams_ = initFilter(kTeamFilterTag, filter_->teamCodes, full.teamCodes);
    years_ = initFilter(kYearFilterTag, filter_->years, full.years);
    types_ = initFilter(kTypeFilterTag, filter_->playerTypes, full.playerTypes);
    return true;
}

template <class Value>
PlayerFilterPopup::Group PlayerFilterPopup::initFilter(int containerTag, const std::set<Value>& chosen,
                                                       const std::set<Value>& known) {
    Group group;
    const Node* container = findNode(containerTag);
    if (!container) return group;
    for (const Node* wrapper : container->getChildren()) {
        auto* toggle =
            wrapper->getChildren().empty() ? nullptr : dynamic_cast<ExtToggleButton*>(&*wrapper->getChildren().front());
        if (!toggle) continue;
        if (toggle->getTag() == kAllButtonTag) {
            group.all = toggle;
            // Sizes are compared, not contents: with 5 known values, 4 chosen leave "all" off and
            // 5 turn it on.
            toggle->setOn(chosen.size() == known.size());
        } else {
            group.values.push_back(toggle);
            toggle->setOn(chosen.contains(valueOf<Value>(toggle)));
        }
    }
    return group;
}

// Reads the sender's state as the new one. With 3 values on, turning one off also turns "all" off,
// and turning it on again brings "all" back.
void PlayerFilterPopup::onFilterClick(const Group& group, Node* sender) {
    if (!group.all) return;
    if (sender == group.all) {
        for (ExtToggleButton* toggle : group.values) toggle->setOn(group.all->isOn());
    } else {
        group.all->setOn(
            std::all_of(group.values.begin(), group.values.end(), [](auto* toggle) { return toggle->isOn(); }));
    }
}

void PlayerFilterPopup::onOkBtnClick() {
    const PlayerFilter full;
    // insertChosen adds to the set when "all" is off, so without this the old choices would stay.
    filter_->clear();
    insertChosen(overalls_.all, overalls_.values, full.overalls, filter_->overalls);
    insertChosen(teams_.all, teams_.values, full.teamCodes, filter_->teamCodes);
    insertChosen(years_.all, years_.values, full.years, filter_->years);
    insertChosen(types_.all, types_.values, full.playerTypes, filter_->playerTypes);
    hide();
    onChanged_();
}

}  // namespace dugout
