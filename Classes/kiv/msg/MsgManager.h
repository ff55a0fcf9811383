#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/Callback.h"
#include "kiv/msg/Msg.h"

namespace dugout {

class MsgListenerProtocol : public virtual Trackable {
public:
    virtual void process(const Msg& /*msg*/) {}
};

// The process-wide message bus. Main thread only. A subscription ends at the latest with its listener.
class MsgManager {
public:
    static MsgManager* getInstance();

    // Subscribing the same member of the same listener again changes nothing.
    template <class T, class Owner>
    void subscribe(int id, T* target, void (Owner::*handler)(const Msg&)) {
        add(id, {target, asHandler<T>(handler), {target, handler}});
    }
    template <class T, class Owner>
    void subscribe(const std::vector<int>& ids, T* target, void (Owner::*handler)(const Msg&)) {
        for (int id : ids) subscribe(id, target, handler);
    }
    template <class T, class Owner>
    void unsubscribe(int id, T* target, void (Owner::*handler)(const Msg&)) {
        remove(id, target, asHandler<T>(handler));
    }
    template <class T, class Owner>
    void unsubscribe(const std::vector<int>& ids, T* target, void (Owner::*handler)(const Msg&)) {
        for (int id : ids) unsubscribe(id, target, handler);
    }
    void unsubscribeAll(const MsgListenerProtocol* target);

    // Delivers at once, in the order of subscription. A listener added meanwhile is left out; one removed is skipped.
    void publish(const Msg& msg);
    // Delivers a copy with the next `processDelayMsgs`.
    template <std::derived_from<Msg> Record>
    void publishDelayMsg(const Record& msg) {
        delayed_.push_back(std::make_shared<Record>(msg));
    }
    void publishDelayMsg(int id) { publishDelayMsg(Msg(id)); }
    // Called once a frame. What is queued meanwhile waits for the next call.
    void processDelayMsgs();
    bool hasDelayMsgs() const { return !delayed_.empty(); }

private:
    using Handler = void (MsgListenerProtocol::*)(const Msg&);

    struct MsgListener {
        // These two only identify the subscription. The target is null once it has ended.
        const MsgListenerProtocol* target;
        Handler handler;
        Callback<void(const Msg&)> call;
    };

    MsgManager() = default;

    template <class T>
    static Handler asHandler(void (T::*handler)(const Msg&)) {
        return static_cast<Handler>(handler);
    }
    void add(int id, MsgListener listener);
    void remove(int id, const MsgListenerProtocol* target, Handler handler);

    std::map<int, std::vector<std::shared_ptr<MsgListener>>> listeners_;
    std::vector<std::shared_ptr<const Msg>> delayed_;
};

}  // namespace dugout
