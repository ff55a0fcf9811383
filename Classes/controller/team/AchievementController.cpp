/*
 * Fetches the achievements, opens their screen and fills its list. A reply goes to changeView,
 * which parses it into an AchvList and hands that over in the view's context. The new controller's
 * init keeps the list, onViewChanged shows the unfinished entries first, and the tabs switch
 * between the two halves without another request.
 */
#include "controller/team/AchievementController.h"

#include "api/GameApi.h"
#include "controller/team/TeamInfoController.h"
#include "kiv/ui/UIManager.h"
#include "model/team/Achv.h"
#include "util/ListUtils.h"
#include "util/Places.h"

namespace dugout {
namespace {

// init passes these tags to the view and showList finds the nodes by them, so both must use the
// same constants.
constexpr int kListTag = 20020;
constexpr int kEmptyTag = 20019;

const ControllerRegister<AchievementController> kRegister("AchievementController");
const PlaceRegister<AchievementPlace> kPlace([](const AchievementPlace& place) {
    GameApi::getAchievements({place.from, [](const JSONNode& data) { AchievementController::changeView(data); }})
        .send();
});

Node* createRow(const std::shared_ptr<Achv>& achv) {
    NodeContext ctx;
    ctx.putIntAsStr("lv", achv->lv);
    ctx.putIntAsStr("currCnt", achv->currCnt);
    ctx.putIntAsStr("goalCnt", achv->goalCnt);
    ctx.putStr("badgeCode", achv->badgeCode);
    ctx.putStr("title", achv->title);
    ctx.putStr("descr", achv->descr);
    ctx.putBool("isLast", achv->last);
    ctx.putBool("isReached", achv->complete);
    // Follows the reward date and not `complete`: an entry with `complete` set but no date is
    // reached and not yet complete.
    ctx.putBool("isComplete", !achv->rewardDateStr.empty());
    ctx.putStr("rewardDate", achv->rewardDateStr);
    // The casts keep the fraction: 3 of 12 gives 0.25, where integer division would give 0. A goal
    // of 0 counts as full and avoids dividing by zero.
    ctx.putFloat("widthRatio",
                 achv->goalCnt == 0 ? 1 : static_cast<float>(achv->currCnt) / static_cast<float>(achv->goalCnt));
    return UIManager::sharedManager()->getNode("achievementListItem", &ctx);
}

}  // namespace

void AchievementController::changeView(const JSONNode& data) {
    NodeContext ctx;
    ctx.putSmartPtr("achvList", std::make_shared<AchvList>(data));
    showViewAsync("achievement", std::move(ctx));
}

bool AchievementController::init(NodeContext* ctx) {
    list_ = ctx->getSmartPtr<AchvList>("achvList");
    ctx->putInt("scrollNodeTag", kListTag);
    ctx->putInt("emptyTag", kEmptyTag);
    ctx->putHandler("doingTabHandler", {this, [this] { showList(list_->doingAchvs); }});
    ctx->putHandler("completeTabHandler", {this, [this] { showList(list_->completeAchvs); }});
    putBtnHandler("mbBackBtn", {this, [] { TeamInfoController::request(); }});
    // Without a list the view is refused, because onViewChanged and both tab handlers use list_
    // unchecked.
    return list_ != nullptr;
}

void AchievementController::onViewChanged() {
    showList(list_->doingAchvs);
}

void AchievementController::showList(const std::vector<std::shared_ptr<Achv>>& achvs) {
    fillList(findNode(kListTag), achvs, createRow);
    setNodeVisible(kEmptyTag, achvs.empty());
}

}  // namespace dugout
