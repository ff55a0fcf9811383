/*
 * Keeps each scheduled callback in two places: one list sorted by priority, which `tick` walks,
 * and one list per node, which makes lookup and removal by node cheap. Unscheduling clears the
 * entry's node and drops it from the node's list; the sorted list still holds the entry until the
 * next `tick` sweeps it out. That lets callbacks unschedule anything without disturbing the walk.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Node.h"

namespace dugout {
namespace {

// An update is a timer with no interval under a key of its own; timers come after every update.
const char* const kUpdateKey = "#update";
constexpr int kTimerPriority = std::numeric_limits<int>::max();
// Frame times add up inexactly; without this a timer would often be a frame late.
constexpr float kTolerance = 1e-4f;

}  // namespace

struct Scheduler::Entry {
    Node* node;  // Null once unscheduled.
    std::string key;
    int priority;
    float interval;
    bool repeats;
    std::function<void(float)> call;
    float elapsed = 0;
};

void Scheduler::tick(float dt) {
    std::erase_if(entries_, [](const EntryPtr& entry) { return !entry->node; });
    // Callbacks may insert into `entries_`, so the walk uses a copy. Its shared pointers also keep
    // an entry alive while its own callback unschedules it.
    const std::vector<EntryPtr> due = entries_;
    for (const EntryPtr& entry : due) {
        if (!entry->node || !entry->node->isRunning()) continue;
        entry->elapsed += dt;
        // An interval of 0 passes in each frame. An interval of 0.05 fires at 0.04995, which is
        // within the tolerance.
        if (entry->elapsed + kTolerance < entry->interval) continue;
        // Removed before the call, so the callback can schedule the same key again without losing
        // the new timer.
        if (!entry->repeats) unschedule(entry->node, entry->key);
        // The callback gets the whole time gathered, and the excess is not carried over: a 0.1
        // second timer met by a 0.25 second frame fires once, with 0.25.
        entry->call(std::exchange(entry->elapsed, 0));
    }
}

void Scheduler::scheduleUpdate(Node* node, int priority) {
    // A second request keeps the existing entry and its priority; to change the priority,
    // unschedule first.
    if (isScheduled(node, kUpdateKey)) return;
    add(std::make_shared<Entry>(Entry{node, kUpdateKey, priority, 0, true, [node](float dt) { node->update(dt); }}));
}

void Scheduler::unscheduleUpdate(const Node* node) {
    unschedule(node, kUpdateKey);
}

void Scheduler::schedule(Node* node, const std::string& key, float interval, bool repeats,
                         std::function<void(float)> call) {
    unschedule(node, key);
    add(std::make_shared<Entry>(Entry{node, key, kTimerPriority, interval, repeats, std::move(call)}));
}

void Scheduler::add(const EntryPtr& entry) {
    // Inserting behind equal priorities keeps them in the order of scheduling.
    const auto place = std::upper_bound(entries_.begin(), entries_.end(), entry->priority,
                                        [](int priority, const EntryPtr& other) { return priority < other->priority; });
    entries_.insert(place, entry);
    byNode_[entry->node].push_back(entry);
}

bool Scheduler::isScheduled(const Node* node, const std::string& key) const {
    const auto found = byNode_.find(node);
    return found != byNode_.end() && std::any_of(found->second.begin(), found->second.end(),
                                                 [&](const EntryPtr& entry) { return entry->key == key; });
}

void Scheduler::unschedule(const Node* node, const std::string& key) {
    const auto found = byNode_.find(node);
    if (found == byNode_.end()) return;
    for (const EntryPtr& entry : found->second) {
        if (entry->key == key) entry->node = nullptr;
    }
    std::erase_if(found->second, [](const EntryPtr& entry) { return !entry->node; });
}

void Scheduler::unscheduleAll(const Node* node) {
    if (auto found = byNode_.extract(node)) {
        for (const EntryPtr& entry : found.mapped()) entry->node = nullptr;
    }
}

}  // namespace dugout
