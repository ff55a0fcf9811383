/*
 * Looks up the goal when the action starts and turns its position into a destination in the
 * target's own parent, before MoveTo takes over.
 */
#include "kiv/action/MoveToTarget.h"

#include "engine/scene/Director.h"
#include "kiv/ui/FactoryRegister.h"
#include "kiv/util/NodeUtils.h"

namespace dugout {

namespace {

const FactoryRegister kMoveToTarget("actMoveToTarget", [](const ActionArgs& args) -> Object* {
    return MoveToTarget::create(args.getDuration(), args.getInt("targetTag"));
});

}  // namespace

void MoveToTarget::startWithTarget(Node* target) {
    Scene* scene = Director::sharedDirector()->getRunningScene();
    const Node* goal = targetTag_ != 0 ? NodeUtils::findNodeByTag(scene, targetTag_) : nullptr;
    destination_ = target->getPosition();
    if (goal && goal->getParent() && target->getParent()) {
        // Goes by way of world space, as the two nodes may have different parents.
        Vec2 world = goal->getParent()->convertToWorldSpace(goal->getPosition());
        destination_ = target->getParent()->convertToNodeSpace(world);
    }
    MoveTo::startWithTarget(target);
}

}  // namespace dugout
