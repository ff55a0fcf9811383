/*
 * Fills one grid with the slots of both clans' teams and puts two named calls into the view's
 * context. showSpCall reveals the pitchers on the slots that onViewChanged built, and proceedCall
 * replaces the view with the ready board. Slots and board draw on the one ClanPlayInfo that the
 * base class holds.
 */
#include <algorithm>

#include "controller/clan/ClanMatchController.h"
#include "kiv/layer/GridLayer.h"
#include "kiv/ui/UIManager.h"
#include "model/clan/ClanPlayInfo.h"
#include "node/clan/ClanMatchSlots.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

// Both clans line up their teams, their starting pitchers are revealed, and the ready board follows.
class ClanMatchAppearController : public ClanMatchController {
public:
    bool init(NodeContext* ctx) override {
        if (!ClanMatchController::init(ctx)) return false;
        ctx->putIntAsStr("spNo", getInfo().spNo);
        ctx->putCallFunc("showSpCall", {this, &ClanMatchAppearController::onShowSp});
        ctx->putCallFunc("proceedCall", {this, &ClanMatchAppearController::onProceed});
        // The base's onEnter applies this flag, so it is set here, before the screen enters.
        if (isVersion2()) lockStatusBar();
        return true;
    }

    void onViewChanged() override {
        const ClanPlayInfo& info = getInfo();
        const int version = info.version;
        NodeList slots;
        const auto addTeams = [&](const ClanPlayInfo::Teams& teams) {
            int number = 0;
            for (const auto& team : teams) slots.push_back(ClanMatchAppearSlot::create(team, ++number, version));
        };
        addTeams(isVersion2() ? info.otherTeams : info.otherWaitTeams);
        // The own clan starts a row of its own, below the other's.
        Node* list = findNode(kListTag);
        if (const auto* grid = dynamic_cast<GridLayer*>(listContent(list))) {
            // At least 1, since a remainder by 0 is undefined. With 3 columns and 5 slots, one
            // blank node fills the rows up to 6.
            const auto columns = static_cast<std::size_t>(std::max(grid->getCol(), 1));
            while (slots.size() % columns != 0) slots.push_back(Node::create());
        }
        addTeams(isVersion2() ? info.myTeams : info.myWaitTeams);
        setRows(list, slots);
    }

private:
    void onShowSp() {
        Node* content = listContent(findNode(kListTag));
        if (!content) return;
        for (Node* child : content->getChildren()) {
            // The blank filler nodes fail this cast and are passed over.
            if (auto* slot = dynamic_cast<ClanMatchAppearSlot*>(child)) slot->showSp();
        }
    }

    void onProceed() {
        NodeContext ctx;
        // The board's init fails without this entry.
        ctx.putSmartPtr("info", getInfoPtr());
        replaceView(UIManager::sharedManager()->getNode(isVersion2() ? "clanMatchReady_v2" : "clanMatchReady", &ctx));
    }
};

const ControllerRegister<ClanMatchAppearController> kRegister("ClanMatchAppearController");

}  // namespace
}  // namespace dugout
