#pragma once

#include "core/script/luafunction.h"

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

namespace TF50 {

using TLuaResults = std::vector<TLuaObjectWrapper>;

/// A native function in the one shape that scripts call.
using TNativeFunction = std::function<TLuaResults(TLuaArguments)>;

/// Nil for an argument that the script left out.
const TLuaObjectWrapper& LuaArgumentAt(TLuaArguments arguments, size_t index);

namespace Binder {

template <class Result>
TLuaResults ToResults(const Result& result)
{
    return {ToLuaValue(result)};
}

template <class... Results>
TLuaResults ToResults(const std::tuple<Results...>& results)
{
    return std::apply([](const auto&... each) { return TLuaResults{ToLuaValue(each)...}; }, results);
}

inline TLuaResults ToResults(const TLuaResults& results)
{
    return results;
}

template <class Parameter>
auto ReadArgument(TLuaArguments arguments, size_t index)
{
    if constexpr (std::is_same_v<Parameter, TLuaArguments>) {
        return arguments.subspan(index < arguments.size() ? index : arguments.size());
    } else {
        return TLuaConverter<Parameter>::FromLua(LuaArgumentAt(arguments, index));
    }
}

/// Takes apart the type of a function, a member function or a lambda.
template <class Function>
struct Signature : Signature<decltype(&Function::operator())> {
};

template <class Result, class... Parameters, bool NoExcept>
struct Signature<Result (*)(Parameters...) noexcept(NoExcept)> {
    using Indices = std::index_sequence_for<Parameters...>;

    template <class Function, size_t... Index, class... Receiver>
    static TLuaResults Call(Function& function, [[maybe_unused]] TLuaArguments arguments,
                            std::index_sequence<Index...>, Receiver... receiver)
    {
        if constexpr (std::is_void_v<Result>) {
            std::invoke(function, receiver..., ReadArgument<std::decay_t<Parameters>>(arguments, Index)...);
            return {};
        } else {
            return ToResults(std::invoke(function, receiver...,
                                         ReadArgument<std::decay_t<Parameters>>(arguments, Index)...));
        }
    }
};

template <class Class, class Result, class... Parameters, bool NoExcept>
struct Signature<Result (Class::*)(Parameters...) noexcept(NoExcept)> : Signature<Result (*)(Parameters...)> {
};

template <class Class, class Result, class... Parameters, bool NoExcept>
struct Signature<Result (Class::*)(Parameters...) const noexcept(NoExcept)>
    : Signature<Result (*)(Parameters...)> {
};

} // namespace Binder

/// Wraps a function, a lambda, or a member function followed by its object. Arguments and results convert
/// through TLuaConverter. A tuple or TLuaResults gives several results, and a last parameter of type
/// TLuaArguments takes all remaining arguments.
template <class Function, class... Receiver>
TNativeFunction MakeNativeFunction(Function function, Receiver... receiver)
{
    return [function = std::move(function), receiver...](TLuaArguments arguments) mutable {
        using Signature = Binder::Signature<Function>;
        return Signature::Call(function, arguments, typename Signature::Indices(), receiver...);
    };
}

} // namespace TF50
