/*
 * Checks the order in which the message bus calls its listeners, and what happens when they change
 * the subscriptions or publish more while being called. Listeners write to a shared log, so the
 * order of its entries is the order of delivery. The bus is a single instance that outlives each
 * test, so a subscription must end with its listener.
 */
#include <gmock/gmock.h>

#include "kiv/msg/MsgManager.h"

namespace dugout {
namespace {

using testing::ElementsAre;

class MsgManagerTest : public testing::Test {
protected:
    // Logs its name and the message's id, then reacts.
    struct Listener : MsgListenerProtocol {
        Listener(MsgManagerTest* test, std::string name) : test(test), name(std::move(name)) {}
        void listenTo(int id) { test->bus->subscribe(id, this, &Listener::onMsg); }
        void onMsg(const Msg& msg) {
            test->log.push_back(name + std::to_string(msg.id));
            // Runs after the entry is logged, so whatever a reaction publishes appears behind it.
            if (react) react(msg);
        }

        MsgManagerTest* test;
        std::string name;
        std::function<void(const Msg&)> react;
    };

    MsgManager* bus = MsgManager::getInstance();
    std::vector<std::string> log;
    Listener a{this, "a"};
    Listener b{this, "b"};
};

TEST_F(MsgManagerTest, SubscribingTwiceCountsOnce) {
    a.listenTo(1);
    b.listenTo(1);
    a.listenTo(1);
    bus->publish(1);
    bus->unsubscribe(1, &a, &Listener::onMsg);
    bus->publish(1);
    // The second subscription neither adds a call nor moves "a" behind "b", and one unsubscribe is
    // enough to end it.
    EXPECT_THAT(log, ElementsAre("a1", "b1", "b1"));
}

TEST_F(MsgManagerTest, ADeliverySkipsListenersAddedRemovedOrDestroyedDuringIt) {
    Listener late(this, "late");
    Listener last(this, "last");
    auto doomed = std::make_unique<Listener>(this, "doomed");
    for (Listener* listener : {&a, &b, doomed.get(), &last}) listener->listenTo(1);
    last.listenTo(2);
    a.react = [&](const Msg&) {
        late.listenTo(1);
        bus->unsubscribeAll(&b);
        doomed.reset();
        // A nested publish is delivered at once, so "last" hears 2 before the outer delivery
        // reaches it with 1.
        bus->publish(2);
    };
    bus->publish(1);
    EXPECT_THAT(log, ElementsAre("a1", "last2", "last1"));
}

TEST_F(MsgManagerTest, DelayedMessagesKeepTheirPayloadAndAdvanceOneStepADrain) {
    bus->subscribe({1, 2, 3}, &a, &Listener::onMsg);
    a.react = [&](const Msg& msg) {
        // Message 2 carries no text, and requeueing on 3 would never end.
        if (msg.id != 1) return;
        log.push_back(msg.as<StrMsg>().str);
        bus->publishDelayMsg(3);
    };
    // The message is a temporary, so the queue must keep it whole, with its type, for as<StrMsg>()
    // to work later.
    bus->publishDelayMsg(StrMsg(1, "payload"));
    bus->publishDelayMsg(2);
    bus->processDelayMsgs();
    EXPECT_THAT(log, ElementsAre("a1", "payload", "a2"));
    // Message 3 was queued during the drain and has to wait for the next one.
    EXPECT_TRUE(bus->hasDelayMsgs());
    bus->processDelayMsgs();
    EXPECT_EQ(log.back(), "a3");
    EXPECT_FALSE(bus->hasDelayMsgs());
}

}  // namespace
}  // namespace dugout
