#pragma once

#include <initializer_list>
#include <string_view>

#include "server/base/World.h"
#include "server/http/Request.h"

namespace server {

struct Team;

inline constexpr struct PublicRoute {
} kPublic;
inline constexpr struct RawRoute {
} kRaw;

/// One line of an area's table. "{name}" in a path matches one segment and "{*name}" all that are left; both become
/// fields of the request. Where two paths fit, the one with the earlier literal segment wins. A handler is one
/// transaction: it commits when the handler returns and rolls back when it throws.
struct Route {
    using TeamHandler = Json (*)(World&, Team& me, const Request&);
    using PublicHandler = Json (*)(World&, const Request&);
    using RawHandler = Response (*)(World&, const Request&);

    /// Under kApiRoot, for the team whose token the request carries. The result is the envelope's "data".
    Route(Method method, std::string_view path, TeamHandler handler) : method(method), path(path), team(handler) {}
    /// The same without a token.
    Route(Method method, std::string_view path, PublicHandler handler, PublicRoute)
        : method(method), path(path), open(handler) {}
    /// From the server's root, without token or envelope. A Refusal becomes status 400.
    Route(Method method, std::string_view path, RawHandler handler, RawRoute)
        : method(method), path(path), raw(handler) {}

    Method method;
    std::string_view path;
    TeamHandler team = nullptr;
    PublicHandler open = nullptr;
    RawHandler raw = nullptr;
};

/// At namespace scope, adds its routes to the server:
///
///     const Routes routes{
///         {GET, "/gifts", listGifts},
///         {POST, "/gifts/{giftId}", receiveGift},
///         {GET, "/startup", startupInfo, kPublic},
///     };
struct Routes {
    Routes(std::initializer_list<Route> routes);
};

}  // namespace server
