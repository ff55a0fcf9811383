/*
 * Runs the award screens at the end of a season's stages: the title holders, paged within one
 * view, and the champion. Both take an info object from the context, put players and records under
 * numbered keys, and end by asking the server to proceed with the league, whose reply picks the
 * next screen. Achievements completed on the way are shown in a popup, after the last page for the
 * title holders and on arrival for the champion.
 */
#include <fmt/format.h>

#include "controller/league/LeagueController.h"
#include "core/GameContext.h"
#include "model/Player.h"
#include "model/Team.h"
#include "model/league/LeagueAwards.h"
#include "popup/CompleteAchvPopup.h"
#include "util/ViewUtils.h"

namespace dugout {
namespace {

// Given to the view as contentTag in init and looked up again in showPage, so both sides agree on
// the node whose content is swapped.
constexpr int kContentTag = 20137;

// Used by both screens, so their layouts share these keys. Records are numbered from 1: two of
// them fill title1, record1, title2 and record2.
void putMvp(NodeContext& ctx, const Mvp& mvp) {
    ctx.putPtr("player", mvp.player.get());
    for (int no = 0; const MvpRecord& record : mvp.records) {
        ctx.putStr(fmt::format("title{}", ++no), record.title);
        ctx.putStr(fmt::format("record{}", no), record.recordStr);
    }
}

// The regular season's awards, a page for each press of OK.
class LeagueTitleHolderController : public LeagueController {
public:
    bool init(NodeContext* ctx) override {
        info_ = ctx->getSmartPtr<LeagueTitleHolderInfo>("info");
        ctx->putInt("contentTag", kContentTag);
        useOkButton({this, &LeagueTitleHolderController::onOkBtnClick});
        // The other methods read info_ without a check, so a context without it has to be refused
        // here.
        return info_ != nullptr;
    }

    // The first page waits until the view is there, because showPage looks for the content node in
    // it.
    void onViewChanged() override { showPlayerAwards("titleHolder_fielder", info_->award.fielders); }

private:
    // The page now on screen, not the next one; the order of the pages is set in onOkBtnClick.
    enum class Page { Fielders, Pitchers, Mvp };

    // The first press shows the pitchers, the second the MVP, and the third leaves. With
    // achievements to show, the third opens their popup and the league proceeds only when that
    // closes. page_ stays at Mvp from then on.
    void onOkBtnClick() {
        if (page_ == Page::Fielders) {
            page_ = Page::Pitchers;
            showPlayerAwards("titleHolder_pitcher", info_->award.pitchers);
        } else if (page_ == Page::Pitchers) {
            page_ = Page::Mvp;
            showMvp();
        } else if (info_->completeAchvs.empty()) {
            proceedCurrentLeague();
        } else {
            CompleteAchvPopup::create(info_->completeAchvs,
                                      {this, &LeagueTitleHolderController::onCompleteAchvPopupClosed});
        }
    }

    void onCompleteAchvPopupClosed() {
        // The team is optional in the info. When present it is stored before the request, so the
        // next screen starts from the updated team.
        if (info_->team) GameContext::getInstance()->updateTeam(info_->team);
        proceedCurrentLeague();
    }

    void showPlayerAwards(const char* layout, const PlayerRecordRankList& holders) {
        NodeContext ctx;
        // The increment sits in the first key, so the four lines after it use the same number. The
        // first holder gets player1, record1, teamName1, badgeCode1 and bMyPlayer1; an empty list
        // sets no keys.
        for (int no = 0; const auto& holder : holders) {
            ctx.putPtr(fmt::format("player{}", ++no), holder->player.get());
            ctx.putStr(fmt::format("record{}", no), holder->recordStr);
            ctx.putStr(fmt::format("teamName{}", no), holder->teamName);
            ctx.putStr(fmt::format("badgeCode{}", no), holder->badgeCode);
            ctx.putBool(fmt::format("bMyPlayer{}", no), holder->myPlayer);
        }
        showPage(layout, ctx);
    }

    void showMvp() {
        const Mvp& mvp = info_->award.mvp;
        NodeContext ctx;
        putMvp(ctx, mvp);
        ctx.putStr("teamName", mvp.teamName);
        ctx.putStr("badgeCode", mvp.badgeCode);
        showPage("titleHolder_mvp", ctx);
    }

    void showPage(const char* layout, NodeContext& ctx) { setView(findNode(kContentTag), layout, &ctx); }

    std::shared_ptr<LeagueTitleHolderInfo> info_;
    Page page_ = Page::Fielders;
};

class LeagueChampionController : public LeagueController {
public:
    bool init(NodeContext* ctx) override {
        info_ = ctx->getSmartPtr<LeagueChampInfo>("info");
        if (!info_) return false;
        ctx->putStr("badgeCode", info_->team->badgeCode);
        ctx->putStr("teamName", info_->team->teamName);
        putMvp(*ctx, info_->mvp);
        useOkButton({this, &LeagueChampionController::proceedCurrentLeague});
        return true;
    }

    void onViewChanged() override {
        // Closing this popup triggers nothing further; the season moves on only with the OK
        // button, unlike on the title holders' screen.
        if (!info_->completeAchvs.empty()) CompleteAchvPopup::create(info_->completeAchvs);
    }

private:
    std::shared_ptr<LeagueChampInfo> info_;
};

const ControllerRegister<LeagueTitleHolderController> kRegisterTitles("LeagueTitleHolderController");
const ControllerRegister<LeagueChampionController> kRegisterChampion("LeagueChampionController");

}  // namespace
}  // namespace dugout
