#include "core/JobQueue.h"

namespace dugout {

void JobQueue::runJob() {
    while (!jobs_.empty()) {
        // The job may change the queue, so it is removed by identity, not by place.
        const std::shared_ptr<Job> job = jobs_.front();
        if (job->target && !job->run()) return;
        std::erase(jobs_, job);
    }
}

void JobQueue::popJob(bool run) {
    if (!jobs_.empty()) jobs_.pop_front();
    if (run) runJob();
}

void JobQueue::cancelJob(const Trackable* target) {
    std::erase_if(jobs_, [&](const auto& job) { return job->target.get() == target; });
}

}  // namespace dugout
