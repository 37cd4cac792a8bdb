#pragma once

#include "core/script/luafunction.h"

#include <optional>
#include <vector>

namespace TF50 {

/// One field of a table.
struct LuaTableEntry {
    TLuaObjectWrapper key;
    TLuaObjectWrapper value;
};

/// A script table. Copies refer to the same table; a handle without one reads as an empty table and ignores
/// writes. A read gives its fallback when the field is nil. Fields inherited through an "__index" table are
/// found, but no access ever runs script code.
class TLuaTable : public TLuaObjectWrapper {
public:
    TLuaTable() = default;
    /// Without a table unless the value is one.
    explicit TLuaTable(const TLuaObjectWrapper& value);
    TLuaTable(const TLuaTable&) = default;
    TLuaTable(TLuaTable&&) = default;
    TLuaTable& operator=(const TLuaTable&) = default;
    TLuaTable& operator=(TLuaTable&&) = default;
    virtual ~TLuaTable() = default;

    static TLuaTable FromStack(lua_State* lua, int index);

    virtual TLuaObjectWrapper Get(const TString& key) const;
    bool Has(const TString& key) const;
    double GetNumber(const TString& key, double fallback = 0.0) const;
    float GetFloat(const TString& key, float fallback = 0.0f) const;
    /// Truncates toward zero.
    int GetInt(const TString& key, int fallback = 0) const;
    /// A number counts as true when it is not 0.
    bool GetBool(const TString& key, bool fallback = false) const;
    TString GetString(const TString& key, const TString& fallback = {}) const;
    TColor GetColor(const TString& key, const TColor& fallback) const;
    std::optional<TLuaTable> GetTable(const TString& key) const;
    /// The table under the key, or a handle that reads as an empty one: `GetTableOrEmpty("cards").Tables()`.
    TLuaTable GetTableOrEmpty(const TString& key) const;
    TLuaFunction GetFunction(const TString& key) const;

    /// The same reads by position, counted from 1.
    TLuaObjectWrapper GetAt(int index) const;
    double GetNumberAt(int index, double fallback = 0.0) const;
    float GetFloatAt(int index, float fallback = 0.0f) const;
    int GetIntAt(int index, int fallback = 0) const;
    TString GetStringAt(int index, const TString& fallback = {}) const;
    TColor GetColorAt(int index, const TColor& fallback) const;
    /// What Lua's `#` gives.
    int Length() const;

    /// The one way to walk a table: number keys ascending, then text keys sorted; other keys are left out.
    /// These are snapshots, so the table may change during the walk.
    std::vector<LuaTableEntry> Pairs() const;
    std::vector<TLuaObjectWrapper> Values() const;
    /// The values that are tables.
    std::vector<TLuaTable> Tables() const;
    /// The values that are texts or numbers, as texts.
    std::vector<TString> Strings() const;

    /// Nil (`nullptr`) removes the field.
    void Set(const TString& key, const TLuaObjectWrapper& value) const;
    void SetAt(int index, const TLuaObjectWrapper& value) const;
    void SetString(const TString& key, const TString& text) const { Set(key, text); }
    void SetBool(const TString& key, bool value) const { Set(key, value); }
    /// Stores a new, empty table under the key.
    TLuaTable CreateTable(const TString& key) const;

private:
    TLuaObjectWrapper Read(const TLuaObjectWrapper& key) const;
    void Write(const TLuaObjectWrapper& key, const TLuaObjectWrapper& value) const;
};

} // namespace TF50
