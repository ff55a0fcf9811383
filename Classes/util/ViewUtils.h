#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "kiv/ui/NodeContext.h"

namespace dugout {

// Builds a definition as the last child of `container`. Without a container nothing is built.
Node* addView(Node* container, const std::string& definition, NodeContext* ctx = nullptr);
// The same, in place of the container's children.
Node* setView(Node* container, const std::string& definition, NodeContext* ctx = nullptr);
void clearViews(Node* container);

// The time left to a deadline: "3일 남음", or "05:42남음" (hours and minutes) within the last day. Never below 0.
std::string daysOrTimeLeft(int64_t remainingMs);

// A copy of the shared pointer whose address was put under `key`.
template <class T>
std::shared_ptr<T> copySharedPtr(const NodeContext& ctx, std::string_view key) {
    const auto* address = ctx.getPtr<const std::shared_ptr<T>>(key);
    return address ? *address : nullptr;
}

}  // namespace dugout
