#include "core/script/windows/message.h"

#include "core/script/luastack.h"

namespace TF50 {

namespace {

constexpr const char* kMessageType = "TF50.Message";

int IndexMessage(lua_State* lua)
{
    const auto* message = static_cast<const TMessage*>(luaL_checkudata(lua, 1, kMessageType));
    const TString key = LuaToString(lua, 2);
    if (key == "type") {
        lua_pushinteger(lua, message->type);
    } else if (key == "name") {
        LuaPushString(lua, message->name);
    } else {
        lua_pushnil(lua);
    }
    return 1;
}

} // namespace

TLuaObjectWrapper WrapMessage(lua_State* lua, const TMessage& message)
{
    const TLuaStackGuard guard(lua);
    LuaPushObject(lua, kMessageType, message);
    lua_getmetatable(lua, -1);
    lua_pushcfunction(lua, IndexMessage);
    lua_setfield(lua, -2, "__index");
    return TLuaObjectWrapper::FromStack(lua, -2);
}

const TMessage* TLuaConverter<const TMessage*>::FromLua(const TLuaObjectWrapper& value)
{
    lua_State* lua = value.GetLuaState();
    if (!lua) {
        return nullptr;
    }
    const TLuaStackGuard guard(lua);
    value.Push(lua);
    return static_cast<const TMessage*>(luaL_testudata(lua, -1, kMessageType));
}

} // namespace TF50
