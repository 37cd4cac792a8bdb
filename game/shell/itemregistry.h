#pragma once

#include "framework/object.h"

#include <cstdint>
#include <vector>

namespace ZKT::Nuvra {

/// One word of a registered item.
struct ItemRegistryEntry {
    /// The same for all the words of one item, and for no other.
    uint16_t index = 0;
    uint16_t level = 0;
    /// What the word list shows for the item.
    TString label;
    TString word;
};

/// Groups the hidden objects that are searched for under one label. "level/common/linked_assets.lua" fills
/// it:
///
///     RegisterItem{ level = 1, label = "three_keys", wordlist = { "key_a", "key_b", "key_c" } }
class ItemRegistry {
public:
    ItemRegistry();

    /// The first entry with that word, or null.
    const ItemRegistryEntry* FindByWord(const TString& word) const;

private:
    void RegisterItem(const TLuaTable& item);

    std::vector<ItemRegistryEntry> m_entries;
};

} // namespace ZKT::Nuvra
