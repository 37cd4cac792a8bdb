#pragma once

#include "core/foundation/assets/asset.h"
#include "core/foundation/drawinfo.h"
#include "core/foundation/rect.h"
#include "core/foundation/tstring.h"
#include "core/foundation/vec.h"
#include "core/render/images/image.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace TF50 {

/// What a blank texture is made for. Every texture keeps its pixels in memory and can be rewritten at any
/// time, so the dynamic and keep kinds behave as the ordinary one does.
enum class TextureKind {
    Ordinary,
    RenderTarget,
    Dynamic,
    Slow, ///< Only a source of pixels: it may have any size and is never drawn.
    Keep,
    DynamicKeep,
};

enum class LockMode { ReadWrite, ReadOnly, WriteOnly };

/// The part of a device texture that an image covers, as origin and extent in texture coordinates.
struct TextureWindow {
    float u = 0.0f;
    float v = 0.0f;
    float du = 1.0f;
    float dv = 1.0f;
    bool rotated = false;
};

/// Where a texture lands when it is drawn, and which part of it shows.
struct TextureQuad {
    std::array<TVec2, 4> corners;     ///< Of the source rectangle, clockwise from its top left.
    std::array<TVec2, 2> coordinates; ///< The source rectangle's top left and bottom right, from 0 to 1.
};

/// The longest side of a texture that can be drawn.
constexpr int GetMaxTextureSize()
{
    return 2048;
}

/// Makes every mirrored draw stay within the bounds of its quad instead of flipping about its origin.
void SetNoFlipCenter(bool noFlipCenter = true);

/// An image that can be drawn, measured, locked and saved. A texture that has not loaded yet does so the
/// first time that its pixels or its size are needed.
class TTexture : public TAsset {
    TF50_CLASS(TTexture, TAsset);

public:
    /// The texture registered under this name, if there is one. Loads nothing.
    static std::shared_ptr<TTexture> Find(const TString& name);

    /// The texture of this name, queued for loading if it is new; empty when no image file answers the name.
    /// The extension may be left out. Options follow a "?": slow, norotate, alpha, noalpha, mipmap, noqueue
    /// and mask=<file>.
    static std::shared_ptr<TTexture> Get(const TString& name);

    /// The texture whose alpha is the red channel of a second image.
    static std::shared_ptr<TTexture> GetMasked(const TString& name, const TString& maskName);

    /// A new, cleared texture; empty when there can be none of that size.
    static std::shared_ptr<TTexture> Create(int width, int height, bool alpha,
                                            TextureKind kind = TextureKind::Ordinary);

    /// Draws inside a 2D block of the renderer.
    virtual void Draw(const TDrawInfo& info) = 0;

    /// Draws at a position, turned about it by `rotation` radians.
    virtual void DrawSprite(float x, float y, float alpha = 1.0f, float scale = 1.0f, float rotation = 0.0f,
                            DrawFlag flags = DrawFlag::None);

    /// Copies a rectangle (or everything) to (x, y) of the target without blending, clipped to both textures.
    /// Does nothing on the main thread while the renderer is drawing.
    virtual void CopyTo(int x, int y, const std::optional<TRect>& source,
                        const std::shared_ptr<TTexture>& target) = 0;

    /// Opens the pixels until `Unlock`; `TTextureLock` is the scoped form. Fails when they are open already.
    /// A render target can only be read, and only on the main thread.
    virtual std::optional<PixelView> Lock(LockMode mode) = 0;
    std::optional<PixelView> LockRead() { return Lock(LockMode::ReadOnly); }
    virtual void Unlock() = 0;
    virtual bool IsLocked() const { return false; }

    /// The alpha of one pixel, 0 outside the image. It is read from memory, except for a render target.
    virtual std::uint8_t GetPixelAlpha(int x, int y) = 0;

    virtual int GetWidth() = 0;
    virtual int GetHeight() = 0;
    virtual TString GetName() const = 0;

    /// Whether the texture only holds pixels and cannot be drawn.
    virtual bool IsSlow() = 0;
    virtual bool IsRenderTarget() = 0;
    virtual bool HasAlpha() = 0;

    /// Makes every pixel transparent black.
    virtual void Clear() = 0;

    /// Writes a ".jpg" file of that quality (0 to 1) or a ".png" file.
    virtual bool Save(const TString& fileName, float quality = 1.0f) = 0;

    virtual TextureQuad GetQuadCorners(const TDrawInfo& info);

    /// Whether this is an atlas piece that is stored turned by a quarter turn.
    virtual bool IsRotated() { return false; }

    /// Whether an atlas must store this texture upright.
    virtual bool IsNoRotate() const { return false; }

    /// The window of the device texture that holds this image; nothing when the image fills it.
    virtual std::optional<TextureWindow> GetSourceRect() const { return std::nullopt; }
};

} // namespace TF50
