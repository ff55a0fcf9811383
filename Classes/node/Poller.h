#pragma once

#include "engine/scene/Node.h"
#include "kiv/msg/MsgManager.h"

namespace dugout {

// The asking of a screen or popup that waits for the server. There is never more than one timer, and the retry button
// of an error popup asks again at once.
//
//     poller_ = Poller::attach(this, {this, &Wait::requestResult}, {this, &Wait::leave});
//     poller_->pollAfter(checkDelay);    // In `init`, and again for each reply that says "not yet".
class Poller : public Node, public MsgListenerProtocol {
public:
    // `stranded` is called when a request has been answered, the popups that it raised are closed again, and the owner
    // neither asked again nor left: what an error without a retry button comes to.
    static Poller* attach(Node* owner, CallFunc request, CallFunc stranded = {});
    // The longest wait before asking again. The server names its delays in a few seconds; one out of all reason
    // would leave the player before a screen that neither goes on nor lets him leave. Asking early only hears "not
    // yet" again. Waits that keep their own timers hold to it too.
    static constexpr float kLongestWait = 10;
    Poller(CallFunc request, CallFunc stranded);

    // 0 is the next frame; a longer wait than a few seconds is cut short.
    void pollAfter(float seconds);
    void pollNow();
    // Until it is next told to poll, nothing is sent, not even on a retry.
    void stop();

    void update(float dt) override;

private:
    enum class State { Stopped, Timing, Asked };

    void onRetry(const Msg& msg);
    void watchForStranding(float dt);

    CallFunc request_;
    CallFunc stranded_;
    State state_ = State::Stopped;
    float secondsLeft_ = 0;
    int popupsWhenAsked_ = 0;
};

}  // namespace dugout
