#pragma once

#include <memory>

#include "controller/ScreenController.h"

namespace dugout {

struct CompetitionGameInfo;

// The competition's own screen: as the challenge's, with a clock that runs to the start of the event and then to its
// end. Games are played only while it runs, by a team that has not dropped out.
class CompetitionController : public ScreenController {
public:
    static void changeView(const JSONNode& reply);

    bool init(NodeContext* ctx) override;
    void onViewChanged() override;
    void update(float dt) override;
    bool processError(const std::string& resultCode, const JSONNode& errorParams) override;

private:
    enum class EventState { BEFORE, RUNNING, ENDED };

    void tick();
    // The screen after the event.
    void processInfo(const JSONNode& reply);
    bool canPlay() const;
    void play(bool force);
    void processPlay(const JSONNode& reply);
    void onRosterBtnClick();
    void processRoster(const JSONNode& reply);

    std::shared_ptr<CompetitionGameInfo> gameInfo_;
    EventState eventState_ = EventState::BEFORE;
    int64_t remaining_ = 0;
    int popupStep_ = 0;
    float sinceTick_ = 0;
};

}  // namespace dugout
