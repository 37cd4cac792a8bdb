#include "framework/media/glowmanager.h"

#include "core/foundation/platform.h"

#include <algorithm>

namespace ZKT::Core::Texture {

class GlowManager::ResetTask : public TTask {
public:
    explicit ResetTask(GlowManager& manager) : m_manager(manager) {}

    bool Run() override
    {
        m_manager.m_glows.clear();
        return true;
    }

private:
    GlowManager& m_manager;
};

GlowManager::GlowManager()
{
    if (const TPlatform* const platform = TPlatform::Instance()) {
        m_resetTask = TScopedTask<TTask>(platform->GetResetTaskList().Emplace<ResetTask>(*this));
    }
}

std::shared_ptr<TTexture> GlowManager::GetGlow(const std::shared_ptr<TTexture>& source, uint8_t radius,
                                               const TColor& color, float spread, uint8_t quality)
{
    if (!source) {
        return nullptr;
    }
    const GlowKey key{source, TString::Format("%.3f,%.3f,%.3f,%.3f_r%d_sg%.2f_q%d", color.r, color.g, color.b,
                                              color.a, int{radius}, spread, int{quality})};
    if (const auto found = std::ranges::find(m_glows, key, &GlowEntry::key); found != m_glows.end()) {
        return found->glow;
    }
    m_glows.push_back({key, TextureManager::MakeGlow(source, {}, radius, color, spread, quality)});
    return m_glows.back().glow;
}

} // namespace ZKT::Core::Texture
