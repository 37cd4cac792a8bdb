#include "core/script/scriptlibraries.h"

#include "core/foundation/log.h"
#include "core/script/luastack.h"
#include "core/script/luastate.h"
#include "core/script/scriptcode.h"

namespace Embedded {
std::string_view ScriptLibrariesLua();
}

namespace TF50 {

namespace {

constexpr luaL_Reg kLibraries[] = {
    {"", luaopen_base},
    {LUA_LOADLIBNAME, luaopen_package},
    {LUA_TABLIBNAME, luaopen_table},
    {LUA_STRLIBNAME, luaopen_string},
    {LUA_JITLIBNAME, luaopen_jit},
};

void OpenLibrary(lua_State* lua, const char* name, lua_CFunction open)
{
    lua_pushcfunction(lua, open);
    lua_pushstring(lua, name);
    lua_call(lua, 1, 0);
}

int LoadCode(lua_State* lua, const TScriptCode& code)
{
    const std::string& chunk = code.GetChunk();
    return luaL_loadbuffer(lua, chunk.data(), chunk.size(), ("@" + code.GetFileName()).CStr());
}

int Alert(lua_State* lua)
{
    WriteLog(LuaToString(lua, 1));
    return 0;
}

/// loadfile(name [, searchPath]) gives the file as a function, or nil and the reason.
int LoadFile(lua_State* lua)
{
    const char* name = luaL_checkstring(lua, 1);
    const char* searchPath = luaL_optstring(lua, 2, "?");
    const auto code = TScriptCode::Get(name, searchPath);
    if (!code) {
        lua_pushfstring(lua, "cannot open %s", name);
    } else if (LoadCode(lua, *code) == LUA_OK) {
        return 1;
    }
    lua_pushnil(lua);
    lua_insert(lua, -2);
    return 2;
}

} // namespace

void OpenScriptLibraries(lua_State* lua)
{
    for (const auto& [name, open] : kLibraries) {
        OpenLibrary(lua, name, open);
    }
    lua_register(lua, "_ALERT", Alert);
    lua_register(lua, "_TRACEBACK", AddTraceback);
    lua_register(lua, "loadfile", LoadFile);

    static const TScriptCode code("scriptlibraries.lua", std::string(Embedded::ScriptLibrariesLua()));
    LoadCode(lua, code);
    lua_call(lua, 0, 0);
}

void OpenMathLibrary(lua_State* lua)
{
    OpenLibrary(lua, LUA_MATHLIBNAME, luaopen_math);
}

} // namespace TF50
