#pragma once

#include <utility>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include "engine/base/Trackable.h"

namespace dugout {

// A counted object. Main thread only.
class Object : public virtual Trackable {
public:
    Object() = default;
    Object(const Object&) : Trackable() {}  // NOLINT(bugprone-copy-constructor-init): identity is not copied
    Object& operator=(const Object&) = delete;

    int referenceCount() const { return references_; }

    // Keeps the object alive until the end of the frame.
    void autorelease();

private:
    friend void intrusive_ptr_add_ref(const Object* object);
    friend void intrusive_ptr_release(const Object* object);

    mutable int references_ = 0;
};

// An owning pointer. It converts to a plain one, which is how objects are passed around.
template <class T>
class Ref : public boost::intrusive_ptr<T> {
public:
    using boost::intrusive_ptr<T>::intrusive_ptr;
    operator T*() const { return this->get(); }
    friend bool operator==(const Ref& ref, std::nullptr_t) { return ref.get() == nullptr; }
};

// The one reference that each new object starts with. The director drains it at the end of every frame.
class AutoreleasePool {
public:
    static void drain();
};

// An autoreleased T, constructed from the arguments.
template <class T, class... Args>
T* construct(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

// The body of a `create`: an autoreleased T on which `init(args...)` succeeded, or null.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = construct<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

}  // namespace dugout
