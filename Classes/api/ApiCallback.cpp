/*
 * Binds a protocol object's three virtual methods, so that a subclass's overrides hear the reply.
 */
#include "api/ApiCallback.h"

namespace dugout {

ApiCallback::ApiCallback(ApiCallbackProtocol* target)
    : ApiCallback(target, &ApiCallbackProtocol::process, &ApiCallbackProtocol::processError,
                  &ApiCallbackProtocol::processHttpError) {}

}  // namespace dugout
