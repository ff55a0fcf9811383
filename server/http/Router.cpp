/*
 * Keeps one tree of path segments per HTTP method and runs the route that fits a request. Tables
 * at namespace scope fill the trees through `Routes`. For a request, `route` splits and decodes
 * the path, lets `match` find the end branch, adds the path's parameters to a copy of the request
 * and calls the handler on a new World. The World is committed only after the reply has been
 * built, so a handler that throws leaves nothing committed.
 */
#include "server/http/Router.h"

#include <cstdio>

#include <fmt/format.h>

#include "server/base/Text.h"
#include "server/http/Routes.h"
#include "server/rules/Session.h"

namespace server {
namespace {

constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kInternalError = 500;

// The routes as a tree of path segments.
struct Branch {
    std::map<std::string, Branch> literals;
    // At most one of each: a parameter, and one that takes the rest of the path.
    std::vector<Branch> parameter;
    std::vector<Branch> rest;
    std::optional<Route> route;
    std::vector<std::string> parameterNames;
};

Branch& rootOf(Method method) {
    // Made on first use, because tables in other source files register while statics are still
    // being set up, in no fixed order; never deleted, so it outlives them too.
    static auto* roots = new std::map<Method, Branch>;
    return (*roots)[method];
}

void add(const Route& route) {
    Branch* branch = &rootOf(route.method);
    std::vector<std::string> names;
    for (const std::string& segment : split(fmt::format("{}{}", route.raw ? "" : kApiRoot, route.path), '/')) {
        if (!segment.starts_with('{')) {
            branch = &branch->literals[segment];
            continue;
        }
        const bool takesRest = segment.starts_with("{*");
        const std::size_t nameStart = takesRest ? 2 : 1;
        // Cuts the braces off: "{giftId}" has 8 characters, so 6 from index 1 give "giftId";
        // "{*file}" has 7, so 4 from index 2 give "file".
        names.push_back(segment.substr(nameStart, segment.size() - nameStart - 1));
        std::vector<Branch>& slot = takesRest ? branch->rest : branch->parameter;
        // The slot holds one branch at most, so routes with a parameter in the same place share
        // it, whatever they call it; the names are kept at the end of each route instead.
        slot.resize(1);
        branch = &slot.front();
    }
    if (branch->route) throw std::logic_error(fmt::format("two routes for {}", route.path));
    branch->route = route;
    branch->parameterNames = std::move(names);
}

const Branch* match(const Branch& branch, std::span<const std::string> segments, std::vector<std::string>& values) {
    if (segments.empty()) return branch.route ? &branch : nullptr;
    if (const auto literal = branch.literals.find(segments.front()); literal != branch.literals.end()) {
        // A literal that leads nowhere is no final answer: the search falls back to the parameter
        // and then to the rest.
        if (const Branch* found = match(literal->second, segments.subspan(1), values)) return found;
    }
    if (!branch.parameter.empty()) {
        values.push_back(segments.front());
        if (const Branch* found = match(branch.parameter.front(), segments.subspan(1), values)) return found;
        // Takes back the value of a failed try, so that `values` stays in step with the names of
        // the branch that is found at last.
        values.pop_back();
    }
    if (branch.rest.empty()) return nullptr;
    values.push_back(fmt::to_string(fmt::join(segments, "/")));
    return &branch.rest.front();
}

Response envelope(Time now, std::string_view resultCode, Json data, Json errorParams) {
    const Json body{
        {"time", now}, {"resultCode", resultCode}, {"data", std::move(data)}, {"errorParams", std::move(errorParams)}};
    return {.body = body.dump()};
}

// Out of memory perhaps, so it allocates nothing.
void complain(std::string_view path, const char* why) noexcept {
    std::fprintf(stderr, "server: %.*s: %s\n", static_cast<int>(path.size()), path.data(), why);
}

Response run(const Route& route, World& world, const Request& request) {
    if (route.raw) return route.raw(world, request);
    Json data = route.open ? route.open(world, request) : route.team(world, teamOfToken(world, request.token), request);
    return envelope(world.now, "SUCCESS", std::move(data), nullptr);
}

}  // namespace

Routes::Routes(std::initializer_list<Route> routes) {
    for (const Route& route : routes) add(route);
}

Response route(const Request& request, Database& database, Site& site, Time now) {
    std::vector<std::string> segments = split(request.path, '/');
    // Decoded after the split, so that an encoded slash stays inside its segment.
    for (std::string& segment : segments) segment = percentDecode(segment);
    std::vector<std::string> values;
    const Branch* found = match(rootOf(request.method), segments, values);
    if (!found) {
        if (request.path.starts_with(kApiRoot)) return envelope(now, "UNKNOWN_REQUEST", nullptr, Json::object());
        return {.status = kNotFound};
    }

    Request routed = request;
    // The path's value replaces a query or form field of the same name.
    for (std::size_t i = 0; i < values.size(); ++i) routed.fields[found->parameterNames[i]] = values[i];
    const Route& route = *found->route;
    try {
        World world(database, site, now);
        Response response = run(route, world, routed);
        world.commit();
        return response;
    } catch (const Refusal& refusal) {
        Response response = envelope(now, refusal.code, nullptr, refusal.params);
        // Other refusals keep status 200; the code in the envelope tells the client.
        if (route.raw) response.status = kBadRequest;
        return response;
    } catch (const std::exception& error) {
        // The route's pattern, not the request: that may hold secrets.
        complain(route.path, error.what());
    } catch (...) {
        complain(route.path, "not a standard exception");
    }
    return {.status = kInternalError};
}

}  // namespace server
