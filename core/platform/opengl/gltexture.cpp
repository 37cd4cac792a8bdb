#include "core/platform/opengl/gltexture.h"

#include <utility>

namespace TF50 {

void GlTextureBin::Add(const GlTextureNames& names)
{
    const std::scoped_lock lock(m_mutex);
    m_names.push_back(names);
}

void GlTextureBin::Empty()
{
    const std::scoped_lock lock(m_mutex);
    for (const GlTextureNames& names : m_names) {
        glDeleteFramebuffers(1, &names.framebuffer);
        glDeleteRenderbuffers(1, &names.depthBuffer);
        glDeleteTextures(1, &names.texture);
    }
    m_names.clear();
}

GlTexture::GlTexture(const TextureDescription& description, std::shared_ptr<GlTextureBin> bin)
    : DeviceTexture(description), m_bin(std::move(bin))
{
    glGenTextures(1, &m_names.texture);
    glBindTexture(GL_TEXTURE_2D, m_names.texture);
    if (!description.mipmaps) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, description.hasAlpha ? GL_RGBA8 : GL_RGB8, description.width,
                 description.height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    if (description.renderTarget) {
        CreateFramebuffer();
    }
}

GlTexture::~GlTexture()
{
    m_bin->Add(m_names);
}

void GlTexture::CreateFramebuffer()
{
    glGenFramebuffers(1, &m_names.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_names.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_names.texture, 0);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlTexture::BindForSampling() const
{
    glBindTexture(GL_TEXTURE_2D, m_names.texture);
    if (Description().mipmaps && std::exchange(m_mipmapsStale, false)) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void GlTexture::Upload(const DeviceRect& area, const std::uint32_t* pixels, int pitch)
{
    glBindTexture(GL_TEXTURE_2D, m_names.texture);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, pitch);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_BGRA, GL_UNSIGNED_BYTE,
                    pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    m_mipmapsStale = true;
    MarkChanged();
}

void GlTexture::Read(std::uint32_t* pixels, int pitch) const
{
    glBindTexture(GL_TEXTURE_2D, m_names.texture);
    glPixelStorei(GL_PACK_ROW_LENGTH, pitch);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
}

void GlTexture::BindForDrawing(bool needsDepth)
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_names.framebuffer);
    m_mipmapsStale = true;
    MarkChanged();
    if (needsDepth) {
        PrepareDepth();
    }
}

void GlTexture::PrepareDepth()
{
    if (m_names.depthBuffer == 0) {
        glGenRenderbuffers(1, &m_names.depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_names.depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, Description().width,
                              Description().height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_names.depthBuffer);
    }
    if (const auto depth = std::exchange(m_pendingDepth, std::nullopt)) {
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClearDepth(*depth);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
}

} // namespace TF50
