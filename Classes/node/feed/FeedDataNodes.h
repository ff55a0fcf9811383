#pragma once

#include <string>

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

}  // namespace dugout
