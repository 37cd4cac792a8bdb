#include "adventure/textfunctions.h"

#include "core/script/luatable.h"

namespace ZKT::FreeNavigationLibrary {

TString TextBeforeLast(const TString& text, char separator, bool dropSeparator)
{
    const size_t position = text.View().rfind(separator);
    if (position == std::string_view::npos) {
        return {};
    }
    return text.View().substr(0, dropSeparator ? position : position + 1);
}

TString TextAfterLast(const TString& text, char separator)
{
    const size_t position = text.View().rfind(separator);
    return position == std::string_view::npos ? text.View() : text.View().substr(position + 1);
}

TString SceneNameFromScript(const TString& scriptPath)
{
    const TString fileName = TextAfterLast(scriptPath, '/');
    return fileName.View().substr(0, fileName.View().find(".lua"));
}

ItemCondition SplitItemCondition(const TString& condition)
{
    return {.prefix = TextBeforeLast(condition, '@', true), .name = TextAfterLast(condition, '@')};
}

TColor ColorFromLuaTable(const std::optional<TLuaTable>& table)
{
    if (!table) {
        return {0, 0, 0, 0};
    }
    return {table->GetFloat("r"), table->GetFloat("g"), table->GetFloat("b"), table->GetFloat("a", 1)};
}

} // namespace ZKT::FreeNavigationLibrary
