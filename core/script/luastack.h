#pragma once

#include "core/foundation/tstring.h"

#include <lua.hpp>

#include <memory>

/// For the few sources that work on Lua's stack itself. Everything else uses the handles.
namespace TF50 {

/// Puts the stack back to the height it had.
class TLuaStackGuard {
public:
    explicit TLuaStackGuard(lua_State* lua) : m_lua(lua), m_top(lua_gettop(lua)) {}
    TLuaStackGuard(const TLuaStackGuard&) = delete;
    TLuaStackGuard& operator=(const TLuaStackGuard&) = delete;
    ~TLuaStackGuard() { lua_settop(m_lua, m_top); }

private:
    lua_State* m_lua;
    int m_top;
};

/// Empty for a value that is neither a text nor a number.
TString LuaToString(lua_State* lua, int index);
void LuaPushString(lua_State* lua, const TString& text);

/// Pushes a userdata that holds the object until it is collected. Its metatable is the one registered under
/// the type name.
template <class T>
void LuaPushObject(lua_State* lua, const char* typeName, T object)
{
    std::construct_at(static_cast<T*>(lua_newuserdata(lua, sizeof(T))), std::move(object));
    if (luaL_newmetatable(lua, typeName)) {
        lua_pushcfunction(lua, [](lua_State* collecting) {
            std::destroy_at(static_cast<T*>(lua_touserdata(collecting, 1)));
            return 0;
        });
        lua_setfield(lua, -2, "__gc");
        // Keeps the finaliser out of the scripts' reach.
        lua_pushstring(lua, typeName);
        lua_setfield(lua, -2, "__metatable");
    }
    lua_setmetatable(lua, -2);
}

} // namespace TF50
