#pragma once

#include <memory>

#include "api/ApiCallback.h"
#include "engine/scene/Node.h"
#include "kiv/layer/TouchPriority.h"
#include "popup/YearSelectPopup.h"

namespace dugout {

struct FeedData;
struct TeamFeed;
struct TeamFeedList;

// One entry of the feed: who sends it, what it says, and what can be done with it. Every answer brings the new list,
// which it hands to the club house by message.
class FeedNode : public Node, public ApiCallbackProtocol, public YearSelectPopupDelegate {
public:
    static FeedNode* create(std::shared_ptr<TeamFeed> feed) { return make<FeedNode>(std::move(feed)); }
    bool init(std::shared_ptr<TeamFeed> feed);

    // The priority of the menus inside an entry's content.
    static int getPriorityForDataNode() { return touch_priority::kRow; }

    virtual const std::shared_ptr<TeamFeed>& getFeed() const { return feed_; }
    virtual void setFeed(std::shared_ptr<TeamFeed> feed);

    // The content's record, of the type that the feed's kind has.
    template <class Data>
    Data& getData() const {
        return static_cast<Data&>(*dataOf());
    }

    // Answers the feed with that number.
    void reply(int answerNo);
    // For a button whose tag is the answer.
    void onReplyBtnClick(Node* sender);
    void onLinkBtnClick();

    using ApiCallbackProtocol::process;
    void process(const JSONNode& reply) override;
    bool processError(const std::string& resultCode, const JSONNode& errorParams) override;
    void onSendSelectedYearInfo(std::shared_ptr<YearSelectOption> option) override;

private:
    FeedData* dataOf() const;
    void drawEntry();
    Node* makeContent();
    void fitFrame(Node* content);
    void onErrorAlertClosed();

    std::shared_ptr<TeamFeed> feed_;
    std::shared_ptr<TeamFeedList> heldFeeds_;
    int lastAnswer_ = 0;
};

}  // namespace dugout
