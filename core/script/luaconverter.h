#pragma once

#include "core/script/luaobjectwrapper.h"

#include <optional>
#include <type_traits>

namespace TF50 {

/// How a native type crosses into and out of scripts: as an argument or result of a bound function, and as
/// an argument of a call into a script. A value of the wrong type converts to the neutral one (0, an empty
/// text, an empty handle) and raises no error. Specialise it to let a further type cross.
template <class T>
struct TLuaConverter {
    static TLuaObjectWrapper ToLua(const T& value) { return TLuaObjectWrapper(value); }

    static T FromLua(const TLuaObjectWrapper& value)
    {
        if constexpr (std::is_same_v<T, bool>) {
            return value.ToBool();
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(value.ToNumber());
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return static_cast<T>(value.ToInt());
        } else if constexpr (std::is_same_v<T, TString>) {
            return value.ToString();
        } else {
            static_assert(std::is_base_of_v<TLuaObjectWrapper, T>, "This type needs a TLuaConverter");
            return T(value);
        }
    }
};

/// An optional is nil when it is empty.
template <class T>
struct TLuaConverter<std::optional<T>> {
    static TLuaObjectWrapper ToLua(const std::optional<T>& value)
    {
        return value ? TLuaConverter<T>::ToLua(*value) : TLuaObjectWrapper();
    }

    static std::optional<T> FromLua(const TLuaObjectWrapper& value)
    {
        if (value.IsNil()) {
            return std::nullopt;
        }
        return TLuaConverter<T>::FromLua(value);
    }
};

template <class T>
TLuaObjectWrapper ToLuaValue(const T& value)
{
    return TLuaConverter<std::decay_t<const T>>::ToLua(value);
}

} // namespace TF50
