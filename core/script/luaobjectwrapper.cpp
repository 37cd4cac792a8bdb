#include "core/script/luaobjectwrapper.h"

#include "core/foundation/numeric.h"
#include "core/script/luastack.h"
#include "core/script/luastate.h"

#include <charconv>

namespace TF50 {

namespace {

/// As many as Lua itself writes.
constexpr int kNumberDigits = 14;

/// Reads a whole text as Lua does: decimal or "0x" hexadecimal, with a sign and white space around it.
std::optional<double> ParseNumber(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    text = text.substr(0, text.find_last_not_of(kSpace) + 1);

    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    auto format = std::chars_format::general;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        format = std::chars_format::hex;
        text.remove_prefix(2);
    } else if (text.find_first_of("0123456789.") != 0) {
        return std::nullopt;
    }

    double number = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, format);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return negative ? -number : number;
}

TString FormatNumber(double number)
{
    char digits[32];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), number,
                                      std::chars_format::general, kNumberDigits);
    return std::string_view(digits, result.ptr);
}

LuaType TypeOfReference(int luaType)
{
    switch (luaType) {
    case LUA_TTABLE:
        return LuaType::Table;
    case LUA_TFUNCTION:
        return LuaType::Function;
    case LUA_TTHREAD:
        return LuaType::Thread;
    default:
        return LuaType::UserData;
    }
}

} // namespace

/// A slot of the Lua registry, shared by all copies of a handle.
struct TLuaObjectWrapper::Reference {
    Reference(lua_State* lua, int index)
        : state(TLuaState::Of(lua).weak_from_this()), type(TypeOfReference(lua_type(lua, index)))
    {
        lua_pushvalue(lua, index);
        slot = luaL_ref(lua, LUA_REGISTRYINDEX);
    }

    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;

    ~Reference()
    {
        if (const auto open = state.lock()) {
            luaL_unref(open->GetMainThread(), LUA_REGISTRYINDEX, slot);
        }
    }

    std::weak_ptr<TLuaState> state;
    LuaType type;
    int slot = LUA_NOREF;
};

LuaType TLuaObjectWrapper::GetType() const
{
    if (const auto* reference = std::get_if<ReferencePtr>(&m_value)) {
        return *reference && !(*reference)->state.expired() ? (*reference)->type : LuaType::Nil;
    }
    if (std::holds_alternative<bool>(m_value)) {
        return LuaType::Boolean;
    }
    if (std::holds_alternative<double>(m_value)) {
        return LuaType::Number;
    }
    return std::holds_alternative<TString>(m_value) ? LuaType::String : LuaType::Nil;
}

bool TLuaObjectWrapper::IsNumber() const
{
    const auto* text = std::get_if<TString>(&m_value);
    return text ? ParseNumber(*text).has_value() : std::holds_alternative<double>(m_value);
}

bool TLuaObjectWrapper::IsString() const
{
    return std::holds_alternative<TString>(m_value) || std::holds_alternative<double>(m_value);
}

bool TLuaObjectWrapper::ToBool() const
{
    const auto* flag = std::get_if<bool>(&m_value);
    return flag ? *flag : !IsNil();
}

double TLuaObjectWrapper::ToNumber() const
{
    if (const auto* number = std::get_if<double>(&m_value)) {
        return *number;
    }
    const auto* text = std::get_if<TString>(&m_value);
    return text ? ParseNumber(*text).value_or(0.0) : 0.0;
}

float TLuaObjectWrapper::ToFloat() const
{
    return static_cast<float>(ToNumber());
}

int TLuaObjectWrapper::ToInt() const
{
    return Truncate(ToNumber());
}

TString TLuaObjectWrapper::ToString() const
{
    if (const auto* text = std::get_if<TString>(&m_value)) {
        return *text;
    }
    const auto* number = std::get_if<double>(&m_value);
    return number ? FormatNumber(*number) : TString();
}

TColor TLuaObjectWrapper::ToColor(const TColor& fallback) const
{
    const TLuaTable channels(*this);
    return {channels.GetFloatAt(1, fallback.r), channels.GetFloatAt(2, fallback.g),
            channels.GetFloatAt(3, fallback.b), channels.GetFloatAt(4, fallback.a)};
}

std::optional<TLuaTable> TLuaObjectWrapper::ToTable() const
{
    if (!IsTable()) {
        return std::nullopt;
    }
    return TLuaTable(*this);
}

TLuaFunction TLuaObjectWrapper::ToFunction() const
{
    return TLuaFunction(*this);
}

TLuaObjectWrapper TLuaObjectWrapper::FromStack(lua_State* lua, int index)
{
    switch (lua_type(lua, index)) {
    case LUA_TNONE:
    case LUA_TNIL:
        return {};
    case LUA_TBOOLEAN:
        return lua_toboolean(lua, index) != 0;
    case LUA_TNUMBER:
        return lua_tonumber(lua, index);
    case LUA_TSTRING:
        return LuaToString(lua, index);
    default:
        TLuaObjectWrapper handle;
        handle.m_value = std::make_shared<const Reference>(lua, index);
        return handle;
    }
}

void TLuaObjectWrapper::Push(lua_State* lua) const
{
    if (const auto* flag = std::get_if<bool>(&m_value)) {
        lua_pushboolean(lua, *flag);
    } else if (const auto* number = std::get_if<double>(&m_value)) {
        lua_pushnumber(lua, *number);
    } else if (const auto* text = std::get_if<TString>(&m_value)) {
        LuaPushString(lua, *text);
    } else if (LockState().get() == &TLuaState::Of(lua)) {
        lua_rawgeti(lua, LUA_REGISTRYINDEX, std::get<ReferencePtr>(m_value)->slot);
    } else {
        lua_pushnil(lua);
    }
}

lua_State* TLuaObjectWrapper::GetLuaState() const
{
    const auto state = LockState();
    return state ? state->GetMainThread() : nullptr;
}

std::shared_ptr<TLuaState> TLuaObjectWrapper::LockState() const
{
    const auto* reference = std::get_if<ReferencePtr>(&m_value);
    return reference && *reference ? (*reference)->state.lock() : nullptr;
}

} // namespace TF50
