/*
 * Builds views from definitions inside containers and words the time that is left to a deadline.
 */
#include "util/ViewUtils.h"

#include <algorithm>

#include <fmt/format.h>

#include "kiv/ui/UIManager.h"

namespace dugout {

Node* addView(Node* container, const std::string& definition, NodeContext* ctx) {
    if (!container) return nullptr;
    Node* view = UIManager::sharedManager()->getNode(definition, ctx, container);
    container->addChild(view);
    return view;
}

Node* setView(Node* container, const std::string& definition, NodeContext* ctx) {
    clearViews(container);
    return addView(container, definition, ctx);
}

void clearViews(Node* container) {
    if (container) container->removeAllChildren();
}

std::string daysOrTimeLeft(int64_t remainingMs) {
    constexpr int64_t kDay = 86400;
    // Drops the milliseconds and lifts a passed deadline to 0. Later divisions round down too:
    // 90061000 ms shows 1 day, 20520000 ms shows 05:42, and the last minute shows 00:00.
    const int64_t seconds = std::max<int64_t>(remainingMs / 1000, 0);
    if (seconds >= kDay) return fmt::format("{}일 남음", seconds / kDay);
    return fmt::format("{:02}:{:02}남음", seconds / 3600, seconds % 3600 / 60);
}

}  // namespace dugout
