#pragma once

#include "adventure/navigationtreenode.h"
#include "game/shell/conditionabbreviations.h"
#include "game/shell/progressdata.h"

#include <map>
#include <span>
#include <vector>

namespace ZKT::Nuvra {

/// What `UserProgressRecord::GetConditionValue` found.
struct ConditionValue {
    static constexpr int kNoSlot = -1;

    int slot = kNoSlot;
    TString value;

    explicit operator bool() const { return slot != kNoSlot; }
};

/// The names of the two items that make a mixed item.
struct ItemPair {
    TString first;
    TString second;
};

/// The current player's progress: the stored fields, and the operations that keep the table of conditions
/// and its index in step. Counters and flags may be changed directly; they are written with the next `Save`.
///
/// A condition is a text. One that carries a value has it after its last "@".
class UserProgressRecord : public ProgressData {
public:
    class SaveBatch;

    /// The key of the preferences under which each player's record is stored.
    static constexpr const char* kRecordKey = "userData";

    /// A new player's record.
    UserProgressRecord();

    /// Writes the record over the current user's, and commits; inside a `SaveBatch`, when that ends.
    void Save() const;
    /// Saves once more when the last save failed, as on a full disk.
    void SaveIfUnsaved() const;
    /// While this is off `Save` does nothing, so the record can be played with and loaded again afterwards.
    void SetSavingEnabled(bool enabled) { m_savingEnabled = enabled; }
    /// Takes over the current user's stored record. False, with nothing changed, when there is none.
    bool LoadRecord();
    /// Takes over a record as it was stored, mending whatever damaged bytes would make unsafe to read.
    void TakeStoredRecord(std::span<const uint8_t, sizeof(ProgressData)> bytes);
    /// Back to a new player's values, without saving.
    void Clear();

    // Conditions.

    /// The stored, and so perhaps shortened, text of the condition; null when it is not held.
    const char* FindCondition(const TString& name) const;
    bool HasCondition(const TString& name) const { return FindCondition(name) != nullptr; }
    /// Stores the condition and saves. False when it is held or erased already, or there is no room for it.
    bool AddCondition(const TString& name);
    /// Replaces a stored text, which is not shortened first; an empty new text erases it. Does not save.
    bool RenameCondition(const TString& oldText, const TString& newText);
    /// Every stored text, in the order of the slots.
    std::vector<TString> GetConditions() const;
    void RebuildIndex();

    /// The value of the first condition that contains the key.
    ConditionValue GetConditionValue(const TString& key) const;
    /// Does not save.
    void SetConditionValue(int slot, const TString& value);
    /// Whether the player chose the harder of the two difficulties.
    bool IsDemandingMode() const;

    /// Forgets a level's conditions and gives back the items that were used up in it, then saves.
    void ReconcileItemConditions(const TString& levelName, std::span<const ItemPair> mixedItems);
    /// Removes the slots that are marked for removal.
    void CompactAndSave();

    // The diary.

    std::vector<int> CheckpointPages() const;
    int CheckpointPageCount() const;
    bool HasCheckpointPage(int page) const;
    /// Does nothing when the page is listed already or the list is full. Does not save.
    void AddCheckpointPage(int page);

    // The open scenes.

    void SaveNavigationTree(const FreeNavigationLibrary::NavigationRecord& nodes);
    FreeNavigationLibrary::NavigationTree LoadNavigationTree() const;

private:
    using ConditionIndex = std::map<TString, int>;

    TString SlotText(int slot) const;
    bool WriteSlot(int slot, const TString& text);
    int FindSlot(const TString& text) const;
    void RepairLoadedData();
    void GiveBackItem(const TString& levelCondition, const TString& level,
                      std::span<const ItemPair> mixedItems);
    void RestoreErasedItem(const TString& item);
    void MarkForRemoval(int slot);

    ConditionAbbreviations m_abbreviations;
    ConditionIndex m_index;
    bool m_savingEnabled = true;
    mutable bool m_unsaved = false;
    mutable int m_batchDepth = 0;
    mutable bool m_savePending = false;
};

/// Holds the record's saves back while it lives and then saves once, if anything asked to be saved. A scene
/// that marks many conditions on entry so writes the record once, and a kill half-way leaves none of them.
class UserProgressRecord::SaveBatch {
public:
    explicit SaveBatch(UserProgressRecord& record);
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

private:
    UserProgressRecord& m_record;
};

} // namespace ZKT::Nuvra
