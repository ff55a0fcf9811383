/*
 * Counts references and holds new objects in a pool until it is drained.
 */
#include "engine/base/Object.h"

#include <vector>

namespace dugout {
namespace {

std::vector<Ref<Object>>& pool() {
    static auto* objects = new std::vector<Ref<Object>>;
    return *objects;
}

}  // namespace

void intrusive_ptr_add_ref(const Object* object) {
    ++object->references_;
}

void intrusive_ptr_release(const Object* object) {
    if (--object->references_ == 0) delete object;
}

// A new object has a count of 0. The pool's reference makes it 1, and an object nobody else took
// dies in the drain.
void Object::autorelease() {
    pool().emplace_back(this);
}

void AutoreleasePool::drain() {
    // Destructors may autorelease further objects.
    while (!pool().empty()) std::exchange(pool(), {}).clear();
}

}  // namespace dugout
