/*
 * Shows the season's leaders on up to four panels, for fielders or pitchers. A reply becomes one
 * LeagueRanks object that holds both categories; it travels in the context with the chosen
 * category, and init takes both out again. Switching the category shows the same view anew with
 * the same object, so no request is needed. onViewChanged then puts a panel into each container,
 * with the leader on top and the others in a list.
 */
#include "controller/league/LeaguePlayerRankController.h"

#include <span>

#include <fmt/format.h>

#include "api/GameApi.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/KivUtils.h"
#include "model/Player.h"
#include "util/ListUtils.h"
#include "util/Places.h"
#include "util/ViewUtils.h"

namespace dugout {
namespace {

// The order matters: the panel for the first code goes into the first container, and so on. A
// category may not have more codes than there are tags here.
constexpr std::array kPanelContainerTags{20132, 20133, 20134, 20135};
// All panels use the same tag for their list, so the search must start at the panel and not at the
// whole view.
constexpr int kListTag = 20136;
constexpr int kNameLength = 4;

const ControllerRegister<LeaguePlayerRankController> kRegister("LeaguePlayerRankController");
const PlaceRegister<LeagueRankPlace> kPlace([](const LeagueRankPlace& place) {
    GameApi::getLeagueRanks(
        {place.from,
         [category = place.category](const JSONNode& data) { LeaguePlayerRankController::changeView(data, category); }})
        .send();
});

// Both ways into the view build their context here, so they cannot differ in keys. The category is
// stored as an int and cast back in init.
NodeContext viewContext(const std::shared_ptr<LeagueRanks>& ranks, PlayerCategory category) {
    NodeContext ctx;
    ctx.putSmartPtr("ranks", ranks);
    ctx.putInt("category", static_cast<int>(category));
    return ctx;
}

// The leader's panel and the list rows share these keys. A player of 2007 gets the prefix `07:
// 2007 % 100 is 7, padded to two digits. The name is cut to kNameLength so that it fits beside it.
void putEntry(NodeContext& ctx, const PlayerRecordRank& entry) {
    ctx.putFormatStr("playerName", "`%02d %s", entry.player->year % 100,
                     KivUtils::substr(entry.player->name, 0, kNameLength));
    ctx.putStr("record", entry.recordStr);
    ctx.putStr("teamName", entry.teamName);
    ctx.putStr("badgeCode", entry.badgeCode);
}

Node* makeListItem(const std::shared_ptr<PlayerRecordRank>& entry) {
    NodeContext ctx;
    putEntry(ctx, *entry);
    ctx.putIntAsStr("rank", entry->rank);
    ctx.putInt("isMyPlayer", entry->myPlayer);
    return UIManager::sharedManager()->getNode("leaguePlayerRankListItem", &ctx);
}

// An empty board still gets its panel, but without existPlayer and the player's keys.
void addPanel(Node& container, const PlayerRecordRankList& board) {
    NodeContext ctx;
    ctx.putInt("listTag", kListTag);
    if (!board.empty()) {
        const PlayerRecordRank& leader = *board.front();
        putEntry(ctx, leader);
        ctx.putInt("existPlayer", 1);
        ctx.putPtr("player", leader.player.get());
        ctx.putBool("bMyPlayer", leader.myPlayer);
    }
    Node* panel = addView(&container, "leaguePlayerRankPanel", &ctx);
    // The leader is already on the panel, so the list starts at the second entry: five entries
    // give four rows. The check for an empty board is needed, as subspan(1) is not allowed on an
    // empty span.
    if (panel && !board.empty())
        fillList(NodeUtils::findNodeByTag(panel, kListTag), std::span(board).subspan(1), makeListItem);
}

}  // namespace

void LeaguePlayerRankController::changeView(const JSONNode& reply, PlayerCategory category) {
    showViewAsync("leaguePlayerRank", viewContext(std::make_shared<LeagueRanks>(reply), category));
}

// Reuses ranks_, so the figures are those of the last reply and the view can be shown at once.
void LeaguePlayerRankController::changeView(PlayerCategory category) {
    NodeContext ctx = viewContext(ranks_, category);
    showView("leaguePlayerRank", &ctx);
}

bool LeaguePlayerRankController::init(NodeContext* ctx) {
    ranks_ = ctx->getSmartPtr<LeagueRanks>("ranks");
    category_ = static_cast<PlayerCategory>(ctx->getInt("category"));
    // Any category other than PITCHER is treated as fielders, both for the selected button and for
    // the flags.
    const bool fielders = category_ != PlayerCategory::PITCHER;

    // Names count from 1 while the array counts from 0: panelContainer1Tag is 20132 and
    // panelContainer4Tag is 20135.
    for (int no = 0; const int tag : kPanelContainerTags) ctx->putInt(fmt::format("panelContainer{}Tag", ++no), tag);
    ctx->putHandler("fielderBtnHandler", {this, [this] { changeView(PlayerCategory::FIELDER); }});
    ctx->putHandler("pitcherBtnHandler", {this, [this] { changeView(PlayerCategory::PITCHER); }});
    ctx->putBool(fielders ? "fielderBtnSelected" : "pitcherBtnSelected", true);
    ctx->putBool("bFielder", fielders);
    ctx->putInt("isFielder", fielders);
    putBtnHandler("mbBackBtn", {this, &LeaguePlayerRankController::requestCurrentLeague});
    return ranks_ != nullptr;
}

void LeaguePlayerRankController::onViewChanged() {
    const auto codes = LeagueRanks::getCodes(category_);
    for (size_t i = 0; i < codes.size(); ++i) {
        // A container missing from the layout is skipped, and the boards after it keep their own
        // places.
        if (Node* container = findNode(kPanelContainerTags[i])) addPanel(*container, ranks_->get(codes[i]));
    }
}

}  // namespace dugout
