#include "framework/utilities.h"

#include "core/foundation/platform.h"
#include "core/foundation/stringtable.h"
#include "core/script/script.h"

#include <ranges>

namespace ZKT::Core {
namespace {

void RunStateScript(const TString& function, const TString& stateName, const TString& arguments)
{
    if (TScript* const script = GetWindowScript()) {
        script->DoLuaString(function + "({" + QuoteLuaString(stateName) + ", " + arguments + "});");
    }
}

} // namespace

TString GetLocalizedText(const TString& label)
{
    if (label.StartsWith("#")) {
        return label.Substr(1);
    }
    if (label.IsEmpty() || !TPlatform::Instance()) {
        return label;
    }
    const TString text = TPlatform::Instance()->GetStringTable().GetString(label);
    return text == TStringTable::kMissing ? label : text;
}

void SwapToStateScript(const TString& stateName, const TString& arguments)
{
    RunStateScript("SwapToState", stateName, arguments);
}

void PushStateScript(const TString& stateName, const TString& arguments)
{
    RunStateScript("PushState", stateName, arguments);
}

TString ReverseString(const TString& text)
{
    const std::u32string characters = text.ToCodePoints();
    TString reversed;
    for (const char32_t character : std::views::reverse(characters)) {
        reversed += character;
    }
    return reversed;
}

void SetLuaGlobalNumber(TScript& script, const TString& name, uint32_t value)
{
    script.SetGlobal(name, value);
}

std::optional<TLuaTable> GetSubTable(const std::optional<TLuaTable>& table, const TString& key)
{
    return table ? table->GetTable(key) : std::nullopt;
}

} // namespace ZKT::Core
