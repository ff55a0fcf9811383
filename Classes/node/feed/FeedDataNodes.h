#pragma once

#include <string>

#include "api/ApiCallback.h"
#include "engine/scene/Node.h"

namespace dugout {

class FeedNode;

// The content of the kinds of feed that have values to set or an offer to confirm, all answered through the entry.
// Null for a kind that has none of its own.
Node* makeFeedDataNode(FeedNode* entry, const std::string& type);

// The team colour: five settings, sent as the digits of one number.
class TeamColorFeedDataNode : public Node {
public:
    static TeamColorFeedDataNode* create(FeedNode* entry) { return make<TeamColorFeedDataNode>(entry); }
    bool init(FeedNode* entry);

private:
    void drawEntry();

    FeedNode* entry_ = nullptr;
};

// Free agents to sign, each for its price once confirmed.
class FaFeedDataNode : public Node {
public:
    static FaFeedDataNode* create(FeedNode* entry) { return make<FaFeedDataNode>(entry); }
    bool init(FeedNode* entry);

private:
    void onSlotClick(Node* sender);
    void onConfirm();

    FeedNode* entry_ = nullptr;
    int chosen_ = 0;
};

// A choice of the years that a free agent is found among; the answer is the button's tag.
class YearFaFeedDataNode : public Node {
public:
    static YearFaFeedDataNode* create(FeedNode* entry) { return make<YearFaFeedDataNode>(entry); }
    bool init(FeedNode* entry);

private:
    FeedNode* entry_ = nullptr;
};

// The tournament's equipment offer: an item for AP (the button with tag 1) or one for cash, each confirmed.
class TmEquipmentFeedDataNode : public Node {
public:
    static TmEquipmentFeedDataNode* create(FeedNode* entry) { return make<TmEquipmentFeedDataNode>(entry); }
    bool init(FeedNode* entry);

private:
    void onReplyBtnClick(Node* sender);
    void onConfirm();

    FeedNode* entry_ = nullptr;
    int chosen_ = 0;
};

// The starting pitchers that may start the tournament's game; one that must rest is shown disabled.
class TmSpFeedDataNode : public Node {
public:
    static TmSpFeedDataNode* create(FeedNode* entry) { return make<TmSpFeedDataNode>(entry); }
    bool init(FeedNode* entry);

private:
    FeedNode* entry_ = nullptr;
};

// The opponent's starting pitchers, only to be looked at.
class TmOtherSpFeedDataNode : public Node {
public:
    static TmOtherSpFeedDataNode* create(FeedNode* entry) { return make<TmOtherSpFeedDataNode>(entry); }
    bool init(FeedNode* entry);
};

// A paid button, confirmed with its price in a definition of its own; the answer is 1.
class PaidFeedDataNode : public Node {
public:
    static PaidFeedDataNode* create(FeedNode* entry, std::string confirm) {
        return make<PaidFeedDataNode>(entry, std::move(confirm));
    }
    bool init(FeedNode* entry, std::string confirm);

private:
    void onConfirm();

    FeedNode* entry_ = nullptr;
    std::string confirm_;
};

// Rousing the players before a tournament game.
class TmArousalFeedDataNode : public PaidFeedDataNode {
public:
    static TmArousalFeedDataNode* create(FeedNode* entry) { return make<TmArousalFeedDataNode>(entry); }
    bool init(FeedNode* entry) { return PaidFeedDataNode::init(entry, "feed_tm_arousalConfirm"); }
};

// Learning which pitcher the opponent will start.
class TmOtherSpAskFeedDataNode : public PaidFeedDataNode {
public:
    static TmOtherSpAskFeedDataNode* create(FeedNode* entry) { return make<TmOtherSpAskFeedDataNode>(entry); }
    bool init(FeedNode* entry) { return PaidFeedDataNode::init(entry, "feed_tm_otherSpConfirm"); }
};

// The tournament team's strategy, edited in a popup and saved by a request of its own.
class TeamStrategyFeedDataNode : public Node, public ApiCallbackProtocol {
public:
    static TeamStrategyFeedDataNode* create(FeedNode* entry) { return make<TeamStrategyFeedDataNode>(entry); }
    bool init(FeedNode* entry);

    using ApiCallbackProtocol::process;
    void process(const JSONNode& reply) override;

private:
    void onButtonClick();
};

}  // namespace dugout
