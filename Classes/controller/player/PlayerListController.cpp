/*
 * Shows the roster as a scrolling table whose state (category, page, sort key, filter, record
 * type) lives in the shared option. A handler changes the option, then brings `players_` up to
 * date: `selectPlayers` when the set of players may differ, `sortPlayers` when just the order
 * does, neither when a page is turned. `refresh` comes last and redraws the header and rows from
 * both. Clicks are resolved by a node's place among its siblings, so the drawn order has to match
 * `players_` and the column keys.
 */
#include "controller/player/PlayerListController.h"

#include <algorithm>

#include "controller/team/TeamRosterController.h"
#include "kiv/layer/GridTouchLayer.h"
#include "kiv/node/ClippingScrollNode.h"
#include "kiv/node/ToggleButton.h"
#include "kiv/ui/UIManager.h"
#include "model/TeamRoster.h"
#include "model/player/PlayerListOption.h"
#include "node/player/PlayerListRow.h"
#include "popup/player/PlayerFilterPopup.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

constexpr int kTableHeaderContainerTag = 20141;
constexpr int kTableBodyContainerTag = 20142;
constexpr int kTabNameTag = 20143;
constexpr int kTableBodyPriority = -126;
// Overall, name and position come before the page's columns.
constexpr int kFixedColumns = 3;
// In the order of the header cells, because `onTableHeaderClick` indexes this array by the place
// of the clicked cell.
constexpr const char* kFixedKeys[kFixedColumns] = {"overall", "name", "pos"};
// Indexed by `option_->page`, so the page has to stay within 0 and `kPageCount` - 1.
constexpr const char* kTabNames[PlayerListOption::kPageCount] = {"스탯", "기록1", "기록2", "기록3"};

const ControllerRegister<PlayerListController> kRegister("PlayerListController");

// Counts from 0; -1 stands for a null node, one without a parent or one not found among the
// children.
int placeAmongSiblings(const Node* node) {
    if (!node || !node->getParent()) return -1;
    const auto& siblings = node->getParent()->getChildren();
    const auto found = std::find(siblings.begin(), siblings.end(), node);
    return found == siblings.end() ? -1 : static_cast<int>(found - siblings.begin());
}

}  // namespace

void PlayerListController::show(const std::shared_ptr<TeamRoster>& roster,
                                const std::shared_ptr<PlayerListOption>& option) {
    NodeContext ctx;
    ctx.putSmartPtr("roster", roster);
    ctx.putSmartPtr("option", option);
    showView("playerList", &ctx);
}

bool PlayerListController::init(NodeContext* ctx) {
    if (!KivController::init(ctx)) return false;
    roster_ = ctx->getSmartPtr<TeamRoster>("roster");
    option_ = ctx->getSmartPtr<PlayerListOption>("option");
    if (!roster_ || !option_) return false;

    ctx->putHandler("ladderBtnHandler", {this, &PlayerListController::onLadderBtnClick});
    ctx->putBool("ladderBtnSelected", option_->recordType == RecordType::LADDER);
    ctx->putInt("tableHeaderContainerTag", kTableHeaderContainerTag);
    ctx->putInt("tableBodyContainerTag", kTableBodyContainerTag);
    ctx->putHandler("tableBodyHandler", {this, &PlayerListController::onTableRowClick});
    ctx->putInt("tableBodyPriority", kTableBodyPriority);
    ctx->putInt("tabNameTag", kTabNameTag);
    ctx->putIntAsStr("playerCnt", static_cast<int64_t>(roster_->getPlayers().size()));
    ctx->putIntAsStr("maxPlayerCnt", roster_->rosterLimit);
    ctx->putHandler("fielderBtnHandler", {this, &PlayerListController::onFielderBtnClick});
    ctx->putHandler("pitcherBtnHandler", {this, &PlayerListController::onPitcherBtnClick});
    ctx->putHandler("leftBtnHandler", {this, &PlayerListController::onLeftBtnClick});
    ctx->putHandler("rightBtnHandler", {this, &PlayerListController::onRightBtnClick});
    // One key is set and the other left out, so a single category button starts selected.
    ctx->putBool(option_->category == PlayerCategory::PITCHER ? "pitcherBtnSelected" : "fielderBtnSelected", true);
    ctx->putHandler("filterBtnHandler", {this, &PlayerListController::onFilterBtnClick});
    putBtnHandler("mbBackBtn", &PlayerListController::onBackBtnClick);
    return true;
}

void PlayerListController::onViewChanged() {
    selectPlayers();
    refresh();
    // After the rows, which give the list its length.
    if (option_->containChildPos()) option_->listPosition.restore(findNode(kTableBodyContainerTag));
}

const PlayerRecord* PlayerListController::getPlayerRecord(int playerId) const {
    // Qualified because the member of the same name would hide the free function.
    return dugout::getPlayerRecord(*roster_, option_->recordType, playerId);
}

// Gives (0, 0) when the view or its child is absent, the same value that `setListPosition` takes
// for the top.
Vec2 PlayerListController::getListPosition() {
    auto* view = findNode<ClippingScrollNode>(kTableBodyContainerTag);
    const Node* grid = view ? view->getScrollChild() : nullptr;
    return grid ? grid->getPosition() : Vec2{};
}

void PlayerListController::setListPosition(Vec2 position) {
    auto* view = findNode<ClippingScrollNode>(kTableBodyContainerTag);
    if (!view) return;
    if (position == Vec2{}) {
        view->reset();
    } else {
        view->setScrollChildPos(position, true);
    }
}

// Handlers

void PlayerListController::onCategoryBtnClick(PlayerCategory category) {
    // False means there is nothing to switch, and the list keeps its rows and its scroll position.
    if (!option_->changeCategory(category)) return;
    selectPlayers();
    // Has to come before `refresh`: `updateBody` reads the current position and puts it back, so
    // the new category would otherwise open at the old one's offset.
    setListPosition({});
    refresh();
}

// The players and their order stay; the redraw just swaps the columns.
void PlayerListController::onLeftBtnClick() {
    option_->turnPage(-1);
    refresh();
}

void PlayerListController::onRightBtnClick() {
    option_->turnPage(1);
    refresh();
}

void PlayerListController::onLadderBtnClick(Node* sender) {
    const auto* toggle = dynamic_cast<ToggleButton*>(sender);
    // A sender that is not a toggle button counts as off and gives the league records.
    option_->recordType = toggle && toggle->isOn() ? RecordType::LADDER : RecordType::LEAGUE;
    sortPlayers();
    refresh();
}

void PlayerListController::onFilterBtnClick() {
    PlayerFilterPopup::create(option_->filter, {this, &PlayerListController::onFilterChanged});
}

// Receives no filter as an argument; the selection is made again from the option.
void PlayerListController::onFilterChanged() {
    selectPlayers();
    refresh();
}

void PlayerListController::onTableHeaderClick(Node* cell) {
    // Counts from 1 here, so a cell that was not found gives 0 and is dropped. Place 2 is
    // `kFixedKeys[1]`, the name; place 5 gives column 5 - 3 - 1 = 1, the second key of the current
    // page.
    const int place = placeAmongSiblings(cell) + 1;
    if (place <= 0) return;
    if (place <= kFixedColumns) {
        option_->changeSortKey(kFixedKeys[place - 1]);
    } else {
        const std::vector<std::string> keys = option_->getColumnKeys();
        const size_t column = static_cast<size_t>(place - kFixedColumns - 1);
        // A cell beyond the page's keys is ignored and the sort stays as it is.
        if (column >= keys.size()) return;
        option_->changeSortKey(keys[column]);
    }
    sortPlayers();
    refresh();
}

void PlayerListController::onTableRowClick(Node* row) {
    // The place of the row is used directly as the index into `players_`, which holds as long as
    // `updateBody` draws the rows in that order.
    const int place = placeAmongSiblings(row);
    if (place < 0 || place >= static_cast<int>(players_.size())) return;
    // Stored in the option before leaving, so that `onViewChanged` can restore it when the list is
    // opened again with the same option.
    option_->listPosition = ScrollPosition(findNode(kTableBodyContainerTag));
    NodeContext ctx;
    ctx.putInt("playerId", players_[static_cast<size_t>(place)]->playerId);
    ctx.putStr("view", "PLAYER_LIST");
    ctx.putSmartPtr("roster", roster_);
    ctx.putInt("playerCategory", static_cast<int>(option_->category));
    ctx.putSmartPtr("listOption", option_);
    showViewAsync("playerProfile", std::move(ctx));
}

void PlayerListController::onBackBtnClick() {
    TeamRosterController::changeView(roster_, option_->category, "");
}

// Drawing

void PlayerListController::selectPlayers() {
    players_ = option_->selectPlayers(*roster_);
}

void PlayerListController::sortPlayers() {
    option_->sortPlayers(players_, *roster_);
}

void PlayerListController::refresh() {
    setText(kTabNameTag, kTabNames[option_->page]);
    // Worked out once and given to both parts, so the header and the rows mark the same column.
    const int sortIndex = option_->getSortIndex();
    updateHeader(sortIndex);
    updateBody(sortIndex);
}

void PlayerListController::updateHeader(int sortIndex) {
    NodeContext ctx;
    ctx.putHandler("touchHandler", {this, &PlayerListController::onTableHeaderClick});
    ctx.putStr("cat", option_->category == PlayerCategory::PITCHER ? "p" : "f");
    // The template counts pages from 1: page 2 of the option is passed as "3" and uses
    // `playerList_header2`, while page 0 alone uses `playerList_header1`.
    ctx.putIntAsStr("page", option_->page + 1);
    ctx.putInt("sortIndex", sortIndex);
    fillContainer(findNode(kTableHeaderContainerTag), option_->page == 0 ? "playerList_header1" : "playerList_header2",
                  &ctx);
}

void PlayerListController::updateBody(int sortIndex) {
    auto* view = findNode<ClippingScrollNode>(kTableBodyContainerTag);
    auto* grid = view ? view->getScrollChild<GridTouchLayer>() : nullptr;
    if (!grid) return;
    // Read before the rows are removed, so that a sort or a turned page leaves the user at the
    // same height in the list.
    const Vec2 position = grid->getPosition();
    grid->removeAllChildren();
    grid->refresh();
    // Fetched once for the whole table; each row then just looks its player up in the set.
    const std::set<int> firstTeam =
        option_->category == PlayerCategory::PITCHER ? roster_->getFirstPitcherIds() : roster_->getFirstFielderIds();
    const NodeList rows = makeRows(players_, [&](const std::shared_ptr<TeamPlayer>& player) -> Node* {
        return PlayerListRow::create(player, getPlayerRecord(player->playerId), firstTeam.contains(player->playerId),
                                     option_->page, sortIndex);
    });
    // With no players to show, the grid stays empty and the old position is not put back.
    if (rows.empty()) return;
    grid->addNodes(rows);
    // Done after the rows are added, as the list has its new length by then: first back to the
    // start, then to the remembered position.
    view->reset();
    view->setScrollChildPos(position, true);
}

}  // namespace dugout
