#include "core/script/luastate.h"

#include "core/foundation/log.h"
#include "core/script/luastack.h"

#include <new>

namespace TF50 {

namespace {

constexpr const char* kStateKey = "TF50.State";
constexpr const char* kNativeFunctionType = "TF50.NativeFunction";

int PushAll(lua_State* lua, TLuaArguments values)
{
    for (const auto& value : values) {
        value.Push(lua);
    }
    return static_cast<int>(values.size());
}

int CallNativeFunction(lua_State* lua)
{
    const int count = lua_gettop(lua);
    std::vector<TLuaObjectWrapper> arguments;
    arguments.reserve(static_cast<size_t>(count));
    for (int index = 1; index <= count; ++index) {
        arguments.push_back(TLuaObjectWrapper::FromStack(lua, index));
    }
    const auto& function = *static_cast<TNativeFunction*>(lua_touserdata(lua, lua_upvalueindex(1)));
    return PushAll(lua, function(arguments));
}

} // namespace

int AddTraceback(lua_State* lua)
{
    luaL_traceback(lua, lua, lua_tostring(lua, 1), 1);
    return 1;
}

TLuaState::TLuaState() : m_lua(luaL_newstate())
{
    if (!m_lua) {
        throw std::bad_alloc();
    }
    lua_pushlightuserdata(m_lua, this);
    lua_setfield(m_lua, LUA_REGISTRYINDEX, kStateKey);
}

TLuaState::~TLuaState()
{
    lua_close(m_lua);
}

TLuaState& TLuaState::Of(lua_State* lua)
{
    const TLuaStackGuard guard(lua);
    lua_getfield(lua, LUA_REGISTRYINDEX, kStateKey);
    return *static_cast<TLuaState*>(lua_touserdata(lua, -1));
}

TLuaTable TLuaState::GetGlobals() const
{
    return TLuaTable::FromStack(m_lua, LUA_GLOBALSINDEX);
}

TLuaFunction TLuaState::CreateFunction(TNativeFunction function)
{
    const TLuaStackGuard guard(m_lua);
    LuaPushObject(m_lua, kNativeFunctionType, std::move(function));
    lua_pushcclosure(m_lua, CallNativeFunction, 1);
    return TLuaObjectWrapper::FromStack(m_lua, -1).ToFunction();
}

int TLuaState::Call(const TLuaObjectWrapper& function, TLuaArguments arguments, const TString& activity,
                    TLuaObjectWrapper* firstResult)
{
    const TLuaStackGuard guard(m_lua);
    lua_pushcfunction(m_lua, AddTraceback);
    const int handler = lua_gettop(m_lua);
    function.Push(m_lua);
    const int count = PushAll(m_lua, arguments);

    ++m_depth;
    const int status = lua_pcall(m_lua, count, 1, handler);
    --m_depth;

    if (status != LUA_OK) {
        ReportError(LuaToString(m_lua, -1), activity);
    } else if (firstResult) {
        *firstResult = TLuaObjectWrapper::FromStack(m_lua, -1);
    }
    return status;
}

int TLuaState::Resume(lua_State* thread, TLuaArguments arguments, const TString& activity)
{
    const int count = PushAll(thread, arguments);

    ++m_depth;
    const int status = lua_resume(thread, count);
    --m_depth;

    if (status != LUA_OK && status != LUA_YIELD) {
        const TLuaStackGuard guard(m_lua);
        luaL_traceback(m_lua, thread, lua_tostring(thread, -1), 0);
        ReportError(LuaToString(m_lua, -1), activity);
    }
    return status;
}

void TLuaState::ReportError(const TString& error, const TString& activity)
{
    Alert(TString::Format("Lua Error: %s\n\twhen %s", error, activity));
}

void TLuaState::Alert(const TString& text)
{
    const TLuaStackGuard guard(m_lua);
    GetGlobals().Get("_ALERT").Push(m_lua);
    LuaPushString(m_lua, text);
    if (lua_pcall(m_lua, 1, 0, 0) != LUA_OK) {
        WriteLog(text);
    }
}

} // namespace TF50
