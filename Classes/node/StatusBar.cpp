/*
 * Builds a bar from a layout and keeps its numbers in step with the current team. A full build in
 * refresh drops the children and applies the layout with values and node tags; update then finds
 * those nodes by tag and changes what moved. energy_, ticket_, ap_ and cash_ hold what is shown,
 * and their difference from the team drives both the new labels and the gain effects. Taps and the
 * main button push jobs to the game context, where mainJob waits until its reply or the request's
 * expiry ends it.
 */
#include "node/StatusBar.h"

#include <fmt/format.h>

#include "api/GameApi.h"
#include "core/GameContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "kiv/controller/KivController.h"
#include "kiv/layer/HorizontalLayer.h"
#include "kiv/node/ClippingSprite.h"
#include "kiv/node/ExtLabel.h"
#include "kiv/node/NumberProtocol.h"
#include "kiv/ui/UIManager.h"
#include "model/MainInfo.h"
#include "model/Team.h"
#include "model/TeamRoster.h"
#include "util/Activity.h"
#include "util/ListUtils.h"
#include "util/Places.h"

namespace dugout {
namespace {

constexpr int kApLabelTag = 20046;
constexpr int kCashLabelTag = 20047;
constexpr int kEffectContainerTag = 20052;
constexpr int kNaviContainerTag = 20053;
constexpr int kNaviContentTag = 20054;
constexpr int kTouchPriority = -128;

int colorIndexOf(const Refillable& counter) {
    return counter.extendTime > 0 ? 1 : 0;
}

}  // namespace

// Team and roster must both exist, since refresh uses them unchecked. The shown values are set
// before it, so that update does not take the opening numbers for gains.
bool StatusBar::init() {
    const GameContext* game = GameContext::getInstance();
    const auto team = game->getTeam();
    if (!team || !game->getRoster()) return false;
    energy_.shown = team->energy;
    ticket_.shown = team->ticket;
    ap_ = team->ap;
    cash_ = team->cash;
    refresh();
    return true;
}

StatusBar* StatusBar::sharedStatusBar() {
    const Scene* scene = Director::sharedDirector()->getRunningScene();
    return scene ? dynamic_cast<StatusBar*>(scene->getChildByTag(kSceneTag)) : nullptr;
}

void StatusBar::refreshShared() {
    if (StatusBar* bar = sharedStatusBar()) bar->refresh();
}

void StatusBar::storeRoster(std::shared_ptr<TeamRoster> roster) {
    GameContext::getInstance()->setRoster(std::move(roster));
    refreshShared();
}

// Energy, tickets, AP and cash come from the shown fields and not from the team, so a gain that
// update has not met yet still counts as one after the rebuild.
void StatusBar::refresh() {
    const GameContext* game = GameContext::getInstance();
    const int overall = game->getRoster()->getOverall();
    NodeContext ctx;
    ctx.putStr("teamName", game->getTeam()->teamName);
    ctx.putStr("badgeCode", game->getTeam()->badgeCode);
    ctx.putIntAsStr("overall", overall);
    ctx.putStr("overallGrade", TeamRoster::getOverallGrade(overall));
    putCounter(ctx, "energy", "maxEnergy", energy_);
    putCounter(ctx, "ticket", "maxTicket", ticket_);
    ctx.putInt("ap", ap_);
    ctx.putInt("apLabelTag", kApLabelTag);
    ctx.putInt("cash", cash_);
    ctx.putInt("cashLabelTag", kCashLabelTag);
    ctx.putInt("effectContainerTag", kEffectContainerTag);
    ctx.putInt("naviContainerTag", kNaviContainerTag);
    ctx.putInt("touchPriority", kTouchPriority);
    ctx.putHandler("logoTouchHandler", {this, &StatusBar::onLogoTouch});
    ctx.putHandler("apBtnHandler", {this, &StatusBar::onApBtnClick});

    // Applying places the root anew, which would bring back a bar that has slid away.
    const Vec2 position = getPosition();
    // The tags are the same in each build, so an old node left in place could be found instead of
    // the new one.
    removeAllChildren();
    UIManager::sharedManager()->apply(this, "qor.statusBar", &ctx);
    setPosition(position);
    showRefill(energy_);
    showRefill(ticket_);
    // Sent last, when the new nodes are in place. A strip from showNavi went with the old children
    // and needs another showNavi.
    MsgManager::getInstance()->publish(MsgId::kStatusBarRefreshed);
}

// The layout keys are built from the two names: energy and maxEnergy give energyColorIndex,
// energyLabelTag and maxEnergyLabelTag, among others.
void StatusBar::putCounter(NodeContext& ctx, const std::string& name, const std::string& maxName,
                           const Counter& counter) {
    ctx.putInt(name, counter.shown.value);
    ctx.putIntAsStr(maxName, counter.shown.getCap());
    ctx.putInt(name + "ColorIndex", colorIndexOf(counter.shown));
    ctx.putInt(name + "LabelTag", counter.labelTag);
    ctx.putInt(maxName + "LabelTag", counter.maxLabelTag);
    ctx.putInt(name + "RefillTimePanelTag", counter.panelTag);
    ctx.putInt(name + "RefillProgressTag", counter.progressTag);
    // The handler keeps a reference and reads the counter when the tap comes, so the counter must
    // live as long as the bar, as energy_ and ticket_ do.
    ctx.putHandler(name + "TouchHandler", {this, [this, &counter] { showRefillPanel(counter); }});
}

void StatusBar::slideUp() {
    // A slide the other way may still be running and would go on moving the bar against this one.
    stopAllActions();
    UIManager::sharedManager()->applyActions(this, "qor.statusBarSlideUpAction");
}

void StatusBar::slideDown() {
    stopAllActions();
    UIManager::sharedManager()->applyActions(this, "qor.statusBarSlideDownAction");
}

void StatusBar::showNavi(const std::string& location) {
    Node* container = NodeUtils::findNode(this, kNaviContainerTag);
    if (!container) return;
    if (location.empty()) return container->removeAllChildren();

    NodeContext ctx;
    ctx.putStr("location", location);
    ctx.putInt("naviContentTag", kNaviContentTag);
    Node* strip = fillContainer(container, "qor.statusBar_navi", &ctx);
    // The strip is as wide as the longest location; what this one leaves unused goes off the screen.
    if (const auto* row = NodeUtils::findNode<HorizontalLayer>(strip, kNaviContentTag)) {
        // A strip 300 wide whose row fills 220 moves 80 to the left.
        strip->setPositionX(strip->getPosition().x - (strip->getWidth() - row->getInnerSize().width));
    }
}

void StatusBar::onEnter() {
    Node::onEnter();
    scheduleUpdate();
    MsgManager::getInstance()->subscribe(MsgId::kButtonClick, this, &StatusBar::onButtonClick);
}

void StatusBar::onExit() {
    GameContext::getInstance()->cancelJob(this);
    // With mainRequest_ empty, processMain drops a reply that arrives after the bar has left.
    mainRequest_.reset();
    MsgManager::getInstance()->unsubscribeAll(this);
    unscheduleUpdate();
    Node::onExit();
}

void StatusBar::update(float /*dt*/) {
    // Whichever way the request failed, the jobs behind it must not wait for ever.
    if (mainRequest_ && mainRequest_->expired()) endMainJob();

    const auto team = GameContext::getInstance()->getTeam();
    if (!team) return;
    // All four calls run whatever the others return, since each also updates its label and shown
    // value.
    showGains({follow(energy_, team->energy), follow(ticket_, team->ticket), follow(ap_, team->ap, kApLabelTag),
               follow(cash_, team->cash, kCashLabelTag)});
    showRefill(energy_);
    showRefill(ticket_);
}

// A card that turns under the bar must not show through it.
void StatusBar::visit() {
    Renderer::get().setDepthFunc(DepthFunc::Always);
    Node::visit();
    Renderer::get().setDepthFunc(DepthFunc::LessEqual);
}

bool StatusBar::follow(Counter& counter, const Refillable& current) {
    if (counter.shown == current) return false;
    // The value goes before the whole record: once counter.shown is overwritten, the inner call
    // would see no difference, leave the label old and report no rise.
    const bool rose = follow(counter.shown.value, current.value, counter.labelTag);
    counter.shown = current;
    if (auto* label = NodeUtils::findNode<ExtLabel>(this, counter.maxLabelTag)) {
        label->setString(std::to_string(current.getCap()));
        label->setColorIndex(colorIndexOf(current));
    }
    return rose;
}

bool StatusBar::follow(int& shown, int current, int labelTag) {
    if (shown == current) return false;
    if (auto* label = NodeUtils::findNode<NumberProtocol>(this, labelTag)) label->setNumber(current);
    // exchange gives back the old number: from 5 to 8 it compares 5 < 8 and reports a rise, from 8
    // to 3 it does not.
    return std::exchange(shown, current) < current;
}

void StatusBar::showGains(const Gains& gains) {
    if (!gains.energy && !gains.ticket && !gains.ap && !gains.cash) return;
    NodeContext ctx;
    ctx.putInt("effectEnergy", gains.energy);
    ctx.putInt("effectTicket", gains.ticket);
    ctx.putInt("effectAp", gains.ap);
    ctx.putInt("effectCash", gains.cash);
    fillContainer(NodeUtils::findNode(this, kEffectContainerTag), "qor.statusBarEffect", &ctx);
}

void StatusBar::showRefill(const Counter& counter) {
    const Refillable& shown = counter.shown;
    // getTime and refillTime count milliseconds, period counts seconds. With a period of 600 and
    // 150000 elapsed, the ratio is 0.25 and 450 seconds remain, shown as 07:30.
    const int64_t elapsed = GameContext::getInstance()->getTime() - shown.refillTime;
    const bool refilling = shown.refillTime != 0;

    if (auto* progress = NodeUtils::findNode<ClippingSprite>(this, counter.progressTag)) {
        const double ratio = refilling && shown.period != 0 ? static_cast<double>(elapsed) / 1000 / shown.period : 0;
        progress->setWidthRatio(static_cast<float>(ratio));
        progress->getParent()->setVisible(refilling);
    }

    const Node* panel = NodeUtils::findNode(this, counter.panelTag);
    // The text is only worked out while the panel is open; its first child has to be the label.
    if (!panel || !panel->isVisible() || panel->getChildren().empty()) return;
    const int64_t seconds = std::max<int64_t>((int64_t{shown.period} * 1000 - elapsed) / 1000, 0);
    const std::string text = fmt::format("{:02}:{:02} 남음", seconds / 60, seconds % 60);
    auto* label = dynamic_cast<LabelProtocol*>(panel->getChildren().front().get());
    if (label && label->getString() != text) label->setString(text);
}

// A refillTime of 0 means that nothing is refilling, so there is no time to show. Stopping the old
// action lets a second tap start it afresh.
void StatusBar::showRefillPanel(const Counter& counter) {
    Node* panel = NodeUtils::findNode(this, counter.panelTag);
    if (!enabled_ || !panel || counter.shown.refillTime == 0) return;
    panel->stopAllActions();
    UIManager::sharedManager()->applyActions(panel, "qor.refillInfoPanelAction");
}

void StatusBar::onButtonClick(const Msg& msg) {
    if (msg.as<StrMsg>().str == "mbMainBtn") GameContext::getInstance()->pushJob(this, &StatusBar::mainJob, true);
}

// A tap that began before a request went out ends after it; the screen that its answer brings comes first.
void StatusBar::onLogoTouch() {
    if (enabled_ && !isScreenChanging()) GameContext::getInstance()->pushJob(this, &StatusBar::mainJob, true);
}

void StatusBar::onApBtnClick() {
    if (enabled_ && !isScreenChanging()) GameContext::getInstance()->pushJob(this, &StatusBar::apClickJob, true);
}

// True ends the job at once, whereas mainJob returns false and stays until endMainJob pops it.
bool StatusBar::apClickJob() {
    openPlace(ShopPlace{"TEAM", this});
    return true;
}

// Every push runs the front job again, so this one must know that it is already waiting.
bool StatusBar::mainJob() {
    if (!mainRequest_) mainRequest_ = GameApi::getMainInfo({this, &StatusBar::processMain}).send();
    return false;
}

void StatusBar::processMain(const JSONNode& data) {
    if (!mainRequest_) return;
    GameContext::getInstance()->setMainInfo(std::make_shared<MainInfo>(data));
    if (const auto roster = data.getShared<TeamRoster>("roster")) storeRoster(roster);
    // The view opens after the context has the new main info, and the roster if one came, so it
    // does not start from the old ones.
    KivController::showView("mainLayer");
    endMainJob();
}

void StatusBar::endMainJob() {
    mainRequest_.reset();
    GameContext* game = GameContext::getInstance();
    // showView may have led to onExit, which cancels the bar's jobs; popping without this check
    // could remove another one's job.
    if (game->hasJob(this, &StatusBar::mainJob)) game->popJob(true);
}

}  // namespace dugout
