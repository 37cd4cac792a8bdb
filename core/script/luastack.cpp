#include "core/script/luastack.h"

namespace TF50 {

TString LuaToString(lua_State* lua, int index)
{
    // Lua converts a number in place, so it gets a copy.
    const TLuaStackGuard guard(lua);
    lua_pushvalue(lua, index);
    size_t length = 0;
    const char* text = lua_tolstring(lua, -1, &length);
    return text ? TString(std::string_view(text, length)) : TString();
}

void LuaPushString(lua_State* lua, const TString& text)
{
    lua_pushlstring(lua, text.CStr(), text.ByteLength());
}

} // namespace TF50
