#pragma once

#include "core/script/luaconverter.h"

#include <array>
#include <optional>
#include <span>

namespace TF50 {

using TLuaArguments = std::span<const TLuaObjectWrapper>;

/// A script function, or none: an empty handle is false.
class TLuaFunction : public TLuaObjectWrapper {
public:
    TLuaFunction() = default;
    /// Empty unless the value is a function.
    explicit TLuaFunction(const TLuaObjectWrapper& value);

    explicit operator bool() const { return IsFunction(); }

    /// Calls the function now and gives its first result. Gives nothing when the handle is empty or the
    /// function fails; the error is logged. The function cannot yield.
    template <class... Arguments>
    std::optional<TLuaObjectWrapper> Call(const Arguments&... arguments) const
    {
        return CallWith(std::array<TLuaObjectWrapper, sizeof...(Arguments)>{ToLuaValue(arguments)...});
    }

    std::optional<TLuaObjectWrapper> CallWith(TLuaArguments arguments) const;
};

} // namespace TF50
