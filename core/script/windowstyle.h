#pragma once

#include "core/script/luatable.h"

namespace TF50 {

/// The description that a window or a game object configures itself from. It reads like its table, except
/// that a missing key is looked up in the script's default style (see "SetDefaultStyle") and then along that
/// style's "parent" chain.
class TWindowStyle : public TLuaTable {
public:
    /// A description in which every read gives its fallback.
    TWindowStyle() = default;
    TWindowStyle(TLuaTable table) : TLuaTable(std::move(table)) {}
    explicit TWindowStyle(const TLuaObjectWrapper& value) : TLuaTable(value) {}

    TLuaObjectWrapper Get(const TString& key) const override;
};

} // namespace TF50
