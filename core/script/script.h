#pragma once

#include "core/foundation/animtask.h"
#include "core/script/luatable.h"
#include "core/script/nativefunction.h"

#include <memory>
#include <optional>
#include <string_view>

namespace TF50 {

class TScriptCode;

/// A Lua state of its own, with the engine's libraries. Errors never leave it: they go to the global
/// "_ALERT", which logs them.
///
/// An outermost run may yield, and comes back to its caller when it does. The script is then a task that
/// resumes the run at its next turn; yielding a number makes that the task's period in milliseconds. Runs
/// made meanwhile, or from within a run, go to their end and cannot yield.
class TScript : public TAnimTask {
    TF50_CLASS(TScript, TAnimTask);

public:
    TScript();
    TScript(const TScript&) = delete;
    TScript& operator=(const TScript&) = delete;
    ~TScript() override;

    /// Each of these gives false, after logging, when the code does not load or fails.
    bool RunScript(const TString& fileName);
    bool RunCode(const TScriptCode& code);
    bool DoLuaString(const TString& text);
    /// Runs source text or compiled code under a name for error messages.
    bool RunChunk(std::string_view chunk, const TString& name);
    bool RunFunction(const TLuaFunction& function, TLuaArguments arguments = {});

    /// Calls a global function with native values, which need no quoting, and gives its first result. Gives
    /// nothing, after logging, when there is no such function or it fails.
    template <class... Arguments>
    std::optional<TLuaObjectWrapper> CallGlobal(const TString& name, const Arguments&... arguments)
    {
        return RequireGlobalFunction(name).Call(arguments...);
    }

    /// Runs the function now or, in the window-system script, as a command of its command loop.
    virtual bool InjectFunction(const TLuaFunction& function);
    /// Whether a run is suspended in a yield.
    bool IsYielded() const;

    TLuaTable GetGlobals() const;
    TLuaObjectWrapper GetGlobal(const TString& name) const;
    double GetGlobalNumber(const TString& name) const;
    TString GetGlobalString(const TString& name) const;
    std::optional<TLuaTable> GetGlobalTable(const TString& name) const;
    TLuaFunction GetGlobalFunction(const TString& name) const;
    /// Nil (`nullptr`) clears the global.
    void SetGlobal(const TString& name, const TLuaObjectWrapper& value);
    TLuaTable CreateTable();

    /// Makes a global function that lasts as long as the script. What belongs to an object that may go first
    /// is bound through TScriptBindings.
    template <class Function>
    void Bind(const TString& name, Function function)
    {
        BindNative(name, MakeNativeFunction(std::move(function)));
    }

    void CollectGarbage();
    /// The state's main thread, which is never the suspended one.
    lua_State* GetLuaState() const;

    /// Resumes the suspended run, if there is one.
    bool Animate() override;

protected:
    /// Lets the suspended run go on; its yield returns the values.
    bool Resume(TLuaArguments values);
    /// The run has just suspended itself, passing this value.
    virtual void OnYield(const TLuaObjectWrapper& value);
    /// Whether script code is executing further up the call stack.
    bool IsExecuting() const;

private:
    friend class TScriptBindings;

    /// These three give Lua's status code, 0 also for a run that has yielded.
    int LoadAndRun(std::string_view chunk, const TString& name);
    int Start(const TLuaObjectWrapper& function, TLuaArguments arguments, const TString& activity);
    int Continue(TLuaArguments values, const TString& activity);

    TLuaFunction RequireGlobalFunction(const TString& name) const;
    void BindNative(const TString& name, TNativeFunction function);

    std::shared_ptr<TLuaState> m_state;
    /// The thread of the outermost run, and the handle that keeps it from being collected.
    lua_State* m_thread = nullptr;
    TLuaObjectWrapper m_threadHandle;
};

/// The window-system script, in which the game's content runs; null while there is no window manager.
TScript* GetWindowScript();

/// Hands a callback to the window-system script, but only while that is suspended: a callback that a running
/// command sets off does nothing.
void RunScriptCallback(const TLuaFunction& callback);

/// The text as a Lua string literal, quotes included, for the rare name that must go into a script text.
TString QuoteLuaString(const TString& text);

/// Makes the state interpret its code instead of compiling it to machine code.
void DisableJit(lua_State* lua);

} // namespace TF50
