#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ScriptValue.h"
#include "kiv/msg/MsgManager.h"

struct lua_State;

namespace dugout {

// Runs Lua rule scripts, and runs them afresh when an update replaces one. Scripts can be downloaded, so they get
// the base, string, table and math libraries only, and no way to load code. An error shows a popup; the game goes on.
class CommonScriptEngine : public MsgListenerProtocol {
public:
    // Shows a script's error to the player; the popups install it.
    static inline void (*errorPopup)(const std::string& text) = nullptr;

    CommonScriptEngine();

    // Adds the names to the engine's files, and runs all of its files as one chunk.
    bool loadFiles(const std::vector<std::string>& names);
    template <class... Names>
    bool loadFiles(const char* first, Names... rest) {
        return loadFiles(std::vector<std::string>{first, rest...});
    }
    bool loadFile(const std::string& name) { return loadFiles(std::vector{name}); }

protected:
    // Arguments that the script left out read as nil.
    using Arguments = std::function<const ScriptValue&(size_t index)>;
    using NativeFunction = std::function<void(const Arguments& argument)>;

    // After each successful run: the place to define globals.
    virtual void onLoadingFinished() {}
    void setGlobal(const std::string& name, const ScriptValue& value);
    // NORMAL, SEASON, SPECIAL and MONSTER.
    void setPlayerTypeGlobals();
    // The function may throw: the script sees an error, raised only once the function has been unwound.
    void registerFunction(const std::string& name, NativeFunction function);

    // Calls a global function and gives exactly `resultCount` values, or nothing after showing an error.
    std::optional<ScriptValue::List> call(const std::string& function, const ScriptValue::List& arguments = {},
                                          int resultCount = 0);
    // The first result; nil after an error.
    ScriptValue evaluate(const std::string& function, const ScriptValue::List& arguments);

    virtual void showErrorMsg(const std::string& text);

private:
    // A downloaded copy wins over the packaged one. A file that cannot be read is reported, and reads as empty.
    static std::string loadScriptFile(const std::string& name);
    static int callNative(lua_State* state);

    void reset();
    bool runFiles();
    void showLuaErrorMsg();
    void onScriptFileReload(const Msg& msg);

    std::vector<std::string> files_;
    std::map<std::string, NativeFunction> natives_;
    std::unique_ptr<lua_State, void (*)(lua_State*)> state_;
};

}  // namespace dugout
