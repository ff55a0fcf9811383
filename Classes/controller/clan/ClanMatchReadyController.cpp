#include <algorithm>

#include "api/GameApi.h"
#include "controller/clan/ClanMatchController.h"
#include "kiv/popup/UIAlertPopup.h"
#include "model/clan/ClanPlayInfo.h"
#include "model/clan/ClanRecords.h"
#include "node/MenuBar.h"
#include "node/clan/ClanMatchSlots.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

constexpr int kMyTeamListTag = 20381;
constexpr int kOtherTeamListTag = 20382;

// The board between the games of a clan match: the teams of both clans with their results so far, and the choice of
// the own team for the next game.
class ClanMatchReadyController : public ClanMatchController {
public:
    bool init(NodeContext* ctx) override {
        if (!ClanMatchController::init(ctx)) return false;
        const ClanPlayInfo& info = getInfo();
        showAni_ = ctx->getBool("showAni");
        ctx->putIntAsStr("roundNo", info.roundNo);
        if (showAni_) {
            ctx->putInt("isShowAni", 1);
            ctx->putInt("oldPoint", std::max(0, info.myClan->point - info.pointDelta));
            ctx->putInt("newPoint", info.myClan->point);
            ctx->putInt("dir", info.pointDelta < 0 ? -1 : 1);
            ctx->putIntAsStr("delta", info.pointDelta);
        } else {
            ctx->putInt("oldPoint", info.myClan->point);
        }
        ctx->putInt("myTeamListTag", kMyTeamListTag);
        ctx->putInt("otherTeamListTag", kOtherTeamListTag);
        ctx->putHandler("slotTouchHandler", {this, &ClanMatchReadyController::onSlotTouch});
        putBtnHandler("mbGameStartBtn", &ClanMatchReadyController::onGameStartBtnClick);
        useRightButton("gameStartBtn");
        return true;
    }

    void onEnter() override {
        ClanMatchController::onEnter();
        // The first generation's board is left by playing on; one without a team to send would hold the player for
        // good, so its back key asks for the clan again.
        if (isVersion2() || getInfo().myWaitTeams.empty()) {
            if (MenuBar* bar = MenuBar::sharedMenuBar()) bar->showBackButton();
        }
        showCompleteAchvs();
    }

    void onViewChanged() override {
        setRows(findNode(kOtherTeamListTag), isVersion2() ? buildTeamList(false) : buildTeamListV1(false));
        setRows(findNode(kMyTeamListTag), isVersion2() ? buildTeamList(true) : buildTeamListV1(true));
    }

private:
    // Finished teams first, then the waiting ones, numbered on; the team of the current round is chosen.
    NodeList buildTeamListV1(bool mine) const {
        const ClanPlayInfo& info = getInfo();
        NodeList slots;
        int number = 0;
        for (const auto& team : mine ? info.myFinishedTeams : info.otherFinishedTeams) {
            ++number;
            slots.push_back(
                ClanMatchSlot::create(team, number, number == info.roundNo - 1, true, false, mine, info.version));
        }
        for (const auto& team : mine ? info.myWaitTeams : info.otherWaitTeams) {
            ++number;
            slots.push_back(
                ClanMatchSlot::create(team, number, false, false, number == info.roundNo, mine, info.version));
        }
        return slots;
    }

    // Both grids show their teams as the home side.
    NodeList buildTeamList(bool mine) const {
        const ClanPlayInfo& info = getInfo();
        const int nextId = mine ? info.getNextMyTeamId() : info.getNextOtherTeamId();
        NodeList slots;
        int number = 0;
        for (const auto& team : mine ? info.myTeams : info.otherTeams) {
            const bool finished = team->isFinished();
            const bool showAni = finished && showAni_ && info.isLastGameTeam(*team);
            slots.push_back(ClanMatchSlot::create(team, ++number, showAni, finished, team->getTeamId() == nextId, true,
                                                  info.version));
        }
        return slots;
    }

    std::vector<ClanMatchSlot*> mySlots() {
        std::vector<ClanMatchSlot*> slots;
        Node* content = listContent(findNode(kMyTeamListTag));
        if (!content) return slots;
        for (Node* child : content->getChildren()) {
            if (auto* slot = dynamic_cast<ClanMatchSlot*>(child)) slots.push_back(slot);
        }
        return slots;
    }

    void onSlotTouch(Node* sender) {
        auto* touched = dynamic_cast<ClanMatchSlot*>(sender);
        if (!touched || touched->isFinished()) return;
        for (ClanMatchSlot* slot : mySlots()) slot->setSelected(slot == touched);
    }

    void onGameStartBtnClick() {
        for (ClanMatchSlot* slot : mySlots()) {
            if (!slot->isSelected()) continue;
            // The first generation counts among the waiting teams, the second among all.
            const int n = isVersion2() ? slot->getRoundNo() : slot->getRoundNo() - getInfo().roundNo + 1;
            GameApi::setClanGameTeam(
                n, {this, &ClanMatchReadyController::processCommonInfo, &ClanMatchReadyController::processError})
                .send();
            return;
        }
    }

    bool processError(const std::string& resultCode, const JSONNode&) override {
        const char* alert = resultCode == "CLAN_SEASON_FINISHED" ? "clanSeasonFinishedPopup"
                            : resultCode == "CANNOT_CLAN_PLAY"   ? "cannotClanPlayPopup"
                                                                 : nullptr;
        if (!alert) {
            // The board may be out of date or damaged, and its choice would be refused again: it is asked for anew
            // under the server's popup.
            getClan();
            return false;
        }
        UIAlertPopup::create(alert, {this, &ClanMatchReadyController::onRefreshClick});
        return true;
    }

    bool showAni_ = false;
};

const ControllerRegister<ClanMatchReadyController> kRegister("ClanMatchReadyController");

}  // namespace
}  // namespace dugout
