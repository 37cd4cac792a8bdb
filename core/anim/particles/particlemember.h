#pragma once

#include "core/script/luaobjectwrapper.h"

#include <cstdint>
#include <optional>

namespace TF50 {

/// Names some floats of every particle, or one of the system's inputs.
struct ParticleMember {
    /// Makes the global "ParticleMemberMT", still empty, which is the metatable of all members in the state.
    static void CreateMetatable(lua_State* lua);

    /// The member that a script value stands for, if it is one.
    static std::optional<ParticleMember> FromLua(const TLuaObjectWrapper& value);
    TLuaObjectWrapper ToLua(lua_State* lua) const;

    /// The position of its first float; -1 for the first input, -2 for the second, and so on.
    int16_t offset = 0;
    uint8_t width = 0;
};

} // namespace TF50
