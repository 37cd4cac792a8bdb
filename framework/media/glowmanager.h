#pragma once

#include "core/foundation/task.h"
#include "framework/media/texturemanager.h"

#include <vector>

namespace ZKT::Core::Texture {

/// Keeps the glows that it has made, until the display mode changes.
class GlowManager {
public:
    GlowManager();
    GlowManager(const GlowManager&) = delete;
    GlowManager& operator=(const GlowManager&) = delete;

    /// `TextureManager::MakeGlow` of the whole source, made once for settings that are nearly the same.
    std::shared_ptr<TTexture> GetGlow(const std::shared_ptr<TTexture>& source, uint8_t radius,
                                      const TColor& color, float spread, uint8_t quality);

private:
    class ResetTask;

    struct GlowKey {
        std::shared_ptr<TTexture> source;
        TString settings;

        bool operator==(const GlowKey&) const = default;
    };

    struct GlowEntry {
        GlowKey key;
        std::shared_ptr<TTexture> glow;
    };

    std::vector<GlowEntry> m_glows;
    TScopedTask<TTask> m_resetTask;
};

} // namespace ZKT::Core::Texture
