#include "core/render/texturetracker.h"

#include "core/foundation/settings.h"
#include "core/render/textures/surfacetexture.h"

namespace TF50 {

namespace {

constexpr std::int64_t kBytesPerPixel = 4;

} // namespace

void TTextureTracker::Update()
{
    const std::int64_t budget = GetSetting("virtualvram").ToInt();
    if (budget != m_budget) {
        m_budget = budget;
        Clear();
    }
    m_frameBytes = 0;
}

void TTextureTracker::Touch(const std::shared_ptr<TSurfaceTexture>& texture)
{
    if (!texture) {
        return;
    }
    if (const auto known = m_index.find(texture); known != m_index.end()) {
        m_resident.splice(m_resident.end(), m_resident, known->second);
        return;
    }
    const TPoint size = texture->GetTextureSize();
    const std::int64_t bytes = kBytesPerPixel * size.x * size.y;
    m_index.emplace(texture, m_resident.insert(m_resident.end(), {texture, bytes}));
    m_total += bytes;
    m_frameBytes += bytes;
    EvictOverBudget();
}

void TTextureTracker::EvictOverBudget()
{
    while (m_total > m_budget && !m_resident.empty()) {
        m_total -= m_resident.front().bytes;
        m_index.erase(m_resident.front().texture);
        m_resident.pop_front();
    }
}

void TTextureTracker::Clear()
{
    m_resident.clear();
    m_index.clear();
    m_total = 0;
}

} // namespace TF50
