/*
 * Covers the making of a new league and the view of it once it stands. A template puts the grade,
 * the team and its past records into the context and then hands over to its base class, which is
 * the polling controller during creation and the plain league controller afterwards. The second
 * stage also lists the teams and lets the player go on with the OK button.
 */
#include <fmt/format.h>

#include "controller/league/LeagueWaitController.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/ui/UIManager.h"
#include "model/GameConstant.h"
#include "model/league/LeagueInfo.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

constexpr int kListTag = 20204;

// What is shown of a new league both while it is being made and once it stands.
template <class Base>
class LeagueCommonCreateController : public Base {
public:
    using Base::Base;

    bool init(NodeContext* ctx) override {
        const auto info = ctx->getSmartPtr<LeagueCreateInfo>("info");
        if (!info) return false;
        // Kept beyond init, because the team slots are built later and choose a value by it.
        championLeague_ = info->gradeInfo.grade == GameConstant::gradeChampion;

        ctx->putIntAsStr("grade", info->gradeInfo.grade);
        ctx->putStr("gradeName", info->gradeInfo.gradeName);
        // Keys count from 1: the first line goes to "content1", the second to "content2".
        for (int no = 0; const std::string& line : info->gradeInfo.descriptionLines) {
            ctx->putStr(fmt::format("content{}", ++no), line);
        }
        ctx->putStr("teamName", info->team->teamName);
        ctx->putStr("badgeCode", info->team->badgeCode);
        for (int no = 0; const auto& record : info->records) {
            // Only this line advances the number; the next three reuse it, so the first record
            // fills existRecord1, grade1, gradeName1 and rank1. Records that do not exist leave
            // their keys unset.
            ctx->putInt(fmt::format("existRecord{}", ++no), 1);
            ctx->putIntAsStr(fmt::format("grade{}", no), record->grade);
            ctx->putStr(fmt::format("gradeName{}", no), record->gradeName);
            ctx->putIntAsStr(fmt::format("rank{}", no), record->rank);
        }
        // A placeholder for when no rank is known; LeagueStartController overwrites it.
        ctx->putStr("rank", "-");
        ctx->putInt("isPenalty", info->penalty);
        ctx->putInt("listTag", kListTag);
        ctx->putInt("isChampionLeague", championLeague_);
        // Runs last and on the same context, from which the waiting base reads its "checkDelay".
        return Base::init(ctx);
    }

protected:
    bool isChampionLeague() const { return championLeague_; }

private:
    bool championLeague_ = false;
};

class LeagueCreateController : public LeagueCommonCreateController<LeagueWaitController> {
public:
    // The code passes through the inherited constructor to LeagueWaitController, which keeps
    // polling while the reply carries it.
    LeagueCreateController() : LeagueCommonCreateController("ALREADY_CREATING_LEAGUE") { blockBack(); }

    void onViewChanged() override { UIAlertPopup::popup("leagueCreateProgressPopup"); }

    void onExit() override {
        // Takes down the progress popup that onViewChanged opened.
        Popup::hideAll();
        LeagueCommonCreateController::onExit();
    }
};

class LeagueStartController : public LeagueCommonCreateController<LeagueController> {
public:
    bool init(NodeContext* ctx) override {
        teamList_ = ctx->getSmartPtr<LeagueTeamList>("teamList");
        if (!teamList_ || !LeagueCommonCreateController::init(ctx)) return false;
        // Must follow the common init, which sets "rank" to "-" and would wipe out the real value.
        if (const LeagueTeam* own = teamList_->findOwn()) ctx->putIntAsStr("rank", own->rank);
        useOkButton({this, &LeagueStartController::proceedCurrentLeague});
        return true;
    }

    void onViewChanged() override {
        fillList(findNode(kListTag), *teamList_, [this](const auto& team) { return makeSlot(*team); });
    }

private:
    Node* makeSlot(const LeagueTeam& team) const {
        NodeContext ctx;
        ctx.putInt("isMe", team.ownTeam);
        ctx.putStr("teamName", team.teamName);
        ctx.putStr("badgeCode", team.badgeCode);
        ctx.putIntAsStr("rank", team.rank);
        // In the champion league the "overall" field of the slot carries contChampCnt instead.
        ctx.putIntAsStr("overall", isChampionLeague() ? team.contChampCnt : team.overall);
        return UIManager::sharedManager()->getNode("leagueStartSlot", &ctx);
    }

    std::shared_ptr<LeagueTeamList> teamList_;
};

const ControllerRegister<LeagueCreateController> kRegisterCreate("LeagueCreateController");
const ControllerRegister<LeagueStartController> kRegisterStart("LeagueStartController");

}  // namespace
}  // namespace dugout
