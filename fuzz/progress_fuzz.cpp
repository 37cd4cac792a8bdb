#include "game/shell/userprogressrecord.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using ZKT::Nuvra::ItemPair;
using ZKT::Nuvra::ProgressData;
using ZKT::Nuvra::UserProgressRecord;

/// The counters, pages and open scenes that follow the conditions. Inputs begin with them, so that short
/// inputs reach them too; the rest of an input lies over the record from its start.
constexpr size_t kTailOffset = offsetof(ProgressData, conditionCount);
constexpr size_t kTailSize = sizeof(ProgressData) - kTailOffset;

std::vector<uint8_t> StoredBytes(const uint8_t* data, size_t size)
{
    const auto blank = std::make_unique<UserProgressRecord>();
    const ProgressData& fresh = *blank;
    std::vector<uint8_t> bytes(sizeof(ProgressData));
    std::memcpy(bytes.data(), &fresh, bytes.size());

    const size_t tail = std::min(size, kTailSize);
    std::copy_n(data, tail, bytes.begin() + kTailOffset);
    std::copy_n(data + tail, std::min(size - tail, kTailOffset), bytes.begin());
    return bytes;
}

} // namespace

// A stored progress record, loaded and then played with as the game does.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> bytes = StoredBytes(data, size);
    const auto record = std::make_unique<UserProgressRecord>();
    record->SetSavingEnabled(false);
    record->TakeStoredRecord(std::span<const uint8_t, sizeof(ProgressData)>(bytes));

    for (const TF50::TString& condition : record->GetConditions()) {
        record->HasCondition(condition);
        record->GetConditionValue(condition.Substr(0, 8));
    }
    record->LoadNavigationTree();
    for (const int page : record->CheckpointPages()) {
        record->HasCheckpointPage(page);
    }
    record->AddCheckpointPage(7);
    record->IsDemandingMode();

    const ItemPair mixed[] = {{"rope", "hook"}};
    record->AddCondition("Level_1@Found");
    record->RenameCondition("Level_1@Found", "Level_1@Found@2");
    record->ReconcileItemConditions("Level_1", mixed);
    record->CompactAndSave();
    return 0;
}
