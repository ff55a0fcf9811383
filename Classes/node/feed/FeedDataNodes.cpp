/*
 * Builds the interactive content of a feed entry from UI definitions and passes the player's
 * answer back. A factory picks the node by the feed's type; its init fills a context with texts
 * and handlers and places the built definition inside the node. A click then either answers
 * through the entry at once or first stores the choice and asks in a confirm popup, whose handler
 * sends it. The team strategy stands apart: it requests a roster itself and opens a popup on the
 * reply. The nodes hold a bare pointer to the entry and read the feed's data through it, so the
 * entry must outlive them.
 */
#include "node/feed/FeedDataNodes.h"

#include <fmt/format.h>

#include "api/GameApi.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/KivUtils.h"
#include "kiv/util/NodeUtils.h"
#include "model/FeedData.h"
#include "model/Player.h"
#include "model/TeamRoster.h"
#include "node/WidgetSupport.h"
#include "node/feed/FeedNode.h"
#include "popup/feed/TeamStrategyFeedPopup.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

// Put into the definition as its list's tag, then used to find that list in the built tree.
constexpr int kFaListTag = 20292;

// Builds the definition into the node, which takes its size.
void applyInto(Node* node, const std::string& definition, NodeContext& ctx) {
    Node* content = UIManager::sharedManager()->getNode(definition, &ctx);
    // When the definition gives no node, the old content and size stay as they were.
    if (!content) return;
    // Old content goes first, so a node that draws itself again does not pile up layers.
    node->removeAllChildren();
    node->setContentSize(content->getContentSize());
    content->setAnchorPoint({0, 0});
    content->setPosition({0, 0});
    node->addChild(content);
}

}  // namespace

// The match is exact and case-sensitive. The caller must accept null, which simply means that the
// entry gets no content below its frame.
Node* makeFeedDataNode(FeedNode* entry, const std::string& type) {
    if (type == "TEAM_COLOR") return TeamColorFeedDataNode::create(entry);
    if (type == "FA") return FaFeedDataNode::create(entry);
    if (type == "YEAR_FA") return YearFaFeedDataNode::create(entry);
    if (type == "TM_EQUIPMENT") return TmEquipmentFeedDataNode::create(entry);
    if (type == "TM_SP") return TmSpFeedDataNode::create(entry);
    if (type == "TM_OTHER_SP") return TmOtherSpFeedDataNode::create(entry);
    if (type == "TM_AROUSAL") return TmArousalFeedDataNode::create(entry);
    if (type == "TM_OTHER_SP_ASK") return TmOtherSpAskFeedDataNode::create(entry);
    if (type == "TEAM_STRATEGY") return TeamStrategyFeedDataNode::create(entry);
    return nullptr;
}

// Team colour

bool TeamColorFeedDataNode::init(FeedNode* entry) {
    entry_ = entry;
    drawEntry();
    return true;
}

// A value button writes its tag into the record, which a redraw of the entry shows until the list is replaced.
void TeamColorFeedDataNode::drawEntry() {
    auto& data = entry_->getData<TeamColorFeedData>();
    NodeContext ctx;
    ctx.putInt("priority", FeedNode::getPriorityForDataNode());
    // Pairs the name used in the definition's keys with the field it stands for, so one loop
    // serves all five settings. A new setting needs a pair here and matching keys in the
    // definition.
    for (const auto& [name, value] : {std::pair<const char*, int TeamColorFeedData::*>{"bat", &TeamColorFeedData::bat},
                                      {"bunt", &TeamColorFeedData::bunt},
                                      {"run", &TeamColorFeedData::run},
                                      {"sp", &TeamColorFeedData::sp},
                                      {"rp", &TeamColorFeedData::rp}}) {
        // With bat at 3 the key is "bat3Selected". The context is new at each drawing, so the key
        // of the former value is not carried over.
        ctx.putBool(fmt::format("{}{}Selected", name, data.*value), true);
        ctx.putHandler(fmt::format("{}BtnHandler", name), {this, [this, value = value](Node* sender) {
                                                               // The record is fetched anew at the click instead of
                                                               // being captured from the drawing. The member
                                                               // pointer is copied into the lambda, since the
                                                               // loop's variables are gone by then.
                                                               entry_->getData<TeamColorFeedData>().*value =
                                                                   sender->getTag();
                                                               drawEntry();
                                                           }});
    }
    // The number is computed at the click, so it covers the settings changed since the drawing.
    // Nothing is sent before this button is pressed.
    ctx.putHandler("changeBtnHandler",
                   {this, [this] { entry_->reply(entry_->getData<TeamColorFeedData>().getReplyNo()); }});
    applyInto(this, "feed_teamColor", ctx);
}

// Free agents

bool FaFeedDataNode::init(FeedNode* entry) {
    entry_ = entry;
    NodeContext ctx;
    ctx.putInt("listTag", kFaListTag);
    ctx.putInt("priority", FeedNode::getPriorityForDataNode());
    applyInto(this, "feed_FA", ctx);
    fillList(NodeUtils::findNode<Node>(this, kFaListTag), entry_->getData<FaFeedData>().players,
             [this](const auto& offer, int index) {
                 NodeContext slot;
                 // Tags start at 1, as the answer numbers do: the first offer has index 0 and tag
                 // 1.
                 slot.putInt("tag", index + 1);
                 slot.putHandler("touchHandler", {this, &FaFeedDataNode::onSlotClick});
                 slot.putPtr("player", offer->player.get());
                 slot.putStr("ap", KivUtils::addCommas(offer->ap));
                 slot.putBool("isScouted", offer->scouted);
                 slot.putBool("enabled", offer->enabled);
                 slot.putInt("priority", FeedNode::getPriorityForDataNode());
                 return UIManager::sharedManager()->getNode("feed_FA_slot", &slot);
             });
    return true;
}

void FaFeedDataNode::onSlotClick(Node* sender) {
    const auto& players = entry_->getData<FaFeedData>().players;
    // With three offers, tags 1 to 3 pass; a missing sender or another tag opens no popup and
    // leaves the earlier choice alone.
    if (!sender || sender->getTag() < 1 || sender->getTag() > std::ssize(players)) return;
    // Held in a field because the confirm handler gets no sender. It is the answer number, so the
    // list index is one less: choice 2 shows the price of players[1].
    chosen_ = sender->getTag();
    NodeContext ctx;
    ctx.putStr("ap", KivUtils::addCommas(players[static_cast<size_t>(chosen_ - 1)]->ap));
    UIConfirmPopup::popup("feed_faScoutConfirm", {this, &FaFeedDataNode::onConfirm}, &ctx);
}

// Runs once the price is confirmed; the popup is closed before the answer goes out.
void FaFeedDataNode::onConfirm() {
    Popup::hideTopMost();
    entry_->reply(chosen_);
}

// Years

bool YearFaFeedDataNode::init(FeedNode* entry) {
    entry_ = entry;
    NodeContext ctx;
    ctx.putInt("priority", FeedNode::getPriorityForDataNode());
    // There is no confirm step here: the entry sends the tag as the answer at once.
    ctx.putHandler("yearBtnHandler", {this, [this](Node* sender) { entry_->onReplyBtnClick(sender); }});
    applyInto(this, "feed_FA_select", ctx);
    return true;
}

// Tournament equipment

bool TmEquipmentFeedDataNode::init(FeedNode* entry) {
    entry_ = entry;
    const auto& data = entry_->getData<TmEquipmentFeedData>();
    NodeContext ctx;
    ctx.putInt("priority", FeedNode::getPriorityForDataNode());
    ctx.putStr("ap", KivUtils::addCommas(data.ap));
    ctx.putIntAsStr("cash", data.cash);
    ctx.putIntAsStr("apBufStat", data.apBufStat);
    ctx.putIntAsStr("cashBufStat", data.cashBufStat);
    ctx.putStr("apItemImgPath", data.apItemImgPath);
    ctx.putStr("cashItemImgPath", data.cashItemImgPath);
    ctx.putHandler("replyBtnHandler", {this, &TmEquipmentFeedDataNode::onReplyBtnClick});
    applyInto(this, "feed_tournament_equipment", ctx);
    return true;
}

void TmEquipmentFeedDataNode::onReplyBtnClick(Node* sender) {
    if (!sender) return;
    chosen_ = sender->getTag();
    const auto& data = entry_->getData<TmEquipmentFeedData>();
    // Tag 1 means the AP item and any other tag the cash item. The tag itself is what is sent
    // later, so the definition's tags must agree with the answer numbers.
    const bool ap = chosen_ == 1;
    NodeContext ctx;
    ctx.putStr("name", ap ? data.apItemName : data.cashItemName);
    if (ap) {
        ctx.putStr("ap", KivUtils::addCommas(data.ap));
    } else {
        ctx.putIntAsStr("cash", data.cash);
    }
    // Becomes 1 or 0, and just the price that applies is put: "ap" for 1, "cash" for 0.
    ctx.putInt("isAp", ap);
    UIConfirmPopup::popup("feed_tm_equipmentConfirm", {this, &TmEquipmentFeedDataNode::onConfirm}, &ctx);
}

void TmEquipmentFeedDataNode::onConfirm() {
    Popup::hideTopMost();
    entry_->reply(chosen_);
}

// Tournament pitchers

bool TmSpFeedDataNode::init(FeedNode* entry) {
    entry_ = entry;
    NodeContext ctx;
    ctx.putInt("priority", FeedNode::getPriorityForDataNode());
    // Keys count from 1: two pitchers fill "sp1" and "sp2", and "sp3Exists" is never put, which is
    // how the definition can tell an empty place.
    int no = 0;
    for (const auto& player : entry_->getData<TmSpFeedData>().players) {
        ++no;
        ctx.putPtr(fmt::format("sp{}", no), player.get());
        ctx.putBool(fmt::format("sp{}Exists", no), true);
        // One who must rest cannot start.
        ctx.putBool(fmt::format("sp{}Enabled", no), player->getState() != PlayerState::RESTING);
    }
    ctx.putHandler("replyBtnHandler", {this, [this](Node* sender) { entry_->onReplyBtnClick(sender); }});
    applyInto(this, "feed_tournament_sp", ctx);
    return true;
}

// The entry is read here and not kept, because no handler is put that could answer.
bool TmOtherSpFeedDataNode::init(FeedNode* entry) {
    NodeContext ctx;
    int no = 0;
    for (const auto& player : entry->getData<TmOtherSpFeedData>().players) {
        ctx.putPtr(fmt::format("sp{}", ++no), player.get());
        ctx.putBool(fmt::format("sp{}Exists", no), true);
    }
    applyInto(this, "feed_tournament_otherSp", ctx);
    return true;
}

// Paid buttons

bool PaidFeedDataNode::init(FeedNode* entry, std::string confirm) {
    entry_ = entry;
    // Kept in a field since the button's handler needs the name after init has returned.
    confirm_ = std::move(confirm);
    NodeContext ctx;
    ctx.putInt("priority", FeedNode::getPriorityForDataNode());
    ctx.putStr("buttonLabel", entry_->getData<PaidButtonFeedData>().buttonLabel);
    ctx.putHandler("buttonHandler", {this, [this] {
                                         // The price context is built at the click and so shows
                                         // the cash value the record holds then.
                                         NodeContext price;
                                         price.putIntAsStr("cash", entry_->getData<PaidButtonFeedData>().cash);
                                         UIConfirmPopup::popup(confirm_, {this, &PaidFeedDataNode::onConfirm}, &price);
                                     }});
    applyInto(this, "feed_buttonContainer", ctx);
    return true;
}

void PaidFeedDataNode::onConfirm() {
    Popup::hideTopMost();
    entry_->reply(1);
}

// Tournament strategy

bool TeamStrategyFeedDataNode::init(FeedNode* entry) {
    NodeContext ctx;
    ctx.putInt("priority", FeedNode::getPriorityForDataNode());
    ctx.putStr("buttonLabel", entry->getData<TeamStrategyFeedData>().buttonLabel);
    ctx.putHandler("buttonHandler", {this, &TeamStrategyFeedDataNode::onButtonClick});
    applyInto(this, "feed_buttonContainer", ctx);
    return true;
}

// The popup needs the roster, so the click only asks for it; the reply comes back to process.
void TeamStrategyFeedDataNode::onButtonClick() {
    GameApi::getTournamentRoster({this}).send();
}

void TeamStrategyFeedDataNode::process(const JSONNode& reply) {
    // The whole reply is read as the roster, not a field within it.
    TeamStrategyFeedPopup::create(std::make_shared<TeamRoster>(reply));
}

}  // namespace dugout
