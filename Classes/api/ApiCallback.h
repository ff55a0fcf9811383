#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/file/JSONNode.h"

namespace dugout {

// For a class with one kind of reply: it overrides what it needs and passes `{this}` as its callback.
class ApiCallbackProtocol : public virtual Trackable {
public:
    virtual void process(const JSONNode& /*data*/) {}
    // True when the code is dealt with; false leaves it to the server client's popups.
    virtual bool processError(const std::string& /*resultCode*/, const JSONNode& /*errorParams*/) { return false; }
    virtual void processHttpError(int /*status*/) {}
};

// Who hears a reply. Each operation is a member function, a closure, a static function or null, and may leave out all
// of its arguments. None is called once the target, which is any Trackable, is gone.
//
//     {this, &Shop::processBuy}
//     {this, &Shop::changeView, &Shop::processError}
//     {this, [this](const JSONNode& data) { show(data); }, nullptr, &Shop::processHttpError}
//     &Shop::changeView    whatever has become of the sender
//     {}                   nobody
struct ApiCallback {
    using Success = Callback<void(const JSONNode& data)>;
    using Error = Callback<bool(const std::string& resultCode, const JSONNode& errorParams)>;
    using HttpError = Callback<void(int status)>;

    ApiCallback() = default;
    ApiCallback(void (*function)(const JSONNode&)) : success(function) {}
    ApiCallback(ApiCallbackProtocol* target);

    template <class T, class S, class E = std::nullptr_t, class H = std::nullptr_t>
    ApiCallback(T* target, S onSuccess, E onError = nullptr, H onHttpError = nullptr) {
        if constexpr (!std::is_null_pointer_v<S>) success = Success(target, std::move(onSuccess));
        if constexpr (!std::is_null_pointer_v<E>) error = Error(target, std::move(onError));
        if constexpr (!std::is_null_pointer_v<H>) httpError = HttpError(target, std::move(onHttpError));
    }

    Success success;
    Error error;
    HttpError httpError;
};

}  // namespace dugout
