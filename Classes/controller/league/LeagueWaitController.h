#pragma once

#include "controller/league/LeagueController.h"

namespace dugout {

class Poller;

// A screen that asks for the current league after the context's "checkDelay", and again for as long as the answer is
// the result code that it waits on.
class LeagueWaitController : public LeagueController {
public:
    explicit LeagueWaitController(std::string waitCode) : waitCode_(std::move(waitCode)) {}

    bool init(NodeContext* ctx) override;
    bool processError(const std::string& resultCode, const JSONNode& errorParams) override;

private:
    void onTimer() { requestCurrentLeague(); }
    void leave();

    std::string waitCode_;
    Poller* poller_ = nullptr;
};

// Shows both line-ups while the server plays the round.
class LeagueGameLoadingController : public LeagueWaitController {
public:
    static void changeView(const JSONNode& reply);

    LeagueGameLoadingController() : LeagueWaitController("ALREADY_PLAYING_LEAGUE") {}
    bool init(NodeContext* ctx) override;
};

}  // namespace dugout
