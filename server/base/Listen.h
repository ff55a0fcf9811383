#pragma once

#include <vector>

namespace server {

class World;

/// At namespace scope, has a function hear every event of its type, inside the transaction that raised it:
///
///     const Listen summary{addLadderInfo};  // void addLadderInfo(World&, const MainSummary&)
///
/// Listeners may not depend on their order. The shared events are in rules/Events.h.
template <class Event>
struct Listen {
    using Function = void (*)(World&, const Event&);

    explicit Listen(void (*function)(World&, const Event&)) { functions().push_back(function); }

    static std::vector<Function>& functions() {
        static auto* registered = new std::vector<Function>;
        return *registered;
    }
};

template <class Event>
void publish(World& world, const Event& event) {
    for (const auto function : Listen<Event>::functions()) function(world, event);
}

}  // namespace server
