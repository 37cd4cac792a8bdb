#include "game/shell/userprogressrecord.h"

#include "adventure/conditions.h"
#include "adventure/textfunctions.h"
#include "core/foundation/log.h"
#include "core/foundation/prefsdb.h"
#include "framework/settings.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace ZKT::Nuvra {

using namespace FreeNavigationLibrary;

namespace {

constexpr const char* kRemovalMark = "XXX_MARKED_XXX";
constexpr const char* kFirstTimeSuffix = "_firstTime";
constexpr const char* kDifficultyKey = "_game_difficulty_";
constexpr int kDemandingDifficulty = 1;

template <size_t Size>
bool Fits(const TString& text, const std::array<char, Size>&)
{
    return text.ByteLength() < Size;
}

template <size_t Size>
void Store(const TString& text, std::array<char, Size>& field)
{
    field.fill('\0');
    std::ranges::copy(text.View(), field.begin());
}

/// What the item is combined with in the first of the mixed items that it is a part of.
const TString* FindPartner(const TString& item, std::span<const ItemPair> mixedItems)
{
    for (const auto& [first, second] : mixedItems) {
        if (first == item) {
            return &second;
        }
        if (second == item) {
            return &first;
        }
    }
    return nullptr;
}

} // namespace

UserProgressRecord::UserProgressRecord()
{
    m_abbreviations.LoadConditionAbbreviations();
}

void UserProgressRecord::Save() const
{
    if (m_batchDepth > 0) {
        m_savePending = true;
        return;
    }
    if (const Core::Settings* settings = Core::Settings::Instance(); settings && m_savingEnabled) {
        const ProgressData& data = *this;
        m_unsaved = !settings->GetPrefs().SetBytes(kRecordKey, &data, sizeof(data));
        if (m_unsaved) {
            Log("ERROR: The progress could not be saved; the game tries again with the next change, and at "
                "exit.");
        }
    }
}

void UserProgressRecord::SaveIfUnsaved() const
{
    if (m_unsaved) {
        Save();
    }
}

UserProgressRecord::SaveBatch::SaveBatch(UserProgressRecord& record) : m_record(record)
{
    ++m_record.m_batchDepth;
}

UserProgressRecord::SaveBatch::~SaveBatch()
{
    if (--m_record.m_batchDepth == 0 && m_record.m_savePending) {
        m_record.m_savePending = false;
        m_record.Save();
    }
}

bool UserProgressRecord::LoadRecord()
{
    const Core::Settings* settings = Core::Settings::Instance();
    std::vector<uint8_t> bytes(sizeof(ProgressData));
    if (!settings || !settings->GetPrefs().GetBytes(kRecordKey, bytes.data(), bytes.size())) {
        return false;
    }
    TakeStoredRecord(std::span<const uint8_t, sizeof(ProgressData)>(bytes));
    return true;
}

void UserProgressRecord::TakeStoredRecord(std::span<const uint8_t, sizeof(ProgressData)> bytes)
{
    ProgressData& data = *this;
    std::memcpy(&data, bytes.data(), bytes.size());
    m_unsaved = false;
    RepairLoadedData();
    RebuildIndex();
}

void UserProgressRecord::RepairLoadedData()
{
    conditionCount = std::clamp(conditionCount, 0, kMaxConditions);
    for (ConditionSlot& slot : conditions) {
        slot.back() = '\0';
    }
    for (NavigationNode& node : navigationNodes) {
        node.path.back() = '\0';
    }
}

void UserProgressRecord::Clear()
{
    // Too large for a temporary on the stack.
    ProgressData::operator=(*std::make_unique<ProgressData>());
    m_index.clear();
    m_unsaved = false;
}

TString UserProgressRecord::SlotText(int slot) const
{
    return conditions[slot].data();
}

bool UserProgressRecord::WriteSlot(int slot, const TString& text)
{
    if (!Fits(text, conditions[slot])) {
        Log("ERROR: The condition \"%s\" is too long to be stored", text);
        return false;
    }
    Store(text, conditions[slot]);
    return true;
}

int UserProgressRecord::FindSlot(const TString& text) const
{
    const auto entry = m_index.find(text);
    return entry == m_index.end() ? ConditionValue::kNoSlot : entry->second;
}

const char* UserProgressRecord::FindCondition(const TString& name) const
{
    const int slot = FindSlot(m_abbreviations.ShortenConditionName(name));
    return slot == ConditionValue::kNoSlot ? nullptr : conditions[slot].data();
}

bool UserProgressRecord::AddCondition(const TString& name)
{
    if (HasCondition(name) || HasCondition(ErasedCondition(name))) {
        return false;
    }
    const TString text = m_abbreviations.ShortenConditionName(name);
    if (conditionCount >= kMaxConditions || !Fits(text, conditions[conditionCount])) {
        return false;
    }
    Store(text, conditions[conditionCount]);
    m_index.emplace(text, conditionCount++);
    Save();
    return true;
}

bool UserProgressRecord::RenameCondition(const TString& oldText, const TString& newText)
{
    const int slot = FindSlot(oldText);
    if (slot == ConditionValue::kNoSlot) {
        return false;
    }
    const TString text = newText.IsEmpty() ? ErasedCondition(oldText) : newText;
    if (!WriteSlot(slot, text)) {
        return false;
    }
    m_index.erase(oldText);
    m_index.emplace(text, slot);
    return true;
}

std::vector<TString> UserProgressRecord::GetConditions() const
{
    std::vector<TString> texts;
    texts.reserve(conditionCount);
    for (int slot = 0; slot < conditionCount; ++slot) {
        texts.push_back(SlotText(slot));
    }
    return texts;
}

void UserProgressRecord::RebuildIndex()
{
    m_index.clear();
    for (int slot = 0; slot < conditionCount; ++slot) {
        if (TString text = SlotText(slot); text != kRemovalMark) {
            m_index.emplace(std::move(text), slot);
        }
    }
}

ConditionValue UserProgressRecord::GetConditionValue(const TString& key) const
{
    for (int slot = 0; slot < conditionCount; ++slot) {
        if (std::string_view(conditions[slot].data()).find(key.View()) != std::string_view::npos) {
            return {slot, TextAfterLast(SlotText(slot), '@')};
        }
    }
    return {};
}

void UserProgressRecord::SetConditionValue(int slot, const TString& value)
{
    if (slot >= 0 && slot < conditionCount &&
        WriteSlot(slot, TextBeforeLast(SlotText(slot), '@', false) + value)) {
        RebuildIndex();
    }
}

bool UserProgressRecord::IsDemandingMode() const
{
    return GetConditionValue(kDifficultyKey).value.ToInt() == kDemandingDifficulty;
}

// Until the compaction at the end, the index tells where each text was before any slot was overwritten.
void UserProgressRecord::ReconcileItemConditions(const TString& levelName,
                                                 std::span<const ItemPair> mixedItems)
{
    const TString level = m_abbreviations.ShortenConditionName(levelName);
    for (int slot = 0; slot < conditionCount; ++slot) {
        const TString text = SlotText(slot);
        if (!text.Contains(level)) {
            continue;
        }
        if (!text.Contains(kFirstTimeSuffix)) {
            GiveBackItem(text, level, mixedItems);
        }
        MarkForRemoval(slot);
    }
    CompactAndSave();
}

void UserProgressRecord::GiveBackItem(const TString& levelCondition, const TString& level,
                                      std::span<const ItemPair> mixedItems)
{
    const TString item = TextAfterLast(levelCondition, '@');
    const int erasedSlot = FindSlot(ErasedCondition(OwnedCondition(ItemKind::Item, item)));
    if (erasedSlot == ConditionValue::kNoSlot) {
        return;
    }
    if (const TString* partner = FindPartner(item, mixedItems)) {
        MarkForRemoval(FindSlot(OwnedCondition(ItemKind::Item, *partner)));
        RestoreErasedItem(*partner);
    } else if (m_index.contains(level + "@" + item + kFirstTimeSuffix)) {
        MarkForRemoval(erasedSlot);
    } else {
        RestoreErasedItem(item);
    }
}

void UserProgressRecord::RestoreErasedItem(const TString& item)
{
    const int slot = FindSlot(ErasedCondition(OwnedCondition(ItemKind::Item, item)));
    if (slot != ConditionValue::kNoSlot && SlotText(slot) != kRemovalMark) {
        WriteSlot(slot, OwnedCondition(ItemKind::Item, item));
    }
}

void UserProgressRecord::MarkForRemoval(int slot)
{
    if (slot != ConditionValue::kNoSlot) {
        WriteSlot(slot, kRemovalMark);
    }
}

void UserProgressRecord::CompactAndSave()
{
    const auto used = std::span(conditions).first(conditionCount);
    const auto keptEnd = std::remove_if(used.begin(), used.end(), [](const ConditionSlot& slot) {
        return std::string_view(slot.data()) == kRemovalMark;
    });
    conditionCount = static_cast<int32_t>(keptEnd - used.begin());
    Save();
    RebuildIndex();
}

std::vector<int> UserProgressRecord::CheckpointPages() const
{
    return {checkpointPages.begin(), checkpointPages.begin() + CheckpointPageCount()};
}

int UserProgressRecord::CheckpointPageCount() const
{
    return static_cast<int>(std::ranges::find(checkpointPages, kNoPage) - checkpointPages.begin());
}

bool UserProgressRecord::HasCheckpointPage(int page) const
{
    return std::ranges::find(checkpointPages, page) < checkpointPages.begin() + CheckpointPageCount();
}

void UserProgressRecord::AddCheckpointPage(int page)
{
    const size_t count = CheckpointPageCount();
    if (count < kMaxCheckpointPages && !HasCheckpointPage(page)) {
        checkpointPages[count] = page;
    }
}

void UserProgressRecord::SaveNavigationTree(const NavigationRecord& nodes)
{
    static_assert(kMaxRecordedNodes == kNavigationNodeCount);
    for (const NavigationTreeNode& node : nodes) {
        if (!Fits(node.path, navigationNodes.front().path)) {
            Log("ERROR: The scene path \"%s\" is too long to be stored", node.path);
            return;
        }
    }
    for (size_t index = 0; index < nodes.size(); ++index) {
        navigationNodes[index].depth = nodes[index].depth;
        Store(nodes[index].path, navigationNodes[index].path);
    }
    Save();
}

NavigationTree UserProgressRecord::LoadNavigationTree() const
{
    NavigationRecord nodes;
    for (size_t index = 0; index < nodes.size(); ++index) {
        nodes[index].SetDepthAndPath(navigationNodes[index].depth, navigationNodes[index].path.data());
    }
    return BuildNavigationTree(nodes);
}

} // namespace ZKT::Nuvra
