#pragma once

#include "server/base/World.h"

namespace server {

/// Answers with a result code that tells the client to ask again. Unlike a refusal, it keeps what the request has
/// changed, which may be the very start of the wait.
[[noreturn]] inline void answerNotYet(World& world, std::string code, Json params) {
    world.commit();
    throw Refusal{std::move(code), std::move(params)};
}

}  // namespace server
