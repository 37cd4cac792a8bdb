#include "core/render/text/glyphcache.h"

#include <bit>

namespace TF50 {

std::size_t GlyphCache::KeyHash::operator()(const Key& key) const
{
    constexpr std::uint64_t kMixer = 0x9e3779b97f4a7c15;
    const GlyphTransform& transform = key.transform;
    std::uint64_t hash = key.outlineId;
    for (const float value : {transform.horizontalScale, transform.strokeWidths[0], transform.rotation.sine,
                              static_cast<float>(key.phase.x), static_cast<float>(key.phase.y)}) {
        // Adding zero makes the two zeros, which compare equal, hash alike.
        hash = hash * kMixer + std::bit_cast<std::uint32_t>(value + 0.0f);
    }
    return static_cast<std::size_t>(hash);
}

const GlyphPicture& GlyphCache::Get(const GlyphOutline& outline, const GlyphTransform& transform,
                                    GlyphPhase phase)
{
    const Key key{outline.id, transform, phase};
    if (const auto found = m_index.find(key); found != m_index.end()) {
        m_entries.splice(m_entries.begin(), m_entries, found->second);
        return found->second->picture;
    }
    // A transform with a NaN in it equals nothing, so its entry could be neither found nor evicted.
    if (key != Key(key)) {
        static const GlyphPicture kNothing;
        return kNothing;
    }

    m_entries.push_front({key, RasterizeGlyph(outline.bytes, transform, phase)});
    m_index.emplace(key, m_entries.begin());
    m_usedBytes += m_entries.front().GetBytes();
    while (m_usedBytes > m_budgetBytes && m_entries.size() > 1) {
        EvictOldest();
    }
    return m_entries.front().picture;
}

void GlyphCache::EvictOldest()
{
    m_usedBytes -= m_entries.back().GetBytes();
    m_index.erase(m_entries.back().key);
    m_entries.pop_back();
}

} // namespace TF50
