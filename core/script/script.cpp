#include "core/script/script.h"

#include "core/foundation/log.h"
#include "core/foundation/numeric.h"
#include "core/script/luastack.h"
#include "core/script/luastate.h"
#include "core/script/scriptcode.h"
#include "core/script/scriptlibraries.h"

namespace TF50 {

namespace {

/// The chunk as a function, or else the text of the error.
std::pair<int, TLuaObjectWrapper> LoadChunk(lua_State* lua, std::string_view chunk, const TString& chunkName)
{
    const TLuaStackGuard guard(lua);
    const int status = luaL_loadbuffer(lua, chunk.data(), chunk.size(), chunkName.CStr());
    return {status, TLuaObjectWrapper::FromStack(lua, -1)};
}

} // namespace

TScript::TScript() : m_state(std::make_shared<TLuaState>())
{
    OpenScriptLibraries(GetLuaState());
}

TScript::~TScript() = default;

bool TScript::RunScript(const TString& fileName)
{
    const auto code = TScriptCode::Get(fileName);
    const int status = code ? LoadAndRun(code->GetChunk(), code->GetFileName()) : LUA_ERRFILE;
    if (status != LUA_OK) {
        Log("Failed to run script %s: %d", fileName, status);
    }
    return status == LUA_OK;
}

bool TScript::RunCode(const TScriptCode& code)
{
    return RunChunk(code.GetChunk(), code.GetFileName());
}

bool TScript::DoLuaString(const TString& text)
{
    const auto [status, loaded] = LoadChunk(GetLuaState(), text, text);
    if (status != LUA_OK) {
        m_state->Alert(TString::Format("DoLuaString %s %s", text, loaded.ToString()));
        return false;
    }
    return Start(loaded, {}, "running " + text) == LUA_OK;
}

bool TScript::RunChunk(std::string_view chunk, const TString& name)
{
    return LoadAndRun(chunk, name) == LUA_OK;
}

bool TScript::RunFunction(const TLuaFunction& function, TLuaArguments arguments)
{
    return Start(function, arguments, "running a function") == LUA_OK;
}

bool TScript::InjectFunction(const TLuaFunction& function)
{
    return RunFunction(function);
}

bool TScript::IsYielded() const
{
    return m_thread && lua_status(m_thread) == LUA_YIELD;
}

TLuaTable TScript::GetGlobals() const
{
    return m_state->GetGlobals();
}

TLuaObjectWrapper TScript::GetGlobal(const TString& name) const
{
    return GetGlobals().Get(name);
}

double TScript::GetGlobalNumber(const TString& name) const
{
    return GetGlobal(name).ToNumber();
}

TString TScript::GetGlobalString(const TString& name) const
{
    return GetGlobal(name).ToString();
}

std::optional<TLuaTable> TScript::GetGlobalTable(const TString& name) const
{
    return GetGlobal(name).ToTable();
}

TLuaFunction TScript::GetGlobalFunction(const TString& name) const
{
    return GetGlobal(name).ToFunction();
}

void TScript::SetGlobal(const TString& name, const TLuaObjectWrapper& value)
{
    GetGlobals().Set(name, value);
}

TLuaTable TScript::CreateTable()
{
    lua_State* lua = GetLuaState();
    const TLuaStackGuard guard(lua);
    lua_newtable(lua);
    return TLuaTable::FromStack(lua, -1);
}

void TScript::CollectGarbage()
{
    lua_gc(GetLuaState(), LUA_GCCOLLECT, 0);
}

lua_State* TScript::GetLuaState() const
{
    return m_state->GetMainThread();
}

bool TScript::Animate()
{
    Resume({});
    return true;
}

bool TScript::Resume(TLuaArguments values)
{
    return IsYielded() && !IsExecuting() && Continue(values, "resuming a script") == LUA_OK;
}

void TScript::OnYield(const TLuaObjectWrapper& value)
{
    if (value.IsNumber()) {
        SetPeriod(Truncate<uint32_t>(value.ToNumber()), Repeat::FromNow);
    }
}

bool TScript::IsExecuting() const
{
    return m_state->IsExecuting();
}

int TScript::LoadAndRun(std::string_view chunk, const TString& name)
{
    const auto [status, loaded] = LoadChunk(GetLuaState(), chunk, "@" + name);
    if (status != LUA_OK) {
        m_state->ReportError(loaded.ToString(), "loading " + name);
        return status;
    }
    return Start(loaded, {}, "running " + name);
}

int TScript::Start(const TLuaObjectWrapper& function, TLuaArguments arguments, const TString& activity)
{
    if (m_thread || IsExecuting()) {
        return m_state->Call(function, arguments, activity);
    }
    lua_State* lua = GetLuaState();
    m_thread = lua_newthread(lua);
    m_threadHandle = TLuaObjectWrapper::FromStack(lua, -1);
    lua_pop(lua, 1);
    function.Push(m_thread);
    return Continue(arguments, activity);
}

int TScript::Continue(TLuaArguments values, const TString& activity)
{
    const int status = m_state->Resume(m_thread, values, activity);
    if (status != LUA_YIELD) {
        m_thread = nullptr;
        m_threadHandle = nullptr;
        return status;
    }
    const auto yielded = TLuaObjectWrapper::FromStack(m_thread, 1);
    lua_settop(m_thread, 0);
    OnYield(yielded);
    return LUA_OK;
}

TLuaFunction TScript::RequireGlobalFunction(const TString& name) const
{
    TLuaFunction function = GetGlobalFunction(name);
    if (!function) {
        m_state->ReportError("there is no such function", "calling " + name);
    }
    return function;
}

void TScript::BindNative(const TString& name, TNativeFunction function)
{
    SetGlobal(name, m_state->CreateFunction(std::move(function)));
}

TString QuoteLuaString(const TString& text)
{
    std::string quoted = "\"";
    for (const char byte : text.View()) {
        const auto code = static_cast<unsigned char>(byte);
        if (byte == '"' || byte == '\\') {
            quoted += {'\\', byte};
        } else if (code < ' ') {
            quoted += TString::Format("\\%03d", int{code}).Str();
        } else {
            quoted += byte;
        }
    }
    return quoted + '"';
}

void DisableJit(lua_State* lua)
{
    luaJIT_setmode(lua, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_OFF);
}

} // namespace TF50
