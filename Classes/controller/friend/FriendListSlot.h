#pragma once

#include <cstdint>
#include <memory>

#include "api/ApiCallback.h"
#include "engine/scene/Node.h"

namespace dugout {

struct Friend;
struct FriendList;

// A line of the friend list: the friend's team, the score between the two, and while the friend holds the title, the
// time that it has left. Its buttons play a friendly match, visit the team and end the friendship.
class FriendListSlot : public Node, public ApiCallbackProtocol {
public:
    static constexpr int kRemainTimeLabelTag = 20280;

    static FriendListSlot* create(std::shared_ptr<FriendList> friendList, std::shared_ptr<Friend> entry) {
        return make<FriendListSlot>(std::move(friendList), std::move(entry));
    }
    bool init(std::shared_ptr<FriendList> friendList, std::shared_ptr<Friend> entry);

    void update(float dt) override;

private:
    void refresh(bool keepPlace);
    void onMatchBtnClick();
    void onVisitBtnClick();
    void onRemoveBtnClick();
    void processMatch(const JSONNode& reply);
    void processVisit(const JSONNode& reply);
    void processRemove(const JSONNode& reply);
    int teamId() const;

    std::shared_ptr<FriendList> friendList_;
    std::shared_ptr<Friend> friend_;
    int64_t remaining_ = 0;
};

}  // namespace dugout
