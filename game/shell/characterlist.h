#pragma once

#include "framework/object.h"

#include <map>
#include <vector>

namespace ZKT::Nuvra {

/// Somebody for whom the player does tasks.
struct Character {
    TString name;
    /// The conditions that stand for the tasks, in the order of their names.
    std::vector<TString> tasks;

    int GetTaskCount() const { return static_cast<int>(tasks.size()); }
    /// What the character's sympathy level follows in its condition.
    TString GetSympathyKey() const { return "_sympathy_" + name + "@"; }
};

/// The characters and their tasks.
class CharacterList {
public:
    /// Reads the table "characterTasks" of "level/common/characters/character_tasks.lua", which gives the
    /// character's name for each task.
    void LoadCharacterTasks();

    /// Null when there is no such character or task.
    const Character* GetCharacter(const TString& name) const;
    const Character* GetCharacterForTask(const TString& condition) const;
    const std::map<TString, Character>& GetCharacters() const { return m_characters; }

private:
    std::map<TString, Character> m_characters;
    std::map<TString, TString> m_taskOwners;
};

} // namespace ZKT::Nuvra
