#include "core/anim/particles/particlemember.h"

#include "core/script/luastack.h"

namespace TF50 {

namespace {

constexpr const char* kMetatable = "ParticleMemberMT";

} // namespace

std::optional<ParticleMember> ParticleMember::FromLua(const TLuaObjectWrapper& value)
{
    if (value.GetType() != LuaType::UserData) {
        return std::nullopt;
    }
    lua_State* lua = value.GetLuaState();
    const TLuaStackGuard guard(lua);
    value.Push(lua);
    const auto* member = static_cast<const ParticleMember*>(luaL_testudata(lua, -1, kMetatable));
    return member ? std::optional(*member) : std::nullopt;
}

TLuaObjectWrapper ParticleMember::ToLua(lua_State* lua) const
{
    const TLuaStackGuard guard(lua);
    std::construct_at(static_cast<ParticleMember*>(lua_newuserdata(lua, sizeof(ParticleMember))), *this);
    luaL_setmetatable(lua, kMetatable);
    return TLuaObjectWrapper::FromStack(lua, -1);
}

void ParticleMember::CreateMetatable(lua_State* lua)
{
    luaL_newmetatable(lua, kMetatable);
    lua_setglobal(lua, kMetatable);
}

} // namespace TF50
