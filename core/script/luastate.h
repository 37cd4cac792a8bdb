#pragma once

#include "core/script/luatable.h"
#include "core/script/nativefunction.h"

#include <memory>

namespace TF50 {

/// The Lua state behind a TScript. Handles refer to it weakly and hold it while they use it, so it never
/// closes under a call.
///
/// Native code works on the main thread's stack only. A run that may yield has a thread of its own, so the
/// main one is always free for a further call.
class TLuaState : public std::enable_shared_from_this<TLuaState> {
public:
    TLuaState();
    TLuaState(const TLuaState&) = delete;
    TLuaState& operator=(const TLuaState&) = delete;
    ~TLuaState();

    /// The state that a Lua thread belongs to.
    static TLuaState& Of(lua_State* lua);

    lua_State* GetMainThread() const { return m_lua; }
    TLuaTable GetGlobals() const;
    TLuaFunction CreateFunction(TNativeFunction function);

    /// Calls a function to its end and gives Lua's status code. The activity says in an error report what was
    /// going on.
    int Call(const TLuaObjectWrapper& function, TLuaArguments arguments, const TString& activity,
             TLuaObjectWrapper* firstResult = nullptr);
    /// Starts or continues a thread until it yields or ends, and gives Lua's status code.
    int Resume(lua_State* thread, TLuaArguments arguments, const TString& activity);
    /// Whether a Call or a Resume is under way.
    bool IsExecuting() const { return m_depth > 0; }

    void ReportError(const TString& error, const TString& activity);
    /// Hands the text to the global "_ALERT", or to the log when that does not work.
    void Alert(const TString& text);

private:
    lua_State* m_lua;
    int m_depth = 0;
};

/// An error handler for Lua: the message followed by the call stack.
int AddTraceback(lua_State* lua);

} // namespace TF50
