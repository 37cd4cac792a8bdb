#include "core/script/luatable.h"

#include "core/script/luastack.h"

#include <algorithm>

namespace TF50 {

namespace {

/// Ends the search through a ring of "__index" tables.
constexpr int kMaxInheritanceDepth = 32;

TLuaObjectWrapper OrElse(TLuaObjectWrapper value, TLuaObjectWrapper fallback)
{
    return value.IsNil() ? std::move(fallback) : std::move(value);
}

bool ToFlag(const TLuaObjectWrapper& value)
{
    return value.GetType() == LuaType::Number ? value.ToNumber() != 0.0 : value.ToBool();
}

bool ComesFirst(const LuaTableEntry& left, const LuaTableEntry& right)
{
    const bool leftIsNumber = left.key.GetType() == LuaType::Number;
    const bool rightIsNumber = right.key.GetType() == LuaType::Number;
    if (leftIsNumber != rightIsNumber) {
        return leftIsNumber;
    }
    return leftIsNumber ? left.key.ToNumber() < right.key.ToNumber()
                        : left.key.ToString() < right.key.ToString();
}

} // namespace

TLuaTable::TLuaTable(const TLuaObjectWrapper& value)
    : TLuaObjectWrapper(value.IsTable() ? value : TLuaObjectWrapper())
{
}

TLuaTable TLuaTable::FromStack(lua_State* lua, int index)
{
    return TLuaTable(TLuaObjectWrapper::FromStack(lua, index));
}

TLuaObjectWrapper TLuaTable::Get(const TString& key) const
{
    return Read(key);
}

bool TLuaTable::Has(const TString& key) const
{
    return !Get(key).IsNil();
}

double TLuaTable::GetNumber(const TString& key, double fallback) const
{
    return OrElse(Get(key), fallback).ToNumber();
}

float TLuaTable::GetFloat(const TString& key, float fallback) const
{
    return OrElse(Get(key), fallback).ToFloat();
}

int TLuaTable::GetInt(const TString& key, int fallback) const
{
    return OrElse(Get(key), fallback).ToInt();
}

bool TLuaTable::GetBool(const TString& key, bool fallback) const
{
    return ToFlag(OrElse(Get(key), fallback));
}

TString TLuaTable::GetString(const TString& key, const TString& fallback) const
{
    return OrElse(Get(key), fallback).ToString();
}

TColor TLuaTable::GetColor(const TString& key, const TColor& fallback) const
{
    return Get(key).ToColor(fallback);
}

std::optional<TLuaTable> TLuaTable::GetTable(const TString& key) const
{
    return Get(key).ToTable();
}

TLuaTable TLuaTable::GetTableOrEmpty(const TString& key) const
{
    return TLuaTable(Get(key));
}

TLuaFunction TLuaTable::GetFunction(const TString& key) const
{
    return Get(key).ToFunction();
}

TLuaObjectWrapper TLuaTable::GetAt(int index) const
{
    return Read(index);
}

double TLuaTable::GetNumberAt(int index, double fallback) const
{
    return OrElse(GetAt(index), fallback).ToNumber();
}

float TLuaTable::GetFloatAt(int index, float fallback) const
{
    return OrElse(GetAt(index), fallback).ToFloat();
}

int TLuaTable::GetIntAt(int index, int fallback) const
{
    return OrElse(GetAt(index), fallback).ToInt();
}

TString TLuaTable::GetStringAt(int index, const TString& fallback) const
{
    return OrElse(GetAt(index), fallback).ToString();
}

TColor TLuaTable::GetColorAt(int index, const TColor& fallback) const
{
    return GetAt(index).ToColor(fallback);
}

int TLuaTable::Length() const
{
    lua_State* lua = GetLuaState();
    if (!lua) {
        return 0;
    }
    const TLuaStackGuard guard(lua);
    Push(lua);
    return static_cast<int>(lua_objlen(lua, -1));
}

std::vector<LuaTableEntry> TLuaTable::Pairs() const
{
    lua_State* lua = GetLuaState();
    if (!lua) {
        return {};
    }
    const TLuaStackGuard guard(lua);
    Push(lua);
    std::vector<LuaTableEntry> entries;
    for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) {
        if (lua_isstring(lua, -2)) {
            entries.push_back({TLuaObjectWrapper::FromStack(lua, -2), TLuaObjectWrapper::FromStack(lua, -1)});
        }
    }
    // Lua's own order differs from run to run.
    std::ranges::sort(entries, ComesFirst);
    return entries;
}

std::vector<TLuaObjectWrapper> TLuaTable::Values() const
{
    std::vector<TLuaObjectWrapper> values;
    for (auto& entry : Pairs()) {
        values.push_back(std::move(entry.value));
    }
    return values;
}

std::vector<TLuaTable> TLuaTable::Tables() const
{
    std::vector<TLuaTable> tables;
    for (const auto& entry : Pairs()) {
        if (entry.value.IsTable()) {
            tables.emplace_back(entry.value);
        }
    }
    return tables;
}

std::vector<TString> TLuaTable::Strings() const
{
    std::vector<TString> texts;
    for (const auto& entry : Pairs()) {
        if (entry.value.IsString()) {
            texts.push_back(entry.value.ToString());
        }
    }
    return texts;
}

void TLuaTable::Set(const TString& key, const TLuaObjectWrapper& value) const
{
    Write(key, value);
}

void TLuaTable::SetAt(int index, const TLuaObjectWrapper& value) const
{
    Write(index, value);
}

TLuaTable TLuaTable::CreateTable(const TString& key) const
{
    lua_State* lua = GetLuaState();
    if (!lua) {
        return {};
    }
    const TLuaStackGuard guard(lua);
    lua_newtable(lua);
    TLuaTable table = FromStack(lua, -1);
    Set(key, table);
    return table;
}

TLuaObjectWrapper TLuaTable::Read(const TLuaObjectWrapper& key) const
{
    lua_State* lua = GetLuaState();
    if (!lua) {
        return {};
    }
    // Raw reads only: an error in an "__index" function would have no protected call to land in.
    const TLuaStackGuard guard(lua);
    Push(lua);
    for (int depth = 0; depth < kMaxInheritanceDepth && lua_istable(lua, -1); ++depth) {
        key.Push(lua);
        lua_rawget(lua, -2);
        if (!lua_isnil(lua, -1)) {
            return TLuaObjectWrapper::FromStack(lua, -1);
        }
        if (!luaL_getmetafield(lua, -2, "__index")) {
            break;
        }
    }
    return {};
}

void TLuaTable::Write(const TLuaObjectWrapper& key, const TLuaObjectWrapper& value) const
{
    lua_State* lua = GetLuaState();
    if (!lua) {
        return;
    }
    const TLuaStackGuard guard(lua);
    Push(lua);
    key.Push(lua);
    value.Push(lua);
    lua_rawset(lua, -3);
}

} // namespace TF50
