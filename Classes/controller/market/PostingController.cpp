/*
 * Shows a board of players offered for auction, takes a bid through a keypad popup and settles the
 * offers once bidding is over. A server reply is parsed into a board by changeView, handed through
 * the view context to init, and turned into tiles by onViewChanged. A button's tag leads back to
 * its offer, whose ids go out with the request. Bids, settlements and some errors end in reload,
 * whose reply builds a new view at the old scroll position instead of patching the current one.
 * The offers belong to the board, so the keypad and the handlers borrow them from it.
 */
#include "controller/market/PostingController.h"

#include "api/GameApi.h"
#include "core/GameContext.h"
#include "kiv/layer/TouchPriority.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/KivUtils.h"
#include "model/Parsing.h"
#include "model/Player.h"
#include "model/Reward.h"
#include "model/Team.h"
#include "model/TeamRoster.h"
#include "node/Countdown.h"
#include "node/StatusBar.h"
#include "popup/PlayerGetPopup.h"
#include "popup/TutorialPopup.h"
#include "util/LayoutUtils.h"
#include "util/ListUtils.h"
#include "util/PlayerUtils.h"

namespace dugout {
namespace {

// These tags go to the layouts through the context and serve again to find the nodes, so both uses
// must take the same constant.
constexpr int kRemainTimeLabel1Tag = 20205;
constexpr int kRemainTimeLabel2Tag = 20206;
constexpr int kListTag = 20207;
constexpr int kApLabelTag = 20208;
constexpr int kHistoryScrollTag = 20209;
constexpr int kHistoryGroupTag = 20210;
// Highest amount the keypad accepts, eight digits long; setAp clamps to it.
constexpr int kMaxAp = 99'999'999;
constexpr int kShortName = 4;

std::string remainingText(int64_t ms) {
    return KivUtils::getRemainTimeStr(ms, "%02d : %02d : %02d");
}

// The tiles, the keypad and the bid alerts take their names from here, so a player reads the same
// in each.
std::string biddingName(const Player& player) {
    return PlayerUtils::getFullName(player);
}

// The keypad of a bid. Its back key takes off the last digit, as the device's Back key does.
class PostingCalculatorPopup : public Popup {
public:
    using OnConfirm = Callback<void(int ap)>;

    static PostingCalculatorPopup* create(const PsPlayer& offer, OnConfirm onConfirm) {
        return make<PostingCalculatorPopup>(offer, std::move(onConfirm));
    }

    bool init(const PsPlayer& offer, OnConfirm onConfirm) {
        if (!Popup::init(true, 0, kCloseOnBack)) return false;
        offer_ = &offer;
        onConfirm_ = std::move(onConfirm);
        NodeContext ctx;
        ctx.putHandler("okBtnHandler", {this, &PostingCalculatorPopup::onOkBtnClick});
        ctx.putHandler("cancelBtnHandler", {this, &PostingCalculatorPopup::onCloseClick});
        // The digit comes from the key's tag: with 12 entered, the key tagged 5 gives 12 * 10 + 5
        // = 125.
        ctx.putHandler("numberBtnHandler",
                       {this, [this](Node* sender) { setAp(int64_t{ap_} * 10 + sender->getTag()); }});
        ctx.putHandler("zeroBtnHandler", {this, [this] { setAp(int64_t{ap_} * 10); }});
        // The product is computed in 64 bits because 99,999,999 * 100 = 9,999,999,900 does not fit
        // a 32-bit int.
        ctx.putHandler("doubleZeroBtnHandler", {this, [this] { setAp(int64_t{ap_} * 100); }});
        ctx.putHandler("backBtnHandler", {this, [this] { setAp(ap_ / 10); }});
        ctx.putInt("apLabelTag", kApLabelTag);
        ctx.putStr("ap", "0");
        ctx.putStr("playerName", biddingName(*offer.player));
        applyLayout("postingCalculatorPopup", &ctx);
        return true;
    }

    int getAp() const { return ap_; }
    // Every key ends here, so the stored amount and its label change together. The clamp runs
    // before the narrowing cast: 12,345,678 followed by a 9 would be 123,456,789 and becomes
    // 99,999,999.
    void setAp(int64_t ap) {
        ap_ = static_cast<int>(std::clamp<int64_t>(ap, 0, kMaxAp));
        setLabelText(this, kApLabelTag, KivUtils::addCommas(ap_));
    }

    // Does not call the base handler, so Back leaves the keypad open even at 0, where 0 / 10 stays
    // 0. Leaving without a bid goes through the cancel button.
    void onBackBtnClick(Node*) override { setAp(ap_ / 10); }

private:
    // Asks once more with name and amount before anything is sent; onConfirm_ runs only from the
    // confirmation's callback.
    void onOkBtnClick() {
        NodeContext ctx;
        ctx.putStr("playerName", biddingName(*offer_->player));
        ctx.putStr("ap", KivUtils::addCommas(ap_));
        UIConfirmPopup::popup("postingBidConfirm",
                              {this,
                               [this] {
                                   Popup::hideTopMost();
                                   onConfirm_(ap_);
                               }},
                              &ctx);
    }

    // Borrowed from the board, which must outlive this popup, as the confirm step reads the
    // player's name through it again.
    const PsPlayer* offer_ = nullptr;
    OnConfirm onConfirm_;
    int ap_ = 0;
};

// Lists past periods as groups of rows, built once in init from the history it is given.
class PostingHistoryPopup : public Popup {
public:
    static PostingHistoryPopup* create(std::vector<std::shared_ptr<PsHistory>> history) {
        return make<PostingHistoryPopup>(std::move(history));
    }

    bool init(std::vector<std::shared_ptr<PsHistory>> history) {
        if (!Popup::init(true, 0, kCloseOnBack)) return false;
        history_ = std::move(history);
        NodeContext ctx;
        ctx.putHandler("okBtnHandler", {this, &PostingHistoryPopup::onCloseClick});
        ctx.putInt("scrollNodeTag", kHistoryScrollTag);
        ctx.putInt("scrollPriority", getPriorityForMenu() - 1);
        applyLayout("postingHistoryPopup", &ctx);
        NodeList groups;
        // Periods without slots are dropped first, so that isLast falls on the last group with
        // content. With slot counts 3, 2 and 0, the second period is marked last.
        std::vector<const PsHistory*> periods;
        for (const auto& period : history_) {
            if (!period->slots.empty()) periods.push_back(period.get());
        }
        for (const PsHistory* period : periods) {
            NodeContext groupCtx;
            groupCtx.putInt("slotListTag", kHistoryGroupTag);
            groupCtx.putBool("isLast", period == periods.back());
            Node* group = UIManager::sharedManager()->getNode("postingHistoryGroup", &groupCtx);
            if (!group) continue;
            fillList(NodeUtils::findNode<Node>(group, kHistoryGroupTag), period->slots, [](const auto& slot) {
                NodeContext row;
                row.putInt("playerType", slot->playerType);
                row.putStr("teamCode", KivUtils::toUpper(slot->teamCode));
                // The year is cut to two digits with a leading zero, so 2005 gives `05, and the
                // name is cut to kShortName.
                row.putStr("playerName",
                           KivUtils::format("`%02d ", slot->year % 100) + KivUtils::substr(slot->name, 0, kShortName));
                // An amount of 0 stands for a slot nobody won: the winner fields stay unset and a
                // dash takes the place of the amount.
                if (slot->ap != 0) {
                    row.putInt("existWinner", 1);
                    row.putStr("ap", KivUtils::addCommas(slot->ap));
                    row.putStr("winnerBadgeCode", slot->winnerBadgeCode);
                    row.putStr("winnerTeamName", slot->winnerTeamName);
                } else {
                    row.putStr("ap", "-");
                }
                return UIManager::sharedManager()->getNode("postingHistoryRow", &row);
            });
            groups.push_back(group);
        }
        setRows(findNode(kHistoryScrollTag), groups);
        return true;
    }

private:
    std::vector<std::shared_ptr<PsHistory>> history_;
};

// Built during static initialisation, so the controller is registered under this name before any
// screen is opened.
const ControllerRegister<PostingController> kRegister("PostingController");

}  // namespace

PsPlayer::PsPlayer(const JSONNode& node)
    : psId(node["psId"].asInt()),
      psCat(node["psCat"].asString()),
      slotNo(node["slotNo"].asInt()),
      player(std::make_shared<Player>(node["player"])),
      bidCnt(node["bidCnt"].asInt()),
      myStatus(node["myStatus"].asString()),
      myBidAp(node["myBidAp"].asInt()),
      success(node["success"].asBool()),
      winnerTeamName(node["winnerTeamName"].asString()),
      winnerBadgeCode(node["winnerBadgeCode"].asString()),
      winnerBidAp(node["winnerBidAp"].asInt()),
      existWinner(node["existWinner"].asBool()),
      owned(node.getBool("owned")),
      topWinnerBidAp(node["topWinnerBidAp"].asInt()) {}

// The status picks the tile layout and its buttons, and endTime is compared with the game clock in
// milliseconds.
PsBoard::PsBoard(const JSONNode& node)
    : status(node["status"].asString()),
      endTime(node["endTime"].asLong()),
      psPlayers(node["psPlayers"].asSharedList<PsPlayer>()) {}

namespace {

// Turns the history's one-letter code into the number the row layout takes. Any other code, an
// empty one included, counts as NORMAL.
int historyPlayerType(const std::string& code) {
    if (code == "M") return static_cast<int>(PlayerType::MONSTER);
    if (code == "S") return static_cast<int>(PlayerType::SPECIAL);
    if (code == "J") return static_cast<int>(PlayerType::SEASON);
    return static_cast<int>(PlayerType::NORMAL);
}

}  // namespace

PsHistorySlot::PsHistorySlot(const JSONNode& node)
    : year(node["year"].asInt()),
      teamCode(node["teamCode"].asString()),
      name(node["name"].asString()),
      playerType(historyPlayerType(node["playerType"].asString())),
      winnerBadgeCode(node["winnerBadgeCode"].asString()),
      winnerTeamName(node["winnerTeamName"].asString()),
      ap(node["ap"].asInt()) {}

PsHistory::PsHistory(const JSONNode& node) : slots(readOptionalList<PsHistorySlot>(node, "slots")) {}

// A coordinate of -1 means there is no position to restore, and the new list then stays where it
// starts.
void PostingController::changeView(const JSONNode& data, Vec2 scrollPosition) {
    auto board = std::make_shared<PsBoard>(data);
    NodeContext ctx;
    ctx.putSmartPtr("psBoard", board);
    ctx.putFloat("scrollPosX", scrollPosition.x);
    ctx.putFloat("scrollPosY", scrollPosition.y);
    showViewAsync("posting", std::move(ctx));
}

// Fails without a board, since the methods below use board_ unchecked. The context is filled
// before the base init receives it.
bool PostingController::init(NodeContext* ctx) {
    board_ = ctx->getSmartPtr<PsBoard>("psBoard");
    if (!board_) return false;
    scrollPosition_ = {ctx->getFloat("scrollPosX", -1), ctx->getFloat("scrollPosY", -1)};
    helpFilename_ = ctx->getStr("helpFilename", "");
    // Clamped so that a board whose end has passed starts at zero and not at a negative time.
    const int64_t remaining = std::max<int64_t>(0, board_->endTime - GameContext::getInstance()->getTime());
    ctx->putBool("isRemainTimeVisible", board_->status != "PREV");
    ctx->putStr("remainTime", remainingText(remaining));
    ctx->putInt("remainTimeLabel1Tag", kRemainTimeLabel1Tag);
    ctx->putInt("remainTimeLabel2Tag", kRemainTimeLabel2Tag);
    ctx->putInt("listTag", kListTag);
    ctx->putStr("status", board_->status);
    ctx->putHandler("historyBtnHandler", {this, &PostingController::onHistoryBtnClick});
    ctx->putHandler("helpBtnHandler", {this, [this] {
                                           if (!helpFilename_.empty()) TutorialPopup::create("", helpFilename_, false);
                                       }});
    return ScreenController::init(ctx);
}

void PostingController::onViewChanged() {
    NodeList nodes;
    for (int index = 0; index < static_cast<int>(board_->psPlayers.size()); ++index) {
        if (Node* node = makeSlot(index)) nodes.push_back(node);
    }
    // Keeps the tiles in pairs: five offers get one empty tile, which makes six.
    if (board_->psPlayers.size() % 2 == 1) nodes.push_back(UIManager::sharedManager()->getNode("postingPlayer_empty"));
    setRows(findNode(kListTag), nodes);
    if (scrollPosition_.x != -1 && scrollPosition_.y != -1) {
        NodeContext ctx;
        ctx.putFloat("scrollPosX", scrollPosition_.x);
        ctx.putFloat("scrollPosY", scrollPosition_.y);
        ScrollPosition(ctx).restore(findNode(kListTag));
    }
    // The countdown waits for open popups and running requests, and starts again after a reload that failed.
    if (board_->endTime > GameContext::getInstance()->getTime()) {
        // Attached only while the end lies ahead, so a finished board is not requested again by a
        // timer.
        Countdown::attach(this, board_->endTime, {this, &PostingController::showRemaining},
                          {this, &PostingController::reload});
    }
}

Node* PostingController::makeSlot(int index) {
    const PsPlayer& offer = *board_->psPlayers[index];
    NodeContext ctx;
    ctx.putStr("psCat", offer.psCat);
    ctx.putPtr("player", offer.player.get());
    ctx.putStr("playerName", biddingName(*offer.player));
    ctx.putStr("bidCnt", KivUtils::addCommas(offer.bidCnt));
    ctx.putStr("status", board_->status);
    ctx.putStr("myStatus", offer.myStatus);
    ctx.putStr("myBidAp", KivUtils::addCommas(offer.myBidAp));
    // Tags start at 1, and offerOf takes the 1 off again. A node with tag 0 thus maps to -1 and
    // matches no offer.
    ctx.putInt("btnTag", index + 1);
    ctx.putInt("isOwned", offer.owned);
    ctx.putInt("priority", touch_priority::kRow);
    // The handler captures its own shared pointer, because the card gets only a raw one and the
    // player must live as long as the handler can run.
    ctx.putHandler("touchHandler", {this, [player = offer.player] {
                                        NodeContext card;
                                        card.putPtr("player", player.get());
                                        card.putStr("cardMode", "ALL");
                                        UIAlertPopup::popup("bigPlayerCardPopup", &card);
                                    }});
    if (board_->status == "BIDDING") {
        ctx.putInt("existTopWinnerBidAp", offer.topWinnerBidAp > 0);
        ctx.putStr("topWinnerBidAp", KivUtils::addCommas(offer.topWinnerBidAp));
        ctx.putHandler("bidBtnHandler", {this, &PostingController::onBidBtnClick});
        // One bid per offer: any status other than NONE disables the button.
        ctx.putBool("bidBtnEnabled", offer.myStatus == "NONE");
    } else {
        ctx.putHandler("proceedBtnHandler", {this, &PostingController::onProceedBtnClick});
        if (offer.existWinner) {
            ctx.putInt("existWinner", 1);
            ctx.putStr("winnerBadgeCode", offer.winnerBadgeCode);
            ctx.putStr("winnerTeamName", offer.winnerTeamName);
            ctx.putStr("winnerBidAp", KivUtils::addCommas(offer.winnerBidAp));
            ctx.putInt("isSuccess", offer.success);
            // Compares the amounts regardless of success, so the tile can tell a tie from being
            // outbid: 500 against 500 sets it, 500 against 600 does not.
            ctx.putInt("isEqualAp", offer.myBidAp == offer.winnerBidAp);
        }
        // BIDDING here is the team's own status on the offer, not the board's. Settling needs both
        // a bid still open and a winner.
        ctx.putBool("proceedBtnEnabled", offer.existWinner && offer.myStatus == "BIDDING");
    }
    return UIManager::sharedManager()->getNode("postingPlayer", &ctx);
}

// Gives null for a missing sender or a tag outside the board, so callers must check. The pointer
// stays valid only as long as board_ holds the offer.
const PsPlayer* PostingController::offerOf(Node* sender) const {
    const int index = sender ? sender->getTag() - 1 : -1;
    if (index < 0 || index >= static_cast<int>(board_->psPlayers.size())) return nullptr;
    return board_->psPlayers[index].get();
}

void PostingController::showRemaining(int64_t remainingMs) {
    setText(kRemainTimeLabel1Tag, remainingText(remainingMs));
    setText(kRemainTimeLabel2Tag, remainingText(remainingMs));
}

// The reply arrives in process, which replaces the whole view.
void PostingController::reload() {
    GameApi::getPosting({this, &PostingController::process}).send();
}

void PostingController::onBidBtnClick(Node* sender) {
    const PsPlayer* offer = offerOf(sender);
    if (!offer) return;
    // Remembered because the keypad's callback hands back only the amount.
    bidIndex_ = sender->getTag() - 1;
    PostingCalculatorPopup::create(*offer, {this, &PostingController::onBidApConfirm});
}

// An amount of 0 sends nothing. The balance check spares a request that cannot succeed, and a bid
// of the whole balance passes: with 5,000 AP, 5,000 is sent and 5,001 is not. The server may still
// refuse, which processError handles.
void PostingController::onBidApConfirm(int ap) {
    if (ap == 0 || bidIndex_ < 0) return;
    if (ap > GameContext::getInstance()->getTeam()->ap) {
        UIAlertPopup::popup("postingNotEnoughApPopup");
        return;
    }
    const PsPlayer& offer = *board_->psPlayers[bidIndex_];
    // The three ids together name the offer to the server; its position on the board is never
    // sent.
    GameApi::bidPosting(offer.psId, offer.psCat, offer.slotNo, ap,
                        {this, &PostingController::processBid, &PostingController::processError})
        .send();
}

void PostingController::processBid(const JSONNode& data) {
    auto team = std::make_shared<Team>(data["team"]);
    const Player player(data["player"]);
    NodeContext ctx;
    ctx.putStr("playerName", biddingName(player));
    ctx.putStr("ap", KivUtils::addCommas(data["ap"].asInt()));
    // Must come before the alert is created, or the alert would be closed with the other popups.
    Popup::hideAll();
    GameContext::getInstance()->updateTeam(std::move(team), false);
    UIAlertPopup::create("postingBidAlertPopup", MenuHandler(this, [this](Node*) { reload(); }), &ctx);
}

void PostingController::onProceedBtnClick(Node* sender) {
    const PsPlayer* offer = offerOf(sender);
    if (!offer) return;
    GameApi::proceedPosting(offer->psId, offer->psCat, offer->slotNo,
                            {this, &PostingController::processProceed, &PostingController::processError})
        .send();
}

// Stores the new team, and the roster if the reply has one, before showing the outcome, so that
// what follows works on current data. A reply without a roster leaves the stored one alone.
void PostingController::processProceed(const JSONNode& data) {
    auto team = std::make_shared<Team>(data["team"]);
    auto roster = data.has("roster") ? std::make_shared<TeamRoster>(data["roster"]) : nullptr;
    const JSONNode& result = data["result"];
    const std::string status = result["status"].asString();
    // The won player is read only on SUCCESS; for other outcomes the pointer stays null and the
    // branches below test that.
    auto playerGet = status == "SUCCESS" ? std::make_shared<PlayerGet>(result["playerGet"]) : nullptr;
    GameContext* game = GameContext::getInstance();
    game->setTeam(std::move(team));
    if (roster) StatusBar::storeRoster(std::move(roster));
    if (playerGet) {
        if (playerGet->type == PlayerGet::Type::NEW) {
            reload();
        } else {
            PlayerGetPopup::create(PlayerGetAppear::SIMPLE, playerGet, {this, &PostingController::reload},
                                   PlayerGetUpdateMode::REVEAL);
        }
    } else if (status == "FAILED") {
        // A lost bid reloads the board from the alert's handler, so the player sees the refund
        // notice first.
        UIAlertPopup::create("postingRefundAlertPopup", MenuHandler(this, [this](Node*) { reload(); }));
    }
}

void PostingController::process(const JSONNode& data) {
    // Read from the current list before changeView starts to replace it.
    const Vec2 position = [&] {
        NodeContext ctx;
        ScrollPosition(findNode(kListTag)).putInto(ctx);
        return Vec2{ctx.getFloat("scrollPosX", -1), ctx.getFloat("scrollPosY", -1)};
    }();
    Popup::hideAll();
    changeView(data, position);
}

// Returns true for the codes dealt with here and false to leave the rest to the caller.
bool PostingController::processError(const std::string& code, const JSONNode&) {
    // Both codes mean that the board shown no longer matches the server, so their alerts lead to a
    // reload. The one for NOT_ENOUGH_AP does not, as the offers are unchanged.
    if (code == "DUPLICATE_BID" || code == "INVALID_PS_STATUS") {
        UIAlertPopup::create(code == "DUPLICATE_BID" ? "duplicateBidPopup" : "postingErrorPopup",
                             MenuHandler(this, [this](Node*) { reload(); }));
        return true;
    }
    if (code == "NOT_ENOUGH_AP") {
        UIAlertPopup::popup("postingNotEnoughApPopup");
        return true;
    }
    if (code == "EXCEED_UPGRADE_LIMIT") {
        Popup::hideAll();
        UIAlertPopup::popup("postingExceedUpgradeLimitPopup");
        return true;
    }
    return false;
}

void PostingController::onHistoryBtnClick() {
    // A flag and not a test for an empty list, so that an empty history also counts as loaded. The
    // history is fetched once per controller, and a new view starts without it.
    if (historyLoaded_) {
        PostingHistoryPopup::create(history_);
        return;
    }
    GameApi::getPostingHistory({this, &PostingController::processHistory}).send();
}

void PostingController::processHistory(const JSONNode& data) {
    for (const auto& period : data.asSharedList<PsHistory>()) history_.push_back(period);
    historyLoaded_ = true;
    PostingHistoryPopup::create(history_);
}

}  // namespace dugout
