/*
 * Shows an album of player cards in three lists, with popups for a single card and for the choice
 * of club and season, and a second controller for the wish list. A reply enters through
 * changeView(), travels to init() in the context and is then one album object shared by the page
 * and its popups, which edit it in place and undo their edits when closed without confirming. The
 * slots are first placed empty and then built from a shared queue, which has to be cleared when
 * the lists are refilled or the page goes.
 */
#include "controller/market/PlayerAlbumController.h"

#include <deque>
#include <tuple>

#include "api/GameApi.h"
#include "controller/team/TeamInfoController.h"
#include "kiv/layer/GridTouchLayer.h"
#include "kiv/layer/TouchPriority.h"
#include "kiv/node/ToggleButton.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "kiv/storage/KivUserDefault.h"
#include "kiv/ui/UIManager.h"
#include "model/Reward.h"
#include "model/market/PlayerAlbum.h"
#include "popup/PlayerGetPopup.h"
#include "util/LayoutUtils.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

constexpr int kContentTag = 20345;
constexpr int kMonsterListTag = 20346;
constexpr int kFielderListTag = 20347;
constexpr int kPitcherListTag = 20348;
constexpr int kMonsterEmptyTag = 20349;
constexpr int kFielderEmptyTag = 20350;
constexpr int kPitcherEmptyTag = 20351;
constexpr int kTeamFilterTag = 20349;
constexpr int kYearFilterTag = 20350;
constexpr int kWishBtnTag = 20351;
// These settings are written by onSearchConfirm() and read back by requestSavedAlbum() and
// changeView(), so the last choice outlives the page.
constexpr auto kTeamCodeSetting = "paTeamCode";
constexpr auto kYearSetting = "paYear";
constexpr auto kNormalHiddenSetting = "paNormalHidden";

class PlayerAlbumSlot;

// Builds the album's slots one a frame, so that a page of many cards opens at once.
class PlayerAlbumSlotManager {
public:
    static PlayerAlbumSlotManager* sharedManager() {
        // Made on first use and never freed, so the queue outlives the pages that use it, and a
        // page has to clear it on its way out.
        static auto* manager = new PlayerAlbumSlotManager;
        return manager;
    }

    void add(PlayerAlbumSlot* slot) { queue_.emplace_back(slot); }
    void clear() { queue_.clear(); }
    // Builds the first waiting slot; false when none is left.
    bool proceed();

private:
    // The queue's references keep a slot alive after it is removed from its list, until its turn
    // comes and proceed() finds it without a parent.
    std::deque<Ref<PlayerAlbumSlot>> queue_;
};

class PlayerAlbumSlot : public Node {
public:
    static PlayerAlbumSlot* create(std::shared_ptr<PlayerAlbumItem> item) {
        return construct<PlayerAlbumSlot>(std::move(item));
    }

    explicit PlayerAlbumSlot(std::shared_ptr<PlayerAlbumItem> item) : item_(std::move(item)) {
        NodeContext ctx;
        rebuildInPlace(this, "playerAlbumSlot_container", ctx);
    }

    const std::shared_ptr<PlayerAlbumItem>& getItem() const { return item_; }

    void onEnter() override {
        Node::onEnter();
        // Queued on entering the scene, not on creation. A slot already built stays out of the
        // queue when it enters again.
        if (!built_) PlayerAlbumSlotManager::sharedManager()->add(this);
    }

    void lazyInit() {
        // Builds the card from the item's present state, so calling it again redraws the card
        // after a change.
        built_ = true;
        NodeContext ctx;
        ctx.putPtr("player", static_cast<Player*>(item_.get()));
        ctx.putInt("isOwned", item_->owned);
        ctx.putInt("isActivated", item_->isActivated());
        ctx.putInt("isWish", item_->wish);
        rebuildInPlace(this, "playerAlbumSlot", ctx);
    }

    void refresh() {
        // A slot still waiting needs nothing, as it reads the item when its turn comes.
        if (built_) lazyInit();
    }

private:
    std::shared_ptr<PlayerAlbumItem> item_;
    bool built_ = false;
};

// Detached slots are thrown away without using up the step. With A detached and B and C waiting,
// the first call drops A, builds B and returns true; the next builds C and returns false, which
// lets the caller stop at once.
bool PlayerAlbumSlotManager::proceed() {
    while (!queue_.empty()) {
        Ref<PlayerAlbumSlot> slot = queue_.front();
        queue_.pop_front();
        if (slot->getParent()) {
            slot->lazyInit();
            break;
        }
    }
    return !queue_.empty();
}

// One card: when it was first owned, and for a card the team lacks, a wish or a signing with a ticket.
class PlayerAlbumItemPopup : public Popup {
public:
    static PlayerAlbumItemPopup* create(std::shared_ptr<PlayerAlbum> album, std::shared_ptr<PlayerAlbumItem> item,
                                        PlayerAlbumItemPopupDelegate* delegate) {
        return make<PlayerAlbumItemPopup>(std::move(album), std::move(item), delegate);
    }

    bool init(std::shared_ptr<PlayerAlbum> album, std::shared_ptr<PlayerAlbumItem> item,
              PlayerAlbumItemPopupDelegate* delegate) {
        if (!Popup::init(true, 0, kCloseOnBack)) return false;
        album_ = std::move(album);
        item_ = std::move(item);
        delegate_ = delegate;
        // The starting state, against which OK compares and to which Back returns.
        wishAtOpening_ = item_->wish;
        NodeContext ctx;
        ctx.putHandler("okBtnHandler", {this, &PlayerAlbumItemPopup::onOkBtnClick});
        ctx.putPtr("player", static_cast<Player*>(item_.get()));
        ctx.putIntAsStr("maxLv", item_->maxLv);
        if (item_->isActivated()) {
            ctx.putInt("isActivated", 1);
            ctx.putStr("firstOwnDate", item_->firstOwnDate);
        }
        if (!item_->owned && album_->getTicketCnt(item_->playerType) > 0) {
            ctx.putBool("isScoutEnabled", true);
            ctx.putHandler("scoutBtnHandler", {this, &PlayerAlbumItemPopup::onScoutBtnClick});
        }
        if (!item_->owned) {
            ctx.putBool("isWishEnabled", true);
            ctx.putBool("isWish", item_->wish);
            // The button writes straight into the shared item, but nothing is sent until OK or a
            // signing. onBackBtnClick() puts the old value back.
            ctx.putHandler("wishBtnHandler", {this, [this](Node* sender) {
                                                  if (auto* toggle = dynamic_cast<ExtToggleButton*>(sender))
                                                      item_->wish = toggle->isOn();
                                              }});
        }
        ctx.putInt("wishBtnTag", kWishBtnTag);
        applyLayout("playerAlbum_playerPopup", &ctx);
        return true;
    }

    // Closing by Back or the close button keeps a wish that was never sent from showing as set.
    void onBackBtnClick(Node* sender) override {
        item_->wish = wishAtOpening_;
        Popup::onBackBtnClick(sender);
    }

private:
    void onOkBtnClick() {
        // Switching the wish on and off again leaves it equal to the start, and the popup closes
        // without a request.
        if (item_->wish == wishAtOpening_) {
            hide();
            return;
        }
        GameApi::setWish(item_->playerId, item_->wish,
                         {this, &PlayerAlbumItemPopup::processWish, &PlayerAlbumItemPopup::processError})
            .send();
    }

    void processWish() {
        // The new wish becomes the starting value first, so closing with Back afterwards doesn't
        // undo what the server has accepted. A delegate that returns false keeps the popup open
        // and closes it itself, as the wish list does once its reply arrives.
        wishAtOpening_ = item_->wish;
        if (!delegate_ || delegate_->onPlayerStatusChanged(item_)) hide();
    }

    void onScoutBtnClick() {
        const int tickets = album_->getTicketCnt(item_->playerType);
        if (tickets <= 0) return;
        NodeContext ctx;
        ctx.putInt("playerType", static_cast<int>(item_->playerType));
        ctx.putIntAsStr("ticket", tickets);
        UIConfirmPopup::popup("playerAlbum_playerScoutConfirm",
                              {this,
                               [this] {
                                   Popup::hideTopMost();
                                   GameApi::scoutPlayer(
                                       item_->playerId, item_->wish,
                                       {this, &PlayerAlbumItemPopup::processScout, &PlayerAlbumItemPopup::processError})
                                       .send();
                               }},
                              &ctx);
    }

    void processScout(const JSONNode& data) {
        auto playerGet = std::make_shared<PlayerGet>(data);
        // Copied to a local before hide(), since the popup and its members may be released by it.
        // The weak reference also covers a page that has gone in the meantime.
        Weak<PlayerAlbumItemPopupDelegate> delegate = delegate_;
        hide();
        if (delegate) delegate->onPlayerScouted(playerGet);
    }

    bool processError(const std::string& code, const JSONNode& params) {
        if (code != "EXCEED_WISH_PLAYER_LIMIT") return false;
        NodeContext ctx;
        ctx.putIntAsStr("limit", params["limit"].asInt());
        UIAlertPopup::popup("exceedWishPlayerLimitPopup", &ctx);
        // The refused wish is taken back in both the item and the button, and the popup stays
        // open.
        item_->wish = false;
        if (auto* toggle = findNode<ExtToggleButton>(kWishBtnTag)) toggle->setOn(false);
        return true;
    }

    std::shared_ptr<PlayerAlbum> album_;
    std::shared_ptr<PlayerAlbumItem> item_;
    Weak<PlayerAlbumItemPopupDelegate> delegate_;
    bool wishAtOpening_ = false;
};

// Which club and season the album shows, and whether NORMAL cards are among them.
class PlayerAlbumSearchPopup : public Popup {
public:
    static PlayerAlbumSearchPopup* create(std::shared_ptr<PlayerAlbum> album, CallFunc onConfirm) {
        return make<PlayerAlbumSearchPopup>(std::move(album), std::move(onConfirm));
    }

    bool init(std::shared_ptr<PlayerAlbum> album, CallFunc onConfirm) {
        if (!Popup::init(true, 0, kCloseOnBack)) return false;
        album_ = std::move(album);
        onConfirm_ = std::move(onConfirm);
        NodeContext ctx;
        ctx.putInt("scrollPriority", getPriorityForMenu() - 1);
        ctx.putHandler("okBtnHandler", {this, &PlayerAlbumSearchPopup::onOkBtnClick});
        ctx.putHandler("cancelBtnHandler", {this, &PlayerAlbumSearchPopup::onCloseClick});
        ctx.putInt("teamFilterTag", kTeamFilterTag);
        ctx.putInt("yearFilterTag", kYearFilterTag);
        // Choices go into the shared album at once; onSearchBtnClick() has saved a backup
        // beforehand. Closing restores it, while OK leaves the changes for the callback to
        // examine.
        ctx.putHandler("teamFilterHandler", {this, [this](Node* sender) {
                                                 if (auto* toggle = dynamic_cast<ExtToggleButton*>(sender))
                                                     album_->teamCode = toggle->getStrData();
                                                 // Sets the whole group anew, so the chosen club
                                                 // alone is on and a second click on it can't leave
                                                 // the group without a choice.
                                                 showChoices();
                                             }});
        ctx.putHandler("yearFilterHandler", {this, [this](Node* sender) {
                                                 // The toggle's tag is the year itself, which
                                                 // showChoices() compares in the same way.
                                                 album_->year = sender->getTag();
                                                 showChoices();
                                             }});
        // The button says whether NORMAL cards are shown and the album whether they are hidden,
        // hence the negation here and in the handler.
        ctx.putBool("normalFilterSelected", !album_->normalHidden);
        ctx.putHandler("normalFilterHandler", {this, [this](Node* sender) {
                                                   if (auto* toggle = dynamic_cast<ExtToggleButton*>(sender))
                                                       album_->normalHidden = !toggle->isOn();
                                               }});
        applyLayout("playerAlbum_searchPopup", &ctx);
        showChoices();
        return true;
    }

    void onCloseClick(Node* sender) override {
        album_->restore();
        Popup::onCloseClick(sender);
    }
    void onBackBtnClick(Node* sender) override {
        album_->restore();
        Popup::onBackBtnClick(sender);
    }

private:
    // The toggles sit one level down: for each child of the container its first child is tried.
    // Children with nothing inside, or with something else first, are passed over, and a missing
    // container gives an empty list.
    std::vector<ExtToggleButton*> togglesIn(int tag) {
        std::vector<ExtToggleButton*> toggles;
        Node* container = findNode(tag);
        if (!container) return toggles;
        for (Node* child : container->getChildren()) {
            if (child->getChildren().empty()) continue;
            if (auto* toggle = dynamic_cast<ExtToggleButton*>(&*child->getChildren().front()))
                toggles.push_back(toggle);
        }
        return toggles;
    }

    void showChoices() {
        for (ExtToggleButton* toggle : togglesIn(kTeamFilterTag))
            toggle->setOn(toggle->getStrData() == album_->teamCode);
        for (ExtToggleButton* toggle : togglesIn(kYearFilterTag)) toggle->setOn(toggle->getTag() == album_->year);
    }

    void onOkBtnClick() {
        // A copy is kept because hide() may release the popup with its onConfirm_, and the
        // callback should run with the popup already closed.
        CallFunc onConfirm = onConfirm_;
        hide();
        onConfirm();
    }

    std::shared_ptr<PlayerAlbum> album_;
    CallFunc onConfirm_;
};

const ControllerRegister<PlayerAlbumController> kRegister("PlayerAlbumController");
const ControllerRegister<PlayerAlbumWishListController> kWishListRegister("PlayerAlbumWishListController");

}  // namespace

void PlayerAlbumController::changeView(const JSONNode& data) {
    auto album = std::make_shared<PlayerAlbum>(data);
    // The wish list ignores the saved filter, so NORMAL cards aren't hidden there.
    album->normalHidden =
        !album->isWishList() && KivUserDefault::sharedUserDefault()->getBoolForKey(kNormalHiddenSetting);
    NodeContext ctx;
    ctx.putSmartPtr("album", album);
    showViewAsync(album->isWishList() ? "playerAlbum_wishList" : "playerAlbum", std::move(ctx));
}

bool PlayerAlbumController::init(NodeContext* ctx) {
    album_ = ctx->getSmartPtr<PlayerAlbum>("album");
    if (!album_) return false;
    ctx->putStr("badgeCode", album_->badgeCode);
    ctx->putStr("name", album_->name);
    ctx->putIntAsStr("year", album_->year);
    setPlayerCnt(*ctx);
    ctx->putInt("contentTag", kContentTag);
    ctx->putInt("monsterListTag", kMonsterListTag);
    ctx->putInt("fielderListTag", kFielderListTag);
    ctx->putInt("pitcherListTag", kPitcherListTag);
    ctx->putInt("monsterEmptyTag", kMonsterEmptyTag);
    ctx->putInt("fielderEmptyTag", kFielderEmptyTag);
    ctx->putInt("pitcherEmptyTag", kPitcherEmptyTag);
    ctx->putInt("touchPriority", touch_priority::kRow);
    ctx->putHandler("slotTouchHandler", {this, &PlayerAlbumController::onSlotClick});
    ctx->putHandler("searchBtnHandler", {this, &PlayerAlbumController::onSearchBtnClick});
    putBtnHandler("mbBackBtn", {this, [this] { onBackBtnClick(); }});
    if (!album_->isWishList() && album_->wishEnabled) {
        putBtnHandler("mbWishListBtn",
                      {this, [] { GameApi::getWishPlayers(&PlayerAlbumController::changeView).send(); }});
        useCenterButtons("playerAlbumMenu");
    }
    return ScreenController::init(ctx);
}

void PlayerAlbumController::setPlayerCnt(NodeContext& ctx) const {
    struct Kind {
        PlayerType type;
        const char* name;
        const char* ratio;
    };
    constexpr Kind kKinds[] = {{PlayerType::MONSTER, "Monster", "monsterRatio"},
                               {PlayerType::SPECIAL, "Special", "specialRatio"},
                               {PlayerType::NORMAL, "Normal", "normalRatio"}};
    int total = 0;
    int own = 0;
    for (const Kind& kind : kKinds) {
        const auto [count, owned] = album_->getPlayerCnt(kind.type);
        ctx.putIntAsStr(std::string("total") + kind.name + "Cnt", count);
        ctx.putIntAsStr(std::string("own") + kind.name + "Cnt", owned);
        // Three owned out of 12 give 0.25. A kind with no cards gives 0, which avoids a division
        // by zero.
        ctx.putFloat(kind.ratio, count == 0 ? 0.0f : static_cast<float>(owned) / static_cast<float>(count));
        total += count;
        own += owned;
    }
    ctx.putIntAsStr("totalPlayerCnt", total);
    ctx.putIntAsStr("ownPlayerCnt", own);
}

void PlayerAlbumController::onViewChanged() {
    showLists();
}

void PlayerAlbumController::onExit() {
    // Emptied because the shared queue would otherwise keep this page's slots alive and mix them
    // with those of the next page.
    PlayerAlbumSlotManager::sharedManager()->clear();
    unschedule("buildSlots");
    ScreenController::onExit();
}

void PlayerAlbumController::showLists() {
    // Cleared before the lists are filled, as the new slots join the queue when they enter;
    // clearing later could throw them out.
    PlayerAlbumSlotManager::sharedManager()->clear();
    const std::tuple<int, int, PlayerAlbum::Items> lists[] = {
        {kMonsterListTag, kMonsterEmptyTag, album_->getMonsters()},
        {kFielderListTag, kFielderEmptyTag, album_->getFielders()},
        {kPitcherListTag, kPitcherEmptyTag, album_->getPitchers()}};
    bool any = false;
    for (const auto& [tag, emptyTag, items] : lists) {
        fillList(findNode(tag), items, [](const auto& item) { return PlayerAlbumSlot::create(item); });
        // A section without cards says so under its heading rather than leave a gap.
        if (Node* note = findNode(emptyTag)) note->setVisible(items.empty());
        any = any || !items.empty();
    }
    if (any) {
        // The interval of 0 runs this on every frame. One slot is built at a time, and the step
        // takes itself off the schedule when proceed() reports an empty queue.
        schedule("buildSlots", 0, [this](float) {
            if (!PlayerAlbumSlotManager::sharedManager()->proceed()) unschedule("buildSlots");
        });
    }
}

void PlayerAlbumController::onSlotClick(Node* sender) {
    if (auto* slot = dynamic_cast<PlayerAlbumSlot*>(sender))
        PlayerAlbumItemPopup::create(album_, slot->getItem(), this);
}

void PlayerAlbumController::onSearchBtnClick() {
    // The backup must be taken before the popup opens, since its controls edit the album directly.
    album_->backup();
    PlayerAlbumSearchPopup::create(album_, {this, &PlayerAlbumController::onSearchConfirm});
}

void PlayerAlbumController::onSearchConfirm() {
    if (!album_->isModified()) return;
    KivUserDefault* settings = KivUserDefault::sharedUserDefault();
    // Saved before the request, because changeView() reads the NORMAL filter back from the
    // settings for the new album.
    settings->setStringForKey(kTeamCodeSetting, album_->teamCode);
    settings->setIntegerForKey(kYearSetting, album_->year);
    settings->setBoolForKey(kNormalHiddenSetting, album_->normalHidden);
    // With the same cards the lists are refilled from the album at hand; otherwise the chosen club
    // and season are fetched.
    if (album_->sameCardsAsBackup()) {
        showLists();
    } else {
        requestAlbum();
    }
}

void PlayerAlbumController::requestAlbum() {
    if (album_->isWishList()) {
        GameApi::getWishPlayers(&PlayerAlbumController::changeView).send();
    } else {
        GameApi::getPlayerAlbum(album_->teamCode, album_->year, &PlayerAlbumController::changeView).send();
    }
}

bool PlayerAlbumController::onPlayerStatusChanged(const std::shared_ptr<PlayerAlbumItem>& item) {
    // A MONSTER card has a list of its own only in the album proper. On the wish list the same
    // card is looked for among the fielders or the pitchers, according to isFielder().
    const int tag = item->playerType == PlayerType::MONSTER && !album_->isWishList() ? kMonsterListTag
                    : item->isFielder()                                              ? kFielderListTag
                                                                                     : kPitcherListTag;
    if (Node* grid = findNode(tag)) {
        for (Node* child : grid->getChildren()) {
            auto* slot = dynamic_cast<PlayerAlbumSlot*>(child);
            if (slot && slot->getItem()->playerId == item->playerId) slot->refresh();
        }
    }
    return true;
}

void PlayerAlbumController::onPlayerScouted(const std::shared_ptr<PlayerGet>& playerGet) {
    // The album is asked for again through the popup's callback, so the counts and the ownership
    // come from a fresh reply.
    PlayerGetPopup::create(PlayerGetAppear::SIMPLE, playerGet, {this, &PlayerAlbumController::requestAlbum},
                           PlayerGetUpdateMode::ADD);
}

void PlayerAlbumController::requestSavedAlbum() {
    KivUserDefault* settings = KivUserDefault::sharedUserDefault();
    const std::string teamCode = settings->getStringForKey(kTeamCodeSetting);
    const int year = settings->getIntegerForKey(kYearSetting);
    // Both values are needed. An empty club code or a year of 0 sends the request without a
    // choice.
    if (!teamCode.empty() && year != 0) {
        GameApi::getPlayerAlbum(teamCode, year, &PlayerAlbumController::changeView).send();
    } else {
        GameApi::getPlayerAlbum(&PlayerAlbumController::changeView).send();
    }
}

void PlayerAlbumController::onBackBtnClick() {
    GameApi::getTeamInfo(&TeamInfoController::changeView).send();
}

// A changed wish alters which cards belong here, so the list is fetched anew instead of redrawing
// one slot. False leaves the card's popup open until the reply closes it and then replaces the
// view.
bool PlayerAlbumWishListController::onPlayerStatusChanged(const std::shared_ptr<PlayerAlbumItem>&) {
    GameApi::getWishPlayers({this,
                             [](const JSONNode& data) {
                                 Popup::hideTopMost();
                                 changeView(data);
                             }})
        .send();
    return false;
}

// Back leads to the album last chosen in a search, not to the team's screen as in the base class.
void PlayerAlbumWishListController::onBackBtnClick() {
    requestSavedAlbum();
}

}  // namespace dugout
