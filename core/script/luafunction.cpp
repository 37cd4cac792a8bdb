#include "core/script/luafunction.h"

#include "core/script/luastack.h"
#include "core/script/luastate.h"

namespace TF50 {

TLuaFunction::TLuaFunction(const TLuaObjectWrapper& value)
    : TLuaObjectWrapper(value.IsFunction() ? value : TLuaObjectWrapper())
{
}

std::optional<TLuaObjectWrapper> TLuaFunction::CallWith(TLuaArguments arguments) const
{
    const auto state = LockState();
    TLuaObjectWrapper result;
    if (!state || state->Call(*this, arguments, "calling a function", &result) != LUA_OK) {
        return std::nullopt;
    }
    return result;
}

} // namespace TF50
