#pragma once

#include "core/foundation/color.h"
#include "framework/object.h"

#include <optional>

namespace ZKT::FreeNavigationLibrary {

/// What stands before the last "@" in the condition of an owned item and of an owned tool.
inline constexpr const char* kItemPrefix = "_zkt_item_";
inline constexpr const char* kToolPrefix = "_zkt_tool_";

/// The text up to the last separator, which is included unless `dropSeparator`; empty when there is none.
TString TextBeforeLast(const TString& text, char separator, bool dropSeparator);
/// The text after the last separator; the whole text when there is none.
TString TextAfterLast(const TString& text, char separator);

/// "levels/hall.lua" gives "hall".
TString SceneNameFromScript(const TString& scriptPath);

/// A condition cut at its last "@".
struct ItemCondition {
    TString prefix;
    TString name;

    /// Whether the condition says that the player owns an item or a tool.
    bool IsItemOrTool() const { return prefix == kItemPrefix || prefix == kToolPrefix; }
};

ItemCondition SplitItemCondition(const TString& condition);

/// Reads "r", "g", "b" and "a", of which the last defaults to 1. No table gives transparent black.
TColor ColorFromLuaTable(const std::optional<TLuaTable>& table);

} // namespace ZKT::FreeNavigationLibrary
