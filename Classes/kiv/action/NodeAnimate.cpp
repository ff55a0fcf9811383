/*
 * Works out which frame is due from progress and shows each at most once a run, which nextFrame_
 * keeps track of; late updates skip frames.
 */
#include "kiv/action/NodeAnimate.h"

#include <algorithm>

#include "kiv/node/AnimationNode.h"
#include "kiv/ui/FactoryRegister.h"

namespace dugout {

namespace {

const FactoryRegister kNodeAnimate("actNodeAnimate", [](const ActionArgs& args) -> Object* {
    return NodeAnimate::create(args.getDuration());
});

}  // namespace

void NodeAnimate::startWithTarget(Node* target) {
    ActionOf::startWithTarget(target);
    nextFrame_ = 0;
}

void NodeAnimate::update(float progress) {
    auto* node = dynamic_cast<AnimationNode*>(getTarget());
    if (!node) return;
    auto count = static_cast<int>(node->getFrames().size());
    // With 4 frames, 0.5 gives frame 2, and 1.0 gives 4, which is cut to 3. Without frames it is
    // -1, so the next line returns.
    int due = std::min(static_cast<int>(progress * static_cast<float>(count)), count - 1);
    if (due < nextFrame_) return;
    node->setDisplayFrame(due);
    nextFrame_ = due + 1;
}

}  // namespace dugout
