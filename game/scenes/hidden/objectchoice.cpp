#include "game/scenes/hidden/objectchoice.h"

#include "core/foundation/random.h"
#include "game/shell/nuvragame.h"

#include <algorithm>

namespace ZKT::Nuvra {

namespace {

struct Census {
    /// The plain objects; of a registered item only the first.
    std::vector<ObjectListEntry*> candidates;
    int specialCount = 0;
};

std::optional<int> RegisteredItemOf(const ObjectListEntry& entry)
{
    const ItemRegistryEntry* const item = NuvraGame::Instance()->GetItemRegistry().FindByWord(entry.url);
    return item ? std::optional<int>(item->index) : std::nullopt;
}

Census TakeCensus(std::span<ObjectListEntry> entries, const std::set<TString>& obsolete)
{
    Census census;
    std::set<int> seenItems;
    for (ObjectListEntry& entry : entries) {
        if (!IsSearchable(entry.group)) {
            continue;
        }
        const bool isPlain = entry.group == ObjectGroup::Plain;
        if (const auto item = RegisteredItemOf(entry); item && !seenItems.insert(*item).second) {
            entry.group = isPlain ? ObjectGroup::Scenery : entry.group;
        } else if (isPlain) {
            census.candidates.push_back(&entry);
        } else if (obsolete.contains(entry.url)) {
            entry.group = ObjectGroup::Scenery;
        } else {
            ++census.specialCount;
        }
    }
    return census;
}

void DropAtRandom(std::vector<ObjectListEntry*>& candidates, int keep)
{
    while (std::ssize(candidates) > std::max(keep, 0)) {
        const int last = static_cast<int>(candidates.size()) - 1;
        const auto dropped = candidates.begin() + RandomRange(NuvraGame::Instance()->GetRandom(), 0, last);
        (*dropped)->group = ObjectGroup::Scenery;
        candidates.erase(dropped);
    }
}

void RepeatFirstChoice(const std::vector<ObjectListEntry*>& candidates, const SearchConditions& conditions)
{
    for (ObjectListEntry* const candidate : candidates) {
        if (!NuvraGame::Instance()->GetCondition(conditions.Chosen(candidate->GetName()))) {
            candidate->group = ObjectGroup::Scenery;
        }
    }
}

void ReuniteRegisteredItems(std::span<ObjectListEntry> entries,
                            const std::vector<ObjectListEntry*>& candidates)
{
    std::set<int> items;
    for (const ObjectListEntry* const candidate : candidates) {
        if (const auto item = RegisteredItemOf(*candidate)) {
            items.insert(*item);
        }
    }
    for (ObjectListEntry& entry : entries) {
        if (const auto item = RegisteredItemOf(entry); item && items.contains(*item)) {
            entry.group = ObjectGroup::Plain;
        }
    }
}

} // namespace

void ChooseObjects(std::span<ObjectListEntry> entries, int amount, const SearchConditions& conditions,
                   const std::set<TString>& obsolete)
{
    NuvraGame& game = *NuvraGame::Instance();
    Census census = TakeCensus(entries, obsolete);
    if (game.GetCondition(conditions.scene) || !game.GetCondition(conditions.Visited())) {
        DropAtRandom(census.candidates, amount - census.specialCount);
    } else {
        RepeatFirstChoice(census.candidates, conditions);
    }
    ReuniteRegisteredItems(entries, census.candidates);
}

} // namespace ZKT::Nuvra
