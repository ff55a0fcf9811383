/*
 * Opens the screen of a team's training slots and fills its grid. The JSON overload of changeView
 * parses the reply and forwards to the other, which packs the info and the option into a
 * NodeContext. init takes them out again under the same keys, and onViewChanged builds the slot
 * nodes from them. The back button requests the team info first, and the screen changes when the
 * reply is processed.
 */
#include "controller/training/TrainingMainController.h"

#include "api/GameApi.h"
#include "controller/team/TeamInfoController.h"
#include "kiv/layer/GridLayer.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/ui/UIManager.h"
#include "model/training/InstructInfo.h"
#include "node/training/TrainingSlot.h"
#include "util/ListUtils.h"
#include "util/Places.h"

namespace dugout {
namespace {

constexpr int kListTag = 20394;

const ControllerRegister<TrainingMainController> kRegister("TrainingMainController");
const PlaceRegister<TrainingMainPlace> kPlace([](const TrainingMainPlace& place) {
    TrainingMainController::changeView(place.info, place.async, place.option);
});

}  // namespace

void TrainingMainController::changeView(const JSONNode& json, bool async,
                                        const std::shared_ptr<TrainingOption>& option) {
    changeView(std::make_shared<InstructInfo>(json), async, option);
}

void TrainingMainController::changeView(const std::shared_ptr<InstructInfo>& info, bool async,
                                        const std::shared_ptr<TrainingOption>& option) {
    NodeContext ctx;
    ctx.putSmartPtr("info", info);
    ctx.putSmartPtr("option", option);
    if (async) {
        // The context is moved rather than passed by address, because this local one ends with the
        // function.
        showViewAsync("trainingMain", std::move(ctx));
    } else {
        showView("trainingMain", &ctx);
    }
}

bool TrainingMainController::init(NodeContext* ctx) {
    if (!ScreenController::init(ctx)) return false;
    info_ = ctx->getSmartPtr<InstructInfo>("info");
    option_ = ctx->getSmartPtr<TrainingOption>("option");
    // onViewChanged dereferences info_ unchecked, so the screen must not start without it. A
    // missing option is no failure: a default one takes its place.
    if (!info_) return false;
    if (!option_) option_ = std::make_shared<TrainingOption>();
    ctx->putInt("listTag", kListTag);
    ctx->putHandler("helpBtnHandler", {this, [] { UIAlertPopup::popup("trainingHelpPopup"); }});
    putBtnHandler("mbBackBtn", &TrainingMainController::onBackBtnClick);
    return true;
}

void TrainingMainController::onViewChanged() {
    NodeList slots;
    for (const auto& slot : info_->slots) {
        // A slot for which no node is created is left out of the grid.
        if (Node* node = TrainingSlot::create(info_, slot, option_)) slots.push_back(node);
    }
    if (auto* grid = findNode<GridLayer>(kListTag)) grid->addNodes(slots);
}

void TrainingMainController::onBackBtnClick() {
    GameApi::getTeamInfo({this, &TrainingMainController::processTeamInfo}).send();
}

void TrainingMainController::processTeamInfo(const JSONNode& data) {
    TeamInfoController::changeView(data);
}

}  // namespace dugout
