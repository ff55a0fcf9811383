#pragma once

#include <memory>
#include <vector>

#include "controller/ScreenController.h"

namespace dugout {

struct TeamFeed;

// The team's feed: the coach's questions, the scouts' offers and the news, each of which may be answered.
class ClubHouseController : public ScreenController {
public:
    // The reply is the array of feeds.
    static void changeView(const JSONNode& reply);

    bool init(NodeContext* ctx) override;
    void onViewChanged() override;
    void onMsg(const Msg& msg) override;

private:
    // An empty list leaves the entries as they are.
    void fillList(bool keepPosition);

    std::vector<std::shared_ptr<TeamFeed>> feeds_;
    bool fromMain_ = false;
};

}  // namespace dugout
