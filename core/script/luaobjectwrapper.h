#pragma once

#include "core/foundation/color.h"
#include "core/foundation/tstring.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

struct lua_State;

namespace TF50 {

class TLuaFunction;
class TLuaState;
class TLuaTable;

enum class LuaType { Nil, Boolean, Number, String, Table, Function, UserData, Thread };

/// Any script value, held by value. Booleans, numbers and texts are copies; tables, functions and the like
/// are references into their Lua state, and read as nil once that state has been closed.
class TLuaObjectWrapper {
public:
    TLuaObjectWrapper() = default;
    TLuaObjectWrapper(std::nullptr_t) {}
    TLuaObjectWrapper(const char* text) : m_value(TString(text)) {}
    TLuaObjectWrapper(TString text) : m_value(std::move(text)) {}

    template <std::same_as<bool> Bool>
    TLuaObjectWrapper(Bool value) : m_value(value)
    {
    }

    template <class Number>
    requires((std::is_arithmetic_v<Number> && !std::is_same_v<Number, bool>) || std::is_enum_v<Number>)
        TLuaObjectWrapper(Number value)
        : m_value(static_cast<double>(value))
    {
    }

    LuaType GetType() const;
    bool IsNil() const { return GetType() == LuaType::Nil; }
    bool IsTable() const { return GetType() == LuaType::Table; }
    bool IsFunction() const { return GetType() == LuaType::Function; }
    /// True for numbers and for texts that read as one.
    bool IsNumber() const;
    /// True for texts and for numbers.
    bool IsString() const;

    /// Lua's own rule: only nil and false are false.
    bool ToBool() const;
    /// 0 unless IsNumber.
    double ToNumber() const;
    float ToFloat() const;
    /// Truncates toward zero.
    int ToInt() const;
    /// Empty unless IsString.
    TString ToString() const;
    /// Entries 1 to 4 of a table as red, green, blue and alpha; what is missing comes from `fallback`.
    TColor ToColor(const TColor& fallback) const;
    std::optional<TLuaTable> ToTable() const;
    /// Empty unless IsFunction.
    TLuaFunction ToFunction() const;

    /// The value at a stack index, for code that uses Lua's own interface.
    static TLuaObjectWrapper FromStack(lua_State* lua, int index);
    /// Pushes the value. A reference into another Lua state arrives as nil.
    void Push(lua_State* lua) const;
    /// The state that a reference points into; null for plain values and once it is closed.
    lua_State* GetLuaState() const;

protected:
    std::shared_ptr<TLuaState> LockState() const;

private:
    struct Reference;
    using ReferencePtr = std::shared_ptr<const Reference>;

    std::variant<std::monostate, bool, double, TString, ReferencePtr> m_value;
};

} // namespace TF50
