#include "node/feed/FeedDataNodes.h"

#include <fmt/format.h>

#include "kiv/popup/UIConfirmPopup.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/KivUtils.h"
#include "kiv/util/NodeUtils.h"
#include "model/FeedData.h"
#include "model/Player.h"
#include "node/WidgetSupport.h"
#include "node/feed/FeedNode.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

constexpr int kFaListTag = 20292;

// Builds the definition into the node, which takes its size.
void applyInto(Node* node, const std::string& definition, NodeContext& ctx) {
    Node* content = UIManager::sharedManager()->getNode(definition, &ctx);
    if (!content) return;
    node->removeAllChildren();
    node->setContentSize(content->getContentSize());
    content->setAnchorPoint({0, 0});
    content->setPosition({0, 0});
    node->addChild(content);
}

}  // namespace

Node* makeFeedDataNode(FeedNode* entry, const std::string& type) {
    if (type == "TEAM_COLOR") return TeamColorFeedDataNode::create(entry);
    if (type == "FA") return FaFeedDataNode::create(entry);
    if (type == "YEAR_FA") return YearFaFeedDataNode::create(entry);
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
    for (const auto& [name, value] : {std::pair<const char*, int TeamColorFeedData::*>{"bat", &TeamColorFeedData::bat},
                                      {"bunt", &TeamColorFeedData::bunt},
                                      {"run", &TeamColorFeedData::run},
                                      {"sp", &TeamColorFeedData::sp},
                                      {"rp", &TeamColorFeedData::rp}}) {
        ctx.putBool(fmt::format("{}{}Selected", name, data.*value), true);
        ctx.putHandler(fmt::format("{}BtnHandler", name), {this, [this, value](Node* sender) {
                                                               entry_->getData<TeamColorFeedData>().*value =
                                                                   sender->getTag();
                                                               drawEntry();
                                                           }});
    }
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
    if (!sender || sender->getTag() < 1 || sender->getTag() > std::ssize(players)) return;
    chosen_ = sender->getTag();
    NodeContext ctx;
    ctx.putStr("ap", KivUtils::addCommas(players[static_cast<size_t>(chosen_ - 1)]->ap));
    UIConfirmPopup::popup("feed_faScoutConfirm", {this, &FaFeedDataNode::onConfirm}, &ctx);
}

void FaFeedDataNode::onConfirm() {
    Popup::hideTopMost();
    entry_->reply(chosen_);
}

// Years

bool YearFaFeedDataNode::init(FeedNode* entry) {
    entry_ = entry;
    NodeContext ctx;
    ctx.putInt("priority", FeedNode::getPriorityForDataNode());
    ctx.putHandler("yearBtnHandler", {this, [this](Node* sender) { entry_->onReplyBtnClick(sender); }});
    applyInto(this, "feed_FA_select", ctx);
    return true;
}

}  // namespace dugout
