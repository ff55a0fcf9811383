/*
 * Shows the team's feeds as rows of a list that can be refilled while the view is open. changeView
 * parses the reply and hands the list over in the context, init keeps its feeds and sets the flags
 * and handlers, and onViewChanged fills the rows. Later, a kFeedChanged message replaces feeds_
 * and fills the rows again through the same fillList.
 */
#include "controller/feed/ClubHouseController.h"

#include "AppContext.h"
#include "controller/main/MainLayerController.h"
#include "core/GameContext.h"
#include "kiv/msg/MsgManager.h"
#include "model/TeamFeed.h"
#include "node/feed/FeedNode.h"
#include "popup/TutorialPopup.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

constexpr int kContainerTag = 20167;

const ControllerRegister<ClubHouseController> kRegister("ClubHouseController");

}  // namespace

void ClubHouseController::changeView(const JSONNode& reply) {
    NodeContext ctx;
    ctx.putSmartPtr("list", std::make_shared<TeamFeedList>(reply));
    showViewAsync("clubHouse", std::move(ctx));
}

bool ClubHouseController::init(NodeContext* ctx) {
    const auto list = ctx->getSmartPtr<TeamFeedList>("list");
    // Without the list from changeView there is nothing to show, and init fails.
    if (!list) return false;
    feeds_ = list->feeds;
    const std::string& location = AppContext::sharedContext()->getLocation();
    fromMain_ = location == "MAIN";
    // Outside the main screen the view adds the way back of the place it was entered from.
    ctx->putStr("entry", location);
    ctx->putInt("containerTag", kContainerTag);
    ctx->putBool("existFeed", !feeds_.empty());
    // isGuest is put only for a guest outside the tournament; otherwise the key is absent, not 0.
    if (location != "TOURNAMENT" && GameContext::getInstance()->getAuthType() == AuthType::GUEST)
        ctx->putInt("isGuest", 1);
    ctx->putHandler("helpBtnHandler", &TutorialPopup::onHelpBtnClick);
    if (fromMain_) {
        useMainBack();
        // The view's own back button leads there too, as the back key does.
        putBtnHandler("mbBackBtn", {this, [] { MainLayerController::goToMain(); }});
    }
    listenTo({MsgId::kFeedChanged});
    return true;
}

void ClubHouseController::onViewChanged() {
    fillList(false);
}

// An answer brings the whole new list.
void ClubHouseController::onMsg(const Msg& msg) {
    ScreenController::onMsg(msg);
    if (msg.id != MsgId::kFeedChanged) return;
    const auto* list = msg.pointer<const TeamFeedList>();
    // An empty or missing list is ignored, so the feeds already shown stay.
    if (!list || list->feeds.empty()) return;
    feeds_ = list->feeds;
    fillList(true);
}

void ClubHouseController::fillList(bool keepPosition) {
    Node* list = findNode(kContainerTag);
    if (!list) return;
    const NodeList rows = makeRows(feeds_, [](const auto& feed) { return FeedNode::create(feed); });
    if (rows.empty()) return;
    // Read before setRows swaps the rows, since the position belongs to the old contents; the
    // first fill passes false and has none to restore.
    ScrollPosition position = keepPosition ? ScrollPosition(list) : ScrollPosition();
    setRows(list, rows);
    if (position) position.restore(list);
}

}  // namespace dugout
