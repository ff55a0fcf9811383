#include <algorithm>
#include <string>

#include "api/GameApi.h"
#include "controller/tournament/TournamentController.h"
#include "core/GameContext.h"
#include "kiv/util/KivUtils.h"
#include "kiv/util/NodeUtils.h"
#include "model/Tournament.h"
#include "node/Countdown.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

constexpr int kMentContainerTag = 20342;

// The phase of the tournament's timetable and the time to its end. When a phase ends the banner either moves on to the
// next round's play or has the whole screen reloaded.
class TournamentNotifyController : public KivController, public ApiCallbackProtocol {
public:
    bool init(NodeContext* ctx) override {
        tm_ = ctx->getSmartPtr<Tournament>("tm");
        if (!tm_) return false;
        ctx->putInt("mentContainerTag", kMentContainerTag);
        resetStatus();
        return true;
    }

    void onViewChanged() override {
        refresh();
        if (endTime_ > 0)
            countdown_ = Countdown::attach(this, endTime_, {this, &TournamentNotifyController::onTick},
                                           {this, &TournamentNotifyController::onPhaseEnd});
    }

private:
    void resetStatus() {
        const int64_t now = GameContext::getInstance()->getTime();
        status_ = tm_->getStatus(now);
        roundName_ = tm_->getRoundName(now);
        endTime_ = tm_->getPhaseEnd(now);
    }

    int64_t timeLeft() const { return std::max<int64_t>(endTime_ - GameContext::getInstance()->getTime(), 0); }

    void onTick(int64_t) { refresh(); }

    // A round's play that follows the end of the last round is only redrawn; the start of the first round changes
    // the application into the bracket, and so is reloaded like the end of any other phase.
    void onPhaseEnd() {
        const Tournament::Status before = status_;
        resetStatus();
        if (before == Tournament::Status::ROUND_END && status_ == Tournament::Status::PLAYING && endTime_ > 0) {
            countdown_->setEnd(endTime_);
            refresh();
            return;
        }
        GameApi::getTournament({this, &TournamentNotifyController::processTournament}).send();
    }

    void processTournament(const JSONNode& reply) { TournamentController::changeView(reply); }

    void refresh() {
        Node* container = getParent() ? NodeUtils::findNode<Node>(getParent(), kMentContainerTag) : nullptr;
        if (!container) return;
        NodeContext ctx;
        ctx.putStr("status", Tournament::getStatusName(status_));
        ctx.putStr("remainTime", KivUtils::getRemainTimeStr(endTime_ > 0 ? timeLeft() : 0, "%02d:%02d:%02d"));
        if (status_ == Tournament::Status::ROUND_END) ctx.putStr("round", roundName_);
        fillContainer(container, "tournamentNotify_ment", &ctx);
    }

    std::shared_ptr<Tournament> tm_;
    Tournament::Status status_ = Tournament::Status::FIRST_APPLY_WAIT;
    std::string roundName_;
    int64_t endTime_ = 0;
    Countdown* countdown_ = nullptr;
};

const ControllerRegister<TournamentNotifyController> kRegister("TournamentNotifyController");

}  // namespace
}  // namespace dugout
