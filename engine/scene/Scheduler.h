#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace dugout {

class Node;

// Per-frame updates and timers of the running nodes. Anything may be scheduled or unscheduled from inside a
// callback; what is added starts with the next frame. Nodes reach it through their own members.
class Scheduler {
public:
    // Updates by priority, then timers, each in the order of scheduling.
    void tick(float dt);

    void scheduleUpdate(Node* node, int priority);
    void unscheduleUpdate(const Node* node);
    void schedule(Node* node, const std::string& key, float interval, bool repeats, std::function<void(float)> call);
    bool isScheduled(const Node* node, const std::string& key) const;
    void unschedule(const Node* node, const std::string& key);
    void unscheduleAll(const Node* node);

private:
    struct Entry;
    using EntryPtr = std::shared_ptr<Entry>;

    void add(const EntryPtr& entry);

    std::vector<EntryPtr> entries_;
    std::unordered_map<const Node*, std::vector<EntryPtr>> byNode_;
};

}  // namespace dugout
