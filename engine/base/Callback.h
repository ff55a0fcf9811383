#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/base/Trackable.h"

namespace dugout {

template <class Signature>
class Callback;

// A call that holds its target weakly: once the target is gone it is empty, and calling it returns R{}.
//
//     {this, &Shop::onBuyClick}         a member function, which may leave out all of the arguments
//     {this, [this, id] { buy(id); }}   a closure that lives as long as `this`
//     &Shop::changeView                 a plain function
template <class R, class... Args>
class Callback<R(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(R (*function)(Args...)) : call_(function) {}

    template <class T, class F>
    Callback(T* target, F function) : lifetime_(target->lifetime()), bound_(true) {
        call_ = [=]([[maybe_unused]] Args... args) mutable -> R {
            if constexpr (!std::is_member_function_pointer_v<F>) {
                if constexpr (std::is_invocable_v<F&, Args...>) {
                    return function(std::forward<Args>(args)...);
                } else {
                    return function();
                }
            } else if constexpr (std::is_invocable_v<F, T*, Args...>) {
                return (target->*function)(std::forward<Args>(args)...);
            } else {
                return (target->*function)();
            }
        };
    }

    // For a closure that refers to nothing that can die before it.
    static Callback unbound(std::function<R(Args...)> function) {
        Callback callback;
        callback.call_ = std::move(function);
        return callback;
    }

    explicit operator bool() const { return call_ && !(bound_ && lifetime_.expired()); }

    R operator()(Args... args) const {
        if (!*this) return R();
        auto call = call_;  // The call may replace or destroy this callback.
        return call(std::forward<Args>(args)...);
    }

private:
    std::function<R(Args...)> call_;
    std::weak_ptr<void> lifetime_;
    bool bound_ = false;
};

using CallFunc = Callback<void()>;

}  // namespace dugout
