#pragma once

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

namespace dugout {

// Calls its target's `update` with the progress, 0 to 1, in place of the frame time.
class ActSchedule : public ActionOf<ActSchedule, ActionInterval> {
public:
    explicit ActSchedule(float duration) : ActionOf(duration) {}
    void update(float progress) override { getTarget()->update(progress); }
};

}  // namespace dugout
