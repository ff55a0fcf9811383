/*
 * Edits strategies as sets of radio buttons, one set per tendency, with two panels driven by the
 * same table. The team panel shows one tendency for many players: its rows write straight into the
 * roster's players, and a backup taken at opening lets Cancel put the old values back. The player
 * panel writes into its own copy and hands it over on OK. In both, the buttons are redrawn from
 * the strategy data, so code that changes a strategy without a tap has to refresh them afterwards.
 */
#include "node/team/StrategyPanels.h"

#include <algorithm>

#include <fmt/format.h>

#include "kiv/node/ExtMenuItem.h"
#include "kiv/node/ToggleButton.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/NodeUtils.h"
#include "model/TeamRoster.h"
#include "popup/TutorialPopup.h"
#include "util/ListUtils.h"
#include "util/PlayerUtils.h"

namespace dugout {
namespace {

constexpr int kCloserBtnTag = 20164;
constexpr int kContentTag = 20353;
constexpr int kHeaderContainerTag = 20354;
constexpr int kHeaderMenuTag = 20355;
constexpr int kRowMenuTag = 20356;
constexpr int kNameLength = 4;
// Used for the header when the rows differ: it selects a button only if one has the tag 0.
constexpr int kNoValue = 0;

// The attr is the key into Strategy and also the start of the layout's names, such as
// "batTabHandler" and "batMenuTag".
struct Tendency {
    const char* attr;
    bool ofFielders;
    // In the panel of one player.
    int menuTag;
};

constexpr Tendency kTendencies[] = {{"bat", true, 20158},  {"bunt", true, 20159},  {"run", true, 20160},
                                    {"pit", false, 20161}, {"ball", false, 20162}, {"check", false, 20163}};

// Selects the button whose tag equals the value and clears the others. Children of other types are
// passed over, and a menu that is not in the layout is ignored.
void selectValue(Node* root, int menuTag, int value) {
    const Node* menu = NodeUtils::findNodeByTag(root, menuTag);
    if (!menu) return;
    for (Node* child : menu->getChildren()) {
        if (auto* button = dynamic_cast<ExtRadioButton*>(child)) button->setSelected(button->getTag() == value);
    }
}

// Places in the batting order count from 1: 1 and 2 give "UP", 3 to 5 "CU", and 6 onwards "DN".
const char* battingGroup(int number) {
    return number <= 2 ? "UP" : number <= 5 ? "CU" : "DN";
}

}  // namespace

// One player's value of one tendency.
class TeamStrategySlot : public Node {
public:
    bool init(std::shared_ptr<TeamPlayer> player, const std::string& attr, const char* pos, int no, CallFunc onChanged,
              int priority) {
        player_ = std::move(player);
        attr_ = attr;
        NodeContext ctx;
        ctx.putStr("attr", attr);
        ctx.putStr("pos", pos);
        ctx.putIntAsStr("no", no);
        ctx.putStr("name", PlayerUtils::getFullName(*player_, kNameLength));
        ctx.putInt("priority", priority);
        ctx.putInt("menuTag", kRowMenuTag);
        // The value is stored before onChanged runs, because the panel's updateValues reads it
        // back from the rows.
        ctx.putHandler("btnHandler", {this, [this, onChanged = std::move(onChanged)](Node* sender) {
                                          setValue(sender->getTag());
                                          onChanged();
                                      }});
        UIManager::sharedManager()->apply(this, "teamStrategySlot", &ctx);
        refresh();
        return true;
    }

    // Nothing is cached in the slot: the value is read from the shared player, so a reset or a
    // restored backup shows at the next refresh.
    int getValue() const { return player_->strategy.getValue(attr_); }
    void setValue(int value) {
        player_->strategy.setValue(attr_, value);
        refresh();
    }
    void refresh() { selectValue(this, kRowMenuTag, getValue()); }

private:
    std::shared_ptr<TeamPlayer> player_;
    std::string attr_;
};

bool TeamStrategyPanel::init(std::shared_ptr<TeamRoster> roster, Node* parent, int priority, MenuHandler onOk,
                             MenuHandler onCancel) {
    roster_ = std::move(roster);
    if (!roster_) return false;
    priority_ = priority;

    NodeContext ctx;
    ctx.putInt("headerContainerTag", kHeaderContainerTag);
    ctx.putInt("contentTag", kContentTag);
    ctx.putInt("priority", priority);
    ctx.putInt("scrollPriority", priority - 1);
    // The lambdas keep a reference to the table's entry, which is valid after the loop because
    // kTendencies has static storage.
    for (const Tendency& tendency : kTendencies) {
        ctx.putHandler(fmt::format("{}TabHandler", tendency.attr),
                       {this, [this, &tendency] { showTab(tendency.attr, tendency.ofFielders); }});
    }
    ctx.putHandler("helpBtnHandler", &TutorialPopup::onHelpBtnClick);
    ctx.putHandler("resetBtnHandler", {this, &TeamStrategyPanel::onResetClick});
    ctx.putHandler("okBtnHandler", {this, [this, onOk = std::move(onOk)] { onOk(this); }});
    ctx.putHandler("cancelBtnHandler", {this, [this, onCancel = std::move(onCancel)] {
                                            // The old strategies are back before the caller's
                                            // handler runs, so it already sees the roster without
                                            // the edits. OK leaves the edits in place and does not
                                            // renew the backup.
                                            restoreBackup();
                                            onCancel(this);
                                        }});
    UIManager::sharedManager()->apply(this, "teamStrategyPanel", &ctx, parent);
    makeBackup();
    // This has to follow apply, since showTab looks up the header and content containers by tag.
    showTab("bat", true);
    return true;
}

void TeamStrategyPanel::showTab(const std::string& attr, bool ofFielders) {
    // Stores the new attr and compares the old one, so a tap on the open tab rebuilds nothing.
    // attr_ starts out empty, which lets the first "bat" through.
    if (std::exchange(attr_, attr) == attr) return;

    rows_.clear();
    // The number starts again at 1 for each list, so "SP", "RP" and "CP" are counted separately.
    // Fielders pass no pos and get it from their number: the fourth starter becomes "CU".
    const auto addRows = [&](const std::vector<int>& ids, const char* pos) {
        int no = 0;
        for (const auto& player : roster_->getPlayers(ids)) {
            ++no;
            rows_.push_back(make<TeamStrategySlot>(player, attr, pos ? pos : battingGroup(no), no,
                                                   CallFunc{this, &TeamStrategyPanel::updateValues}, priority_));
        }
    };
    if (ofFielders) {
        addRows(roster_->getStartingIds(), nullptr);
    } else {
        addRows(roster_->spIds, "SP");
        addRows(roster_->rpIds, "RP");
        addRows(roster_->cpIds, "CP");
    }
    setRows(NodeUtils::findNodeByTag(this, kContentTag), {rows_.begin(), rows_.end()});

    // The header uses the rows' layout with isBatch set. Its menu has a tag of its own, so that a
    // search from the panel finds it and not a row's menu; the rows can share one tag because each
    // searches only below itself.
    NodeContext ctx;
    ctx.putInt("isBatch", 1);
    ctx.putStr("attr", attr);
    ctx.putInt("priority", priority_);
    ctx.putInt("menuTag", kHeaderMenuTag);
    ctx.putHandler("btnHandler", {this, &TeamStrategyPanel::onHeaderClick});
    fillContainer(NodeUtils::findNodeByTag(this, kHeaderContainerTag), "teamStrategySlot", &ctx);
    updateValues();
}

// Reaches only the rows of the open tab, and so only its tendency.
void TeamStrategyPanel::onHeaderClick(Node* sender) {
    for (TeamStrategySlot* row : rows_) row->setValue(sender->getTag());
}

// Resets the whole strategy of each first-team player, also the tendencies on other tabs. The
// backup stays, so Cancel can still undo it.
void TeamStrategyPanel::onResetClick() {
    for (const auto& player : roster_->getFirstPlayers()) player->strategy.reset();
    updateValues();
}

// The header shows a value only while every row has it.
void TeamStrategyPanel::updateValues() {
    // Values 2, 2, 3 start with 2 and end as kNoValue at the third row. The loop does not stop
    // there, because it also refreshes each row.
    int common = rows_.empty() ? kNoValue : rows_.front()->getValue();
    for (TeamStrategySlot* row : rows_) {
        row->refresh();
        if (row->getValue() != common) common = kNoValue;
    }
    selectValue(this, kHeaderMenuTag, common);
}

bool TeamStrategyPanel::isChanged() const {
    return std::any_of(backup_.begin(), backup_.end(),
                       [](const auto& saved) { return saved.first->strategy != saved.second; });
}

// Keeps a copy of each strategy beside its player, so later edits leave the copy alone and
// isChanged can compare the two.
void TeamStrategyPanel::makeBackup() {
    backup_.clear();
    for (const auto& player : roster_->getFirstPlayers()) backup_.emplace_back(player, player->strategy);
}

void TeamStrategyPanel::restoreBackup() {
    // Writes into the same player objects that the rows hold. The backup is kept, so isChanged is
    // false afterwards and a second restore is harmless.
    for (const auto& [player, strategy] : backup_) player->strategy = strategy;
    updateValues();
}

// Each player ends with a bar, the last one too: players 7 and 9 give "7=...|9=...|".
std::string TeamStrategyPanel::toString() const {
    std::string text;
    for (const auto& player : roster_->getFirstPlayers())
        text += fmt::format("{}={}|", player->playerId, player->strategy.toString());
    return text;
}

bool PlayerStrategyPanel::init(std::shared_ptr<TeamPlayer> player, Node* parent, MenuHandler onOk,
                               MenuHandler onCancel) {
    player_ = std::move(player);
    if (!player_) return false;
    // Taps change this copy only, so Cancel has nothing to put back.
    strategy_ = player_->strategy;
    onOk_ = std::move(onOk);
    onCancel_ = std::move(onCancel);

    NodeContext ctx;
    ctx.putInt("isFielder", player_->isFielder());
    for (const Tendency& tendency : kTendencies) {
        ctx.putInt(fmt::format("{}MenuTag", tendency.attr), tendency.menuTag);
        ctx.putHandler(
            fmt::format("{}BtnHandler", tendency.attr),
            {this, [this, &tendency](Node* sender) { strategy_.setValue(tendency.attr, sender->getTag()); }});
    }
    // True for any pitcher whose position is not SP.
    ctx.putInt("isRp", !player_->isFielder() && player_->pitPos != PitPos::SP);
    ctx.putInt("cpBtnTag", kCloserBtnTag);
    ctx.putHandler("cpBtnHandler",
                   {this, [this] { strategy_.cp = NodeUtils::findNode<ToggleButton>(this, kCloserBtnTag)->isOn(); }});
    ctx.putHandler("resetBtnHandler", {this, &PlayerStrategyPanel::onResetClick});
    ctx.putHandler("okBtnHandler", {this, &PlayerStrategyPanel::onOkClick});
    ctx.putHandler("cancelBtnHandler", {this, [this] { onCancel_(this); }});
    UIManager::sharedManager()->apply(this, "playerProfile_strategyPanel", &ctx, parent);
    updateMenus();
    return true;
}

void PlayerStrategyPanel::onResetClick() {
    strategy_.reset();
    updateMenus();
}

void PlayerStrategyPanel::onOkClick() {
    // exchange puts the edited copy into the player and returns the old strategy for the
    // comparison. The player is therefore up to date before either handler runs, and an unchanged
    // strategy goes to onCancel_.
    const bool changed = std::exchange(player_->strategy, strategy_) != strategy_;
    (changed ? onOk_ : onCancel_)(this);
}

void PlayerStrategyPanel::updateMenus() {
    for (const Tendency& tendency : kTendencies) selectValue(this, tendency.menuTag, strategy_.getValue(tendency.attr));
    // The closer button is optional here: where the layout has none, only the radio buttons are
    // updated.
    if (auto* closer = NodeUtils::findNode<ToggleButton>(this, kCloserBtnTag)) closer->setOn(strategy_.cp);
}

}  // namespace dugout
