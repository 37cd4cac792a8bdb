#pragma once

#include "core/render/textures/texture.h"

namespace TF50 {

/// Keeps a texture's pixels open for as long as it lives. Test it before use: locking can fail.
class TTextureLock {
public:
    TTextureLock(TTexture& texture, LockMode mode) : m_texture(texture), m_pixels(texture.Lock(mode)) {}

    ~TTextureLock()
    {
        if (m_pixels) {
            m_texture.Unlock();
        }
    }

    TTextureLock(const TTextureLock&) = delete;
    TTextureLock& operator=(const TTextureLock&) = delete;

    explicit operator bool() const { return m_pixels.has_value(); }
    const PixelView& operator*() const { return *m_pixels; }
    const PixelView* operator->() const { return &*m_pixels; }

private:
    TTexture& m_texture;
    std::optional<PixelView> m_pixels;
};

} // namespace TF50
