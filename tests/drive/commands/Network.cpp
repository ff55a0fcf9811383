// Failing requests, and asserting on what was sent.

#include <algorithm>

#include <fmt/format.h>

#include "engine/file/JSONNode.h"
#include "tests/drive/Command.h"
#include "tests/drive/Faults.h"
#include "tests/drive/Session.h"

namespace dugout::drive {
namespace {

// Prepares the reply to a coming request and checks which requests went out. `fail` turns its
// words into a Response, or into a damaging fault, and hands it to the session under a pattern.
// `sent` lets the game settle, then narrows the session's recorded requests down field by field;
// `forget` drops that record, so that a later count starts afresh.
void fail(Session& session, Args& args) {
    const std::string pattern = args.word();
    server::Response response;
    if (args.nextIsNumber()) {
        response.status = args.integer();
    } else if (const std::string word = args.word(); word == "damage") {
        // The server answers, and its reply is damaged in one of the sweep's ways.
        return session.failNext(pattern, makeFault(args.word()));
    } else if (word == "body") {
        response.body = args.rest();
    } else if (word == "data") {
        response.body = fmt::format(R"({{"time":{},"resultCode":"SUCCESS","data":{},"errorParams":{{}}}})",
                                    session.nowMs(), args.rest());
    } else {
        // Any other word is the result code. What follows it goes in unquoted as the error
        // parameters, so it must be JSON itself; with nothing after the code they are an empty
        // object.
        response.body = fmt::format(R"({{"time":{},"resultCode":{},"data":null,"errorParams":{}}})", session.nowMs(),
                                    JSONNode::quote(word), args.empty() ? "{}" : args.rest());
    }
    session.failNext(pattern, [response](const auto&) { return response; });
}

void sent(Session& session, Args& args) {
    const std::optional<int> times = args.nextIsNumber() ? std::optional(args.integer()) : std::nullopt;
    const std::string method = args.word();
    if (method != "GET" && method != "POST") throw Failure("unknown method: " + method);
    const std::string pattern = args.word();
    session.settle();

    std::vector<server::Request> found = session.requests(method == "GET" ? server::GET : server::POST, pattern);
    while (!args.empty()) {
        const std::string field = args.word();
        const size_t equals = field.find('=');
        // "id=5" keeps the requests whose field id is 5. A bare "id" has no equals sign, so substr
        // takes the whole word and the field need only be present.
        std::erase_if(found, [&](const server::Request& request) {
            const auto value = request.fields.find(field.substr(0, equals));
            return value == request.fields.end() ||
                   (equals != std::string::npos && value->second != field.substr(equals + 1));
        });
    }
    // A given count must match exactly, so 0 asserts that no such request was sent; without a
    // count, one or more will do.
    if (times ? std::ssize(found) != *times : found.empty()) {
        throw Failure(fmt::format("{} such requests were sent", found.size()));
    }
}

const Command kCommands[] = {
    {"fail", fail},
    {"sent", sent},
    {"forget", [](Session& session, Args&) { session.forgetRequests(); }},
};

}  // namespace
}  // namespace dugout::drive
