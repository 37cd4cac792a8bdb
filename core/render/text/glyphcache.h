#pragma once

#include "core/render/text/glyphoutline.h"
#include "core/render/text/glyphrasterizer.h"

#include <list>
#include <unordered_map>

namespace TF50 {

/// Keeps the pictures of the glyphs drawn most recently. Text that grows or turns asks for new pictures on
/// every frame, so the cache holds to a budget.
class GlyphCache {
public:
    static constexpr std::size_t kDefaultBudgetBytes = 8 << 20;

    explicit GlyphCache(std::size_t budgetBytes = kDefaultBudgetBytes) : m_budgetBytes(budgetBytes) {}

    /// Valid until the next call.
    const GlyphPicture& Get(const GlyphOutline& outline, const GlyphTransform& transform, GlyphPhase phase);

    std::size_t GetUsedBytes() const { return m_usedBytes; }

private:
    struct Key {
        std::uint64_t outlineId;
        GlyphTransform transform;
        GlyphPhase phase;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    struct Entry {
        Key key;
        GlyphPicture picture;

        std::size_t GetBytes() const { return sizeof(Entry) + picture.runs.size() * sizeof(GlyphRun); }
    };

    void EvictOldest();

    /// The most recently used comes first.
    std::list<Entry> m_entries;
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> m_index;
    std::size_t m_budgetBytes;
    std::size_t m_usedBytes = 0;
};

} // namespace TF50
