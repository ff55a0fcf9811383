#pragma once

#include "engine/action/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace dugout {

// Turns a card over in two halves. `edgeOn` is called between them, when nothing of either face can be seen.
inline Action* makeCardTurn(float halfSeconds, CallFunc edgeOn, CallFunc done) {
    return Sequence::create({OrbitCamera::create(halfSeconds, 0.f, -90.f), Call::create(std::move(edgeOn)),
                             OrbitCamera::create(halfSeconds, 90.f, -90.f), Call::create(std::move(done))});
}

// The layers of a turned card share one plane, so depth must not decide between them.
inline void visitInPaintOrder(Node& card) {
    Renderer::get().setDepthFunc(DepthFunc::Always);
    card.Node::visit();
    Renderer::get().setDepthFunc(DepthFunc::LessEqual);
}

}  // namespace dugout
