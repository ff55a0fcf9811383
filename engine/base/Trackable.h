#pragma once

#include <memory>

namespace dugout {

// Base of everything that may be called back later. Inherit it virtually.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): identity is not copied
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() = default;

    // Expires when this object is destroyed.
    std::weak_ptr<void> lifetime() const;

private:
    mutable std::shared_ptr<void> token_;
};

// A pointer that turns null when its target is destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : target_(target) {
        if (target) lifetime_ = target->lifetime();
    }

    T* get() const { return lifetime_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* target_ = nullptr;
    std::weak_ptr<void> lifetime_;
};

}  // namespace dugout
