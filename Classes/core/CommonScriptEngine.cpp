/*
 * Runs a set of Lua files as one chunk in a restricted state and passes values between C++ and the
 * script. loadFiles collects names and runFiles joins, checks and runs the text, then calls
 * onLoadingFinished. After that, call and evaluate push a global function with its arguments, run
 * it protected and pop the results. When a loaded file is updated, the state is replaced and all
 * the files run again, so globals set from C++ must be set anew in onLoadingFinished.
 */
#include "core/CommonScriptEngine.h"

#include <algorithm>

#include <lua.hpp>

#include "AppContext.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Random.h"
#include "engine/file/FileUtils.h"
#include "kiv/util/AssertionBox.h"
#include "kiv/util/KivUtils.h"
#include "model/PlayerTypes.h"

namespace dugout {
namespace {

constexpr std::string_view kScrambleMarker = "!@";
constexpr char kScrambleMask = 0x5a;
constexpr int kErrorLineWidth = 50;
// Results are at most arrays of records. The limit also ends the copying of a table that holds itself.
constexpr int kMaxTableDepth = 2;
// One level of push holds at most three slots at once: the table, a key and its field. Nested
// levels ask for their own.
constexpr int kStackPerTable = 4;

// Nothing here goes through a metatable: script code must never run, and raise, outside a protected call.
void push(lua_State* state, const ScriptValue& value) {
    lua_checkstack(state, kStackPerTable);
    switch (value.type()) {
        case ScriptValue::Type::NIL: lua_pushnil(state); break;
        case ScriptValue::Type::BOOLEAN: lua_pushboolean(state, value.asBool()); break;
        case ScriptValue::Type::NUMBER: lua_pushnumber(state, value.asNumber()); break;
        case ScriptValue::Type::STRING: {
            const std::string text = value.asString();
            lua_pushlstring(state, text.data(), text.size());
            break;
        }
        case ScriptValue::Type::TABLE: {
            lua_newtable(state);
            int index = 0;
            for (const ScriptValue& item : value.items()) {
                push(state, item);
                // Lua arrays start at 1, so the first item gets index 1. The call pops the item
                // and leaves the table on top for the next one.
                lua_rawseti(state, -2, ++index);
            }
            for (const auto& [key, field] : value.fields()) {
                push(state, key);
                push(state, field);
                lua_rawset(state, -3);
            }
        }
    }
}

ScriptValue pop(lua_State* state, int depth = 0);

ScriptValue readTopTable(lua_State* state, int depth) {
    ScriptValue::List items;
    ScriptValue::Fields fields;
    // An array is read at depth 0 and its records at depth 1; a table inside a record would be
    // depth 2 and reads as nil. Returning here leaves the stack as it was, which pop relies on.
    if (depth >= kMaxTableDepth || !lua_checkstack(state, kStackPerTable)) return {};
    lua_pushnil(state);
    while (lua_next(state, -2)) {
        // The type is tested before lua_tostring, which would turn a number key into a string in
        // place and confuse lua_next. Number keys are left to the loop below.
        if (lua_type(state, -2) == LUA_TSTRING) {
            const std::string key = lua_tostring(state, -2);
            fields[key] = pop(state, depth + 1);
        } else {
            lua_pop(state, 1);
        }
    }
    // Reads from 1 up to the first nil, so items after a gap are not seen. The nil that ends the
    // loop is popped below, leaving the table on top for pop to remove.
    for (int index = 1;; ++index) {
        lua_rawgeti(state, -1, index);
        if (lua_isnil(state, -1)) break;
        items.push_back(pop(state, depth + 1));
    }
    lua_pop(state, 1);
    return ScriptValue::table(std::move(fields), std::move(items));
}

ScriptValue pop(lua_State* state, int depth) {
    ScriptValue value;
    switch (lua_type(state, -1)) {
        case LUA_TBOOLEAN: value = lua_toboolean(state, -1) != 0; break;
        case LUA_TNUMBER: value = lua_tonumber(state, -1); break;
        // The explicit length keeps zero bytes inside the string.
        case LUA_TSTRING: value = std::string(lua_tostring(state, -1), lua_objlen(state, -1)); break;
        case LUA_TTABLE: value = readTopTable(state, depth); break;
        default: break;
    }
    lua_pop(state, 1);
    return value;
}

// Removes everything above base. The last value is on top of the stack, so the list is filled from
// the back and ends up in the script's order.
ScriptValue::List popAbove(lua_State* state, int base) {
    ScriptValue::List values(lua_gettop(state) - base);
    for (auto value = values.rbegin(); value != values.rend(); ++value) *value = pop(state);
    return values;
}

// math.random, drawing from the game's own source so that a seed repeats a run.
int drawRandom(lua_State* state) {
    const int count = lua_gettop(state);
    if (count == 0) {
        lua_pushnumber(state, Random::unit());
        return 1;
    }
    // With one argument the range starts at 1: random(6) gives low 1 and size 6. For random(3, 7)
    // the size is 7 - 3 + 1 = 5, counted up from 3. lua_Number keeps the subtraction from
    // overflowing an int.
    const lua_Number low = count > 1 ? luaL_checkint(state, 1) : 1;
    const lua_Number size = luaL_checkint(state, count) - low + 1;
    luaL_argcheck(state, size >= 1 && size <= INT_MAX, count, "bad interval");
    lua_pushnumber(state, low + Random::below(static_cast<int>(size)));
    return 1;
}

lua_State* createSandbox() {
    lua_State* state = luaL_newstate();
    for (lua_CFunction open : {luaopen_base, luaopen_string, luaopen_table, luaopen_math}) {
        lua_pushcfunction(state, open);
        lua_call(state, 0, 0);
    }
    // The base library brings these in, so they can be removed only after it has been opened.
    for (const char* name : {"dofile", "loadfile", "load", "loadstring", "print"}) {
        lua_pushnil(state);
        lua_setglobal(state, name);
    }
    lua_getglobal(state, LUA_MATHLIBNAME);
    lua_pushcfunction(state, drawRandom);
    lua_setfield(state, -2, "random");
    lua_pop(state, 1);
    return state;
}

}  // namespace

CommonScriptEngine::CommonScriptEngine() : state_(createSandbox(), lua_close) {
    MsgManager::getInstance()->subscribe(MsgId::kScriptFileReload, this, &CommonScriptEngine::onScriptFileReload);
}

// Drops every global, registered functions included. The entries in natives_ stay, but the script
// cannot reach them until registerFunction is called again.
void CommonScriptEngine::reset() {
    state_.reset(createSandbox());
}

std::string CommonScriptEngine::loadScriptFile(const std::string& name) {
    auto text = FileUtils::read(AppContext::findFile(name));
    if (!text) {
        assertionBox("jni/../../Classes/core/CommonScriptEngine.cpp", "loadScriptFile", 48);
        return {};
    }
    if (text->starts_with(kScrambleMarker)) {
        text->erase(0, kScrambleMarker.size());
        // XOR undoes itself, so the same mask restores the text: 0x1b ^ 0x5a = 0x41, the letter A.
        // The marker must be gone first, as it is not masked.
        for (char& byte : *text) byte ^= kScrambleMask;
    }
    return *std::move(text);
}

bool CommonScriptEngine::loadFiles(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // A name is kept once, at its first position, which is also its place in the chunk. All
        // the files run again even if no name is new.
        if (std::find(files_.begin(), files_.end(), name) == files_.end()) files_.push_back(name);
    }
    return runFiles();
}

bool CommonScriptEngine::runFiles() {
    // Past this point files_.front() exists and the source holds at least one line break, so
    // source.front() is valid too.
    if (files_.empty()) return true;
    std::string source;
    for (const std::string& name : files_) {
        // Without the line break, a comment on a file's last line would swallow the next file's first.
        source += loadScriptFile(name) + '\n';
    }
    // The interpreter does not verify bytecode, which could therefore break out of the sandbox.
    if (source.front() == LUA_SIGNATURE[0]) {
        showErrorMsg(files_.front() + ": precompiled scripts are not accepted");
        return false;
    }

    const std::string chunkName = '=' + files_.front();
    if (luaL_loadbuffer(state_.get(), source.data(), source.size(), chunkName.c_str()) != 0 ||
        lua_pcall(state_.get(), 0, 0, 0) != 0) {
        showLuaErrorMsg();
        return false;
    }
    onLoadingFinished();
    return true;
}

void CommonScriptEngine::onScriptFileReload(const Msg& msg) {
    const auto isUpdated = [&](const std::string& name) { return msg.as<ScriptFileReloadMsg>().files.contains(name); };
    if (std::none_of(files_.begin(), files_.end(), isUpdated)) return;
    // A fresh state keeps definitions that the new script no longer has from lingering.
    reset();
    runFiles();
}

void CommonScriptEngine::setGlobal(const std::string& name, const ScriptValue& value) {
    push(state_.get(), name);
    push(state_.get(), value);
    lua_rawset(state_.get(), LUA_GLOBALSINDEX);
}

void CommonScriptEngine::setPlayerTypeGlobals() {
    setGlobal("NORMAL", static_cast<int>(PlayerType::NORMAL));
    setGlobal("SEASON", static_cast<int>(PlayerType::SEASON));
    setGlobal("SPECIAL", static_cast<int>(PlayerType::SPECIAL));
    setGlobal("MONSTER", static_cast<int>(PlayerType::MONSTER));
}

void CommonScriptEngine::registerFunction(const std::string& name, NativeFunction function) {
    // The script holds a bare pointer to this entry. A std::map does not move its entries when
    // others are added, so the pointer stays good; registering a name again replaces the function
    // in place.
    NativeFunction& stored = natives_[name] = std::move(function);
    push(state_.get(), name);
    lua_pushlightuserdata(state_.get(), &stored);
    lua_pushcclosure(state_.get(), callNative, 1);
    lua_rawset(state_.get(), LUA_GLOBALSINDEX);
}

int CommonScriptEngine::callNative(lua_State* state) {
    try {
        // Handed out by reference for missing arguments, so like the argument list it must outlive
        // the call. A native function has to copy what it wants to keep.
        const ScriptValue nil;
        const ScriptValue::List arguments = popAbove(state, 0);
        const auto& function = *static_cast<NativeFunction*>(lua_touserdata(state, lua_upvalueindex(1)));
        function([&](size_t index) -> const ScriptValue& { return index < arguments.size() ? arguments[index] : nil; });
        return 0;
    } catch (const std::exception& error) {
        // Puts the script's position in front of the message; lua_concat joins the two strings
        // into one error value.
        luaL_where(state, 1);
        lua_pushstring(state, error.what());
    }
    // Raising is a long jump, so it waits until no object is left to destroy.
    lua_concat(state, 2);
    return lua_error(state);
}

std::optional<ScriptValue::List> CommonScriptEngine::call(const std::string& function,
                                                          const ScriptValue::List& arguments, int resultCount) {
    lua_State* state = state_.get();
    const int base = lua_gettop(state);
    push(state, function);
    lua_rawget(state, LUA_GLOBALSINDEX);
    for (const ScriptValue& argument : arguments) push(state, argument);
    // Takes the function and its arguments off the stack either way. Success leaves exactly
    // resultCount values, padded with nil; failure leaves one error value, which showLuaErrorMsg
    // pops. A function the script does not define also ends up here as an error.
    if (lua_pcall(state, static_cast<int>(arguments.size()), resultCount, 0) != 0) {
        showLuaErrorMsg();
        return std::nullopt;
    }
    return popAbove(state, base);
}

ScriptValue CommonScriptEngine::evaluate(const std::string& function, const ScriptValue::List& arguments) {
    auto results = call(function, arguments, 1);
    // One result was asked for, so a successful call has a front.
    return results ? std::move(results->front()) : ScriptValue();
}

void CommonScriptEngine::showLuaErrorMsg() {
    showErrorMsg(pop(state_.get()).toString().value_or("unknown script error"));
}

void CommonScriptEngine::showErrorMsg(const std::string& text) {
    Diagnostics::report("script error: " + text);
    // Stays null until a popup is installed; until then an error is only reported.
    if (errorPopup) errorPopup(KivUtils::makeMultiLine(text, kErrorLineWidth));
}

}  // namespace dugout
