#pragma once

#include <filesystem>
#include <memory>

#include "server/base/Json.h"

struct lua_State;

namespace server {

/// A Lua file that can compute and nothing else: it gets no files, no processes and no way to load more code.
/// Its errors are thrown as std::runtime_error.
class Script {
public:
    /// The members of `globals` are set before the file runs.
    Script(const std::filesystem::path& file, const Json& globals);

    /// Returns the array of the function's results. A table comes back as an object when it has text keys.
    Json call(const char* function, const Json::Array& arguments);

private:
    void run(int argumentCount);

    std::unique_ptr<lua_State, void (*)(lua_State*)> lua_;
};

}  // namespace server
