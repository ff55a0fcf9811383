/*
 * Runs a Lua file in a state of its own and carries values between Json and the Lua stack. The
 * constructor opens a few libraries, sets the globals and runs the file once, which defines the
 * functions that `call` later looks up by name. `push` takes arguments in and `toJson` brings
 * results out. State that the script keeps in globals lasts from one call to the next.
 */
#include "server/base/Script.h"

#include <lua.hpp>

#include "server/base/Text.h"

namespace server {
namespace {

// Keeps within the stack that Lua guarantees, and ends a table that contains itself.
constexpr int kMaxDepth = 6;

// Leaves exactly one value on the stack, whatever the type; the table code below relies on that. A
// null member leaves its key absent, since Lua does not store nil.
void push(lua_State* lua, const Json& value) {
    switch (value.type()) {
        case Json::Type::Null: return lua_pushnil(lua);
        case Json::Type::Bool: return lua_pushboolean(lua, value.asBool());
        case Json::Type::Integer:
        case Json::Type::Real: return lua_pushnumber(lua, value.asDouble());
        case Json::Type::Text: return lua_pushlstring(lua, value.asString().data(), value.asString().size());
        case Json::Type::Array:
            lua_newtable(lua);
            for (int index = 0; const Json& item : value.items()) {
                push(lua, item);
                // Pops the item and stores it in the table beneath. Lua counts from 1, hence the
                // increment before use.
                lua_rawseti(lua, -2, ++index);
            }
            return;
        case Json::Type::Object:
            lua_newtable(lua);
            for (const auto& [key, member] : value.members()) {
                push(lua, member);
                lua_setfield(lua, -2, key.c_str());
            }
            return;
    }
}

Json toJson(lua_State* lua, int index, int depth);

// Looks for text keys first, and when there are some, drops the rest: {5, 6, name = "x"} becomes
// {"name": "x"}. An empty table becomes an empty array. `index` must be counted from the bottom of
// the stack, because the pushes here would shift one counted from the top.
Json tableToJson(lua_State* lua, int index, int depth) {
    if (depth == kMaxDepth) throw std::runtime_error("a script's result is nested too deeply");
    Json object = Json::object();
    // `lua_next` needs the previous key on top, so each round pops the value and leaves the key.
    for (lua_pushnil(lua); lua_next(lua, index) != 0; lua_pop(lua, 1)) {
        // Must come before `lua_tostring`, which would turn a number key into text in place and so
        // confuse `lua_next`.
        if (lua_type(lua, -2) != LUA_TSTRING) continue;
        object.append(lua_tostring(lua, -2), toJson(lua, lua_gettop(lua), depth + 1));
    }
    if (!object.members().empty()) return object;

    Json array = Json::array();
    for (int i = 1; i <= static_cast<int>(lua_objlen(lua, index)); ++i) {
        lua_rawgeti(lua, index, i);
        array.push(toJson(lua, lua_gettop(lua), depth + 1));
        lua_pop(lua, 1);
    }
    return array;
}

Json toJson(lua_State* lua, int index, int depth) {
    switch (lua_type(lua, index)) {
        case LUA_TBOOLEAN: return lua_toboolean(lua, index) != 0;
        // The rules deal in whole numbers, and the client cuts off a fraction in the same way.
        case LUA_TNUMBER: return lua_tointeger(lua, index);
        case LUA_TSTRING: return lua_tostring(lua, index);
        case LUA_TTABLE: return tableToJson(lua, index, depth);
        // Nil, functions and other values without a JSON form become null, so later results keep
        // their positions.
        default: return nullptr;
    }
}

[[noreturn]] void throwError(lua_State* lua) {
    throw std::runtime_error(lua_isstring(lua, -1) ? lua_tostring(lua, -1) : "a script failed");
}

}  // namespace

Script::Script(const std::filesystem::path& file, const Json& globals) : lua_(luaL_newstate(), lua_close) {
    lua_State* lua = lua_.get();
    for (const lua_CFunction open : {luaopen_base, luaopen_table, luaopen_string, luaopen_math}) {
        lua_pushcfunction(lua, open);
        lua_call(lua, 0, 0);
    }
    // The base library has just brought these in, so they can be removed only after it is opened.
    for (const char* loader : {"dofile", "load", "loadfile", "loadstring"}) {
        lua_pushnil(lua);
        lua_setglobal(lua, loader);
    }
    for (const auto& [name, value] : globals.members()) {
        push(lua, value);
        lua_setglobal(lua, name.c_str());
    }

    const std::string source = readFile(file);
    // `luaL_loadbuffer` would accept a precompiled chunk as well, and knows it by this first byte.
    if (source.starts_with(LUA_SIGNATURE[0])) throw std::runtime_error(file.string() + " is bytecode");
    // The @ tells Lua that this is a file name, so its messages start with file and line.
    const std::string chunkName = "@" + file.filename().string();
    if (luaL_loadbuffer(lua, source.data(), source.size(), chunkName.c_str()) != 0) throwError(lua);
    run(0);
}

Json Script::call(const char* function, const Json::Array& arguments) {
    lua_State* lua = lua_.get();
    // Clears what the file or the last call left, including a result whose reading ended in an
    // exception.
    lua_settop(lua, 0);
    // An unknown name pushes nil, and the failure to call it is thrown by `run`.
    lua_getglobal(lua, function);
    for (const Json& argument : arguments) push(lua, argument);
    run(static_cast<int>(arguments.size()));

    // The results may have used up the free slots, and reading a table pushes more.
    lua_checkstack(lua, LUA_MINSTACK);
    Json results = Json::array();
    for (int index = 1; index <= lua_gettop(lua); ++index) results.push(toJson(lua, index, 0));
    return results;
}

void Script::run(int argumentCount) {
    // Takes the function and its arguments off the stack and leaves all results, however many.
    if (lua_pcall(lua_.get(), argumentCount, LUA_MULTRET, 0) != 0) throwError(lua_.get());
}

}  // namespace server
