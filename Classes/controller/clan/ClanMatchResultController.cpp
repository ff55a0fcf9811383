/*
 * Shows the outcome held in one ClanPlayInfo, on two paths. The first generation gets its point
 * values in init and a plain list of its finished teams. In the second, each game's slot reports
 * back through onSlotFinished; the last report starts showBonus, whose header gets showMenu as its
 * next step. Both paths end in onOkBtnClick, which asks the server to move on.
 */
#include <algorithm>

#include "api/GameApi.h"
#include "controller/clan/ClanMatchController.h"
#include "kiv/ui/UIManager.h"
#include "model/clan/ClanPlayInfo.h"
#include "model/clan/ClanRecords.h"
#include "node/clan/ClanMatchSlots.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

constexpr int kHeaderTag = 20383;
constexpr int kMenuTag = 20384;

// How a clan match went. The second generation reveals its games one after another, then the bonus, then the menu.
class ClanMatchResultController : public ClanMatchController {
public:
    bool init(NodeContext* ctx) override {
        if (!ClanMatchController::init(ctx)) return false;
        const ClanPlayInfo& info = getInfo();
        if (isVersion2()) {
            putHeader(*ctx);
            ctx->putInt("headerTag", kHeaderTag);
            ctx->putInt("menuTag", kMenuTag);
            lockStatusBar();
        } else {
            ctx->putStr("clanName", info.myClan->clanName);
            ctx->putStr("stadiumName", info.myClan->stadiumName);
            ctx->putStr("stadiumImgPath", info.myClan->stadiumImgPath);
            ctx->putInt("oldPoint", info.oldPoint);
            ctx->putInt("newPoint", info.newPoint);
            // Going from 120 to 100 gives dir -1 and delta -20; an unchanged point counts as
            // upward, with dir 1 and delta 0.
            ctx->putInt("dir", info.newPoint < info.oldPoint ? -1 : 1);
            ctx->putIntAsStr("delta", info.newPoint - info.oldPoint);
        }
        ctx->putHandler("okBtnHandler", {this, &ClanMatchResultController::onOkBtnClick});
        listenTo({MsgId::kBackKey});
        return true;
    }

    // The back key leaves as the OK button does, once that shows.
    void onMsg(const Msg& msg) override {
        ClanMatchController::onMsg(msg);
        if (msg.id != MsgId::kBackKey) return;
        // A missing menu counts as hidden, so the key does nothing until the menu is visible; the
        // first generation has no such wait.
        if (const Node* menu = findNode(kMenuTag); isVersion2() && !(menu && menu->isVisible())) return;
        onOkBtnClick();
    }

    void onViewChanged() override {
        const ClanPlayInfo& info = getInfo();
        NodeList slots;
        int number = 0;
        if (!isVersion2()) {
            for (const auto& team : info.myFinishedTeams) slots.push_back(ClanMatchResultSlot::create(team, ++number));
            return setRows(findNode(kListTag), slots);
        }
        // The count belongs to the slots built below, so it starts again with each rebuild.
        finishedSlots_ = 0;
        for (const auto& game : info.games) {
            // The home side is looked up among the own clan's teams, the away side among the
            // other's.
            slots.push_back(ClanMatchResultSlotV2::create(game, ++number, info.findMyTeam(game->homeTeamId),
                                                          info.findOtherTeam(game->awayTeamId),
                                                          {this, &ClanMatchResultController::onSlotFinished}));
        }
        setRows(findNode(kListTag), slots);
        // A match without games has nothing to reveal, so it goes on at once.
        if (info.games.empty()) showBonus();
    }

private:
    // The clan's point before the bonus, and both clans.
    void putHeader(NodeContext& ctx) const {
        const ClanPlayInfo& info = getInfo();
        const int point = info.myClan->point;
        ctx.putStr("homeClanName", info.myClan->clanName);
        // The point already includes the bonus, so it is taken off again: 350 with a bonus of 50
        // shows 300, and 30 with a bonus of 50 shows 0 rather than -20.
        ctx.putInt("homeClanPoint", info.bonusPoint > 0 ? std::max(0, point - info.bonusPoint) : point);
        ctx.putStr("awayClanName", info.otherClan->clanName);
        ctx.putInt("awayClanPoint", info.otherClan->point);
    }

    void onSlotFinished() {
        // With 3 games, the first two reports return here and the third goes on.
        if (++finishedSlots_ < static_cast<int>(getInfo().games.size())) return;
        showBonus();
    }

    void showBonus() {
        const ClanPlayInfo& info = getInfo();
        // Without a bonus the header stays as init filled it.
        if (info.bonusPoint < 1) return showMenu();
        NodeContext ctx;
        putHeader(ctx);
        ctx.putInt("newHomeClanPoint", info.myClan->point);
        ctx.putIntAsStr("bonusPoint", info.bonusPoint);
        ctx.putCallFunc("proceedCall", {this, &ClanMatchResultController::showMenu});
        fillContainer(findNode(kHeaderTag), "clanMatchResult_header_v2", &ctx);
    }

    void showMenu() {
        // onMsg tests this visibility, so showing the menu also lets the back key through.
        setNodeVisible(kMenuTag, true);
        showCompleteAchvs();
    }

    void onOkBtnClick() { GameApi::proceedClanGame({this, &ClanMatchResultController::processCommonInfo}).send(); }

    int finishedSlots_ = 0;
};

const ControllerRegister<ClanMatchResultController> kRegister("ClanMatchResultController");

}  // namespace
}  // namespace dugout
