/*
 * Lets the player pick a ladder group and join it. The season record comes from the base class's
 * init; onViewChanged then turns its groups into slots and preselects one. The selection lives in
 * the slots themselves, not in this class, so the join button searches them for the selected one
 * and sends its code. The reply is again a season record and goes back through changeView.
 */
#include "api/GameApi.h"
#include "controller/ladder/LadderController.h"
#include "kiv/popup/UIAlertPopup.h"
#include "model/ladder/LadderMainInfo.h"
#include "node/ladder/LadderGroupSlot.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

constexpr int kSlotContainerTag = 20296;
constexpr int kSlotTouchPriority = -126;

// The start of a season: the player picks one of the groups open to the team.
class LadderJoinController : public LadderController {
public:
    bool init(NodeContext* ctx) override {
        if (!LadderController::init(ctx)) return false;
        ctx->putInt("version", getInfo()->version);
        ctx->putInt("isJoinable", existJoinableGroup());
        ctx->putInt("slotContainerTag", kSlotContainerTag);
        ctx->putHandler("touchHandler", {this, &LadderJoinController::onGroupClick});
        ctx->putInt("touchPriority", kSlotTouchPriority);
        putBtnHandler("mbLadderStartBtn", &LadderJoinController::onJoinBtnClick);
        // The start button appears only when a group can be joined, by the same test that decides
        // in onViewChanged whether slots are made.
        if (existJoinableGroup()) useRightButton("ladderStartBtn");
        return true;
    }

    void onViewChanged() override {
        if (!existJoinableGroup()) return;
        fillList(findNode(kSlotContainerTag), getInfo()->groups,
                 [](const auto& group) { return LadderGroupSlot::create(*group); });
        // The first joinable slot is selected through the click handler, so the start button has a
        // choice to send from the outset.
        for (LadderGroupSlot* slot : slots()) {
            if (slot->isJoinable()) return onGroupClick(slot);
        }
    }

private:
    std::vector<LadderGroupSlot*> slots() {
        std::vector<LadderGroupSlot*> found;
        Node* content = listContent(findNode(kSlotContainerTag));
        if (!content) return found;
        for (Node* child : content->getChildren()) {
            if (auto* slot = dynamic_cast<LadderGroupSlot*>(child)) found.push_back(slot);
        }
        return found;
    }

    void onGroupClick(Node* sender) {
        auto* slot = dynamic_cast<LadderGroupSlot*>(sender);
        // A click on the selected slot does nothing, so a choice can be moved to another group but
        // not taken back.
        if (slot && slot->isJoinable() && !slot->isSelected()) slot->selectAlone();
    }

    void onJoinBtnClick() {
        // Only the first selected slot is sent; with none selected, no request goes out.
        for (LadderGroupSlot* slot : slots()) {
            if (!slot->isSelected()) continue;
            GameApi::joinLadder(slot->getLadderGroupCode(),
                                {this, &LadderJoinController::processJoin, &LadderJoinController::processError})
                .send();
            return;
        }
    }

    void processJoin(const JSONNode& reply) { changeView(reply); }

    bool processError(const std::string& resultCode, const JSONNode&) override {
        // Only this refusal gets its own popup. For other codes false reports that nothing was
        // handled here.
        if (resultCode != "CANNOT_LADDER_JOIN") return false;
        UIAlertPopup::popup("cannotLadderJoinPopup");
        return true;
    }
};

const ControllerRegister<LadderJoinController> kRegister("LadderJoinController");

}  // namespace
}  // namespace dugout
