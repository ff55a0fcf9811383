#pragma once

#include <any>
#include <deque>
#include <memory>

#include "engine/base/Callback.h"

namespace dugout {

// Work that must happen in order although some of it waits: a screen with unsaved changes queues a check, and
// navigation queues behind it.
//
// A job returns true when it is done. When it returns false it stays at the front, until whoever ends the wait calls
// `popJob`. A job whose target has been destroyed is dropped.
class JobQueue {
public:
    // The same member of the same target is queued only once.
    template <class T, class Owner>
    void pushJob(T* target, bool (Owner::*job)(), bool runNow) {
        if (!target || !job) return;
        if (!hasJob(target, job)) jobs_.push_back(std::make_shared<Job>(Job{target, job, {target, job}}));
        if (runNow) runJob();
    }
    template <class Owner>
    bool hasJob(const Trackable* target, bool (Owner::*job)()) const {
        for (const auto& queued : jobs_) {
            const auto* member = std::any_cast<decltype(job)>(&queued->member);
            if (queued->target.get() == target && member && *member == job) return true;
        }
        return false;
    }

    bool hasJobs() const { return !jobs_.empty(); }

    void runJob();
    void popJob(bool run);
    void cancelJob(const Trackable* target);
    void cancelAllJobs() { jobs_.clear(); }

private:
    struct Job {
        Weak<const Trackable> target;
        std::any member;
        Callback<bool()> run;
    };

    std::deque<std::shared_ptr<Job>> jobs_;
};

}  // namespace dugout
