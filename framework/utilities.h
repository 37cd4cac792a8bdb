#pragma once

#include "framework/object.h"

#include <cstdint>
#include <optional>

namespace TF50 {
class TScript;
}

namespace ZKT::Core {

/// The string table's text for a label, or the label itself when the table has none. A leading "#" marks a
/// literal text.
TString GetLocalizedText(const TString& label);

/// Change the screen through the scripts' "SwapToState" and "PushState". `arguments` is script source: a
/// value or a table constructor.
void SwapToStateScript(const TString& stateName, const TString& arguments);
void PushStateScript(const TString& stateName, const TString& arguments);

/// The characters, not the bytes, in reverse order.
TString ReverseString(const TString& text);

void SetLuaGlobalNumber(TScript& script, const TString& name, uint32_t value);

/// The table under the key; nothing when there is no such table, or no table to look in.
std::optional<TLuaTable> GetSubTable(const std::optional<TLuaTable>& table, const TString& key);

} // namespace ZKT::Core
