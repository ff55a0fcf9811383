/*
 * Creates the lifetime token on first request; copies of an object never share it.
 */
#include "engine/base/Trackable.h"

namespace dugout {

std::weak_ptr<void> Trackable::lifetime() const {
    if (!token_) token_ = std::make_shared<char>();
    return token_;
}

}  // namespace dugout
