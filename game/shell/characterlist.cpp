#include "game/shell/characterlist.h"

#include "game/shell/datascript.h"

namespace ZKT::Nuvra {

void CharacterList::LoadCharacterTasks()
{
    const DataScript script("level/common/characters/character_tasks.lua");
    for (const auto& [key, value] : script.GetTable("characterTasks").Pairs()) {
        const TString task = key.ToString();
        const TString name = value.ToString();
        if (m_taskOwners.emplace(task, name).second) {
            Character& character = m_characters[name];
            character.name = name;
            character.tasks.push_back(task);
        }
    }
}

const Character* CharacterList::GetCharacter(const TString& name) const
{
    const auto entry = m_characters.find(name);
    return entry == m_characters.end() ? nullptr : &entry->second;
}

const Character* CharacterList::GetCharacterForTask(const TString& condition) const
{
    const auto owner = m_taskOwners.find(condition);
    return owner == m_taskOwners.end() ? nullptr : GetCharacter(owner->second);
}

} // namespace ZKT::Nuvra
