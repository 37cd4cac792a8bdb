#include "game/shell/itemregistry.h"

#include "core/script/script.h"

#include <algorithm>

namespace ZKT::Nuvra {

ItemRegistry::ItemRegistry()
{
    TScript script;
    script.Bind("RegisterItem", [this](const TLuaTable& item) { RegisterItem(item); });
    script.RunScript("level/common/linked_assets.lua");
}

void ItemRegistry::RegisterItem(const TLuaTable& item)
{
    const auto index = static_cast<uint16_t>(m_entries.size() + 1);
    const auto level = static_cast<uint16_t>(item.GetInt("level"));
    const TString label = item.GetString("label");
    for (const TLuaObjectWrapper& word : item.GetTableOrEmpty("wordlist").Values()) {
        m_entries.push_back({index, level, label, word.ToString()});
    }
}

const ItemRegistryEntry* ItemRegistry::FindByWord(const TString& word) const
{
    const auto entry = std::ranges::find(m_entries, word, &ItemRegistryEntry::word);
    return word.IsEmpty() || entry == m_entries.end() ? nullptr : &*entry;
}

} // namespace ZKT::Nuvra
