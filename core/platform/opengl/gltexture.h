#pragma once

#include "core/platform/graphicsdevice.h"

#include <epoxy/gl.h>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace TF50 {

/// The OpenGL objects behind one texture; 0 for those that it does not have.
struct GlTextureNames {
    GLuint texture = 0;
    GLuint framebuffer = 0;
    GLuint depthBuffer = 0;
};

/// Holds the objects of destroyed textures until the thread that owns the context can delete them.
class GlTextureBin {
public:
    void Add(const GlTextureNames& names);
    void Empty();

private:
    std::mutex m_mutex;
    std::vector<GlTextureNames> m_names;
};

/// A texture of the OpenGL device, with the framebuffer and depth buffer of a render target.
class GlTexture final : public DeviceTexture {
public:
    GlTexture(const TextureDescription& description, std::shared_ptr<GlTextureBin> bin);
    ~GlTexture() override;

    bool BelongsTo(const GlTextureBin& bin) const { return m_bin.get() == &bin; }

    /// Binds the texture to the active unit, its mipmaps up to date.
    void BindForSampling() const;
    void Upload(const DeviceRect& area, const std::uint32_t* pixels, int pitch);
    void Read(std::uint32_t* pixels, int pitch) const;

    /// Most targets never see a draw that uses depth, so the clear, and the buffer itself, wait for one.
    void ClearDepthLater(float depth) { m_pendingDepth = depth; }
    /// Makes the texture the target of the next draw.
    void BindForDrawing(bool needsDepth);

private:
    void CreateFramebuffer();
    void PrepareDepth();

    std::shared_ptr<GlTextureBin> m_bin;
    GlTextureNames m_names;
    std::optional<float> m_pendingDepth = 1.0f;
    mutable bool m_mipmapsStale = true;
};

} // namespace TF50
