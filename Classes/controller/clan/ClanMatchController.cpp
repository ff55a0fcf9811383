/*
 * Picks the screen for a clan match from the server's reply and gives the match screens their
 * common frame. A PLAY reply becomes a ClanPlayInfo, matchView names the view for it, and the info
 * travels there in the context, where init takes it up. A MATCHING reply opens a popup instead.
 * While a match screen is up, onEnter and onExit change the shared status and menu bars in pairs.
 */
#include "controller/clan/ClanMatchController.h"

#include "core/GameContext.h"
#include "kiv/util/KivUtils.h"
#include "model/Parsing.h"
#include "model/Team.h"
#include "model/clan/ClanPlayInfo.h"
#include "model/clan/ClanRecords.h"
#include "node/MenuBar.h"
#include "node/StatusBar.h"
#include "popup/CompleteAchvPopup.h"
#include "popup/clan/ClanMatchingPopup.h"

namespace dugout {
namespace {

constexpr int kVersion2 = 2;

// The appearance comes once, on the way from the matched popup; the board follows each game, and the result the last.
std::string matchView(const ClanPlayInfo& info, bool showAni, NodeContext& ctx) {
    // The first generation tells the stage from the own clan's lists alone: 0 finished is the
    // appearance, 2 finished with 3 waiting the board, 5 finished with 0 waiting the result.
    if (info.version != kVersion2) {
        if (info.myFinishedTeams.empty()) return "clanMatchAppear";
        return info.myWaitTeams.empty() ? "clanMatchResult" : "clanMatchReady";
    }
    if (info.finished) return "clanMatchResult_v2";
    // Without the animation even round 1 goes straight to the board.
    if (info.roundNo == 1 && showAni) return "clanMatchAppear_v2";
    ctx.putBool("showAni", showAni);
    return "clanMatchReady_v2";
}

void showPlay(const JSONNode& reply, bool async, bool showAni) {
    ClanController::changeView(std::make_shared<ClanPlayInfo>(reply), async, showAni);
}

// The search for an opponent clan, from the clan's page.
void showMatching(const JSONNode& reply, bool, bool) {
    ClanMatchingPopup::create(reply.getInt("checkDelay"));
}

const ClanController::State kPlay("PLAY", &showPlay);
const ClanController::State kMatching("MATCHING", &showMatching);

}  // namespace

void enterClanAfterGame(const JSONNode& reply) {
    ClanController::changeView(reply, true, true);
}

void ClanController::changeView(const std::shared_ptr<ClanPlayInfo>& info, bool async, bool showAni) {
    NodeContext ctx;
    ctx.putSmartPtr("info", info);
    // matchView may add showAni to ctx, so it runs before ctx is moved away.
    const std::string view = matchView(*info, showAni, ctx);
    showClanView(view, std::move(ctx), async);
}

bool ClanMatchController::init(NodeContext* ctx) {
    info_ = ctx->getSmartPtr<ClanPlayInfo>("info");
    // The other methods dereference info_ unchecked, so a subclass has to stop when this fails.
    if (!info_) return false;
    setContextForClans(ctx);
    putBtnHandler("mbBackBtn", &ClanMatchController::onBackBtnClick);
    return true;
}

bool ClanMatchController::isVersion2() const {
    return info_->version == kVersion2;
}

void ClanMatchController::setContextForClans(NodeContext* ctx) const {
    putClanValues(*ctx, "my", *info_->myClan);
    putClanValues(*ctx, "other", *info_->otherClan);
    ctx->putInt("listTag", kListTag);
}

void ClanMatchController::onBackBtnClick() {
    getClan();
}

// The match is left only by its own buttons: the back key would leave a board that the server still holds.
void ClanMatchController::onEnter() {
    ClanController::onEnter();
    if (StatusBar* bar = StatusBar::sharedStatusBar()) {
        if (!isVersion2()) bar->slideUp();
        // The flag is read only on entering and leaving, so lockStatusBar has to be called before
        // onEnter.
        if (statusBarLocked_) bar->setEnabled(false);
    }
    if (MenuBar* bar = MenuBar::sharedMenuBar()) bar->hideBackButton();
}

void ClanMatchController::onExit() {
    if (StatusBar* bar = StatusBar::sharedStatusBar()) {
        if (!isVersion2()) bar->slideDown();
        if (statusBarLocked_) bar->setEnabled(true);
    }
    if (MenuBar* bar = MenuBar::sharedMenuBar()) bar->showBackButton();
    // The base class entered first, so it exits last.
    ClanController::onExit();
}

void ClanMatchController::showCompleteAchvs() {
    if (info_->completeAchvs.empty()) return;
    // The callback holds its own reference to the info, so the team is still there however long
    // the popup stays.
    CompleteAchvPopup::create(info_->completeAchvs, {this, [info = info_] {
                                                         if (info->team)
                                                             GameContext::getInstance()->updateTeam(info->team, false);
                                                     }});
}

}  // namespace dugout
