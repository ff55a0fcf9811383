/*
 * Keeps a list of shared subscription records for each message id and calls them when that id is
 * published. Ending a subscription both erases the record from its list and nulls its target,
 * because a delivery under way walks its own copy of the list and learns of the end only from the
 * target. Delayed messages wait in a queue and then take the same path through `publish`.
 */
#include "kiv/msg/MsgManager.h"

#include <algorithm>
#include <utility>

namespace dugout {

namespace {

// Drops the matching subscriptions and those of dead listeners, marking them for the deliveries under way.
void endSubscriptions(auto& listeners, auto matches) {
    std::erase_if(listeners, [&](const auto& listener) {
        // The record of a dead listener goes whatever `matches` says, so a removal also sweeps the
        // lists it visits.
        if (listener->call && !matches(*listener)) return false;
        listener->target = nullptr;
        return true;
    });
}

}  // namespace

MsgManager* MsgManager::getInstance() {
    static auto* instance = new MsgManager;
    return instance;
}

void MsgManager::add(int id, MsgListener listener) {
    auto& listeners = listeners_[id];
    // A new listener may have the address of a dead one.
    std::erase_if(listeners, [](const auto& other) { return !other->call; });
    auto same = [&](const auto& other) {
        return other->target == listener.target && other->handler == listener.handler;
    };
    if (std::none_of(listeners.begin(), listeners.end(), same)) {
        listeners.push_back(std::make_shared<MsgListener>(std::move(listener)));
    }
}

void MsgManager::remove(int id, const MsgListenerProtocol* target, Handler handler) {
    endSubscriptions(listeners_[id], [&](const MsgListener& listener) {
        return listener.target == target && listener.handler == handler;
    });
}

void MsgManager::unsubscribeAll(const MsgListenerProtocol* target) {
    for (auto& [id, listeners] : listeners_) {
        endSubscriptions(listeners, [&](const MsgListener& listener) { return listener.target == target; });
    }
}

void MsgManager::publish(const Msg& msg) {
    auto found = listeners_.find(msg.id);
    if (found == listeners_.end()) return;
    // The copy keeps the records alive and the loop valid while handlers subscribe or unsubscribe,
    // which changes the list in the map.
    const auto recipients = found->second;
    for (const auto& listener : recipients) {
        if (listener->target) listener->call(msg);
    }
}

void MsgManager::processDelayMsgs() {
    // The queue is emptied before the loop, so a handler that queues another message can't
    // invalidate the vector being walked.
    for (const auto& msg : std::exchange(delayed_, {})) publish(*msg);
}

}  // namespace dugout
