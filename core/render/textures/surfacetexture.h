#pragma once

#include "core/render/textures/texture.h"
#include "core/render/textures/texturedata.h"

namespace TF50 {

/// The texture that owns pixels: those of an image file, of an image and its mask, or of a blank surface.
class TSurfaceTexture final : public TTexture {
    TF50_CLASS(TSurfaceTexture, TTexture);

public:
    /// The texture of an image file. With `immediate` a new one is loaded at once, and a failure gives an
    /// empty handle. The option "noqueue" gives a texture of its own, which loads on first use.
    static std::shared_ptr<TSurfaceTexture> CreateFromFile(const TString& name, bool immediate);

    /// The texture of an image and a mask. It loads on first use, or at once with `immediate`.
    static std::shared_ptr<TSurfaceTexture> CreateMasked(const TString& name, const TString& maskName,
                                                         bool immediate);

    /// A new, cleared texture. Unless `doNotRegister`, the asset manager knows it under a made-up name.
    static std::shared_ptr<TSurfaceTexture> Create(int width, int height, bool alpha,
                                                   TextureKind kind = TextureKind::Ordinary,
                                                   bool doNotRegister = false);

    explicit TSurfaceTexture(TString name = {}, TString maskName = {});
    ~TSurfaceTexture() override;

    /// Gives a blank texture the name of the image that it stands in for.
    void SetName(const TString& name) { m_name = name; }

    /// The size of the device's texture, which is the image's.
    TPoint GetTextureSize() { return {GetWidth(), GetHeight()}; }

    /// What to bind or draw into, with every change uploaded; null for a texture that is slow or failed to
    /// load. For the main thread.
    DeviceTexture* PrepareForDevice(GraphicsDevice& device) { return LoadedData().PrepareForDevice(device); }
    /// Whether `PrepareForDevice` has something to upload, or a device texture to make.
    bool IsDeviceStale() const { return m_data.IsDeviceStale(); }

    bool Load() override;
    void Draw(const TDrawInfo& info) override;
    void CopyTo(int x, int y, const std::optional<TRect>& source,
                const std::shared_ptr<TTexture>& target) override;
    std::optional<PixelView> Lock(LockMode mode) override;
    void Unlock() override { m_data.Unlock(); }
    bool IsLocked() const override { return m_data.IsLocked(); }
    std::uint8_t GetPixelAlpha(int x, int y) override;
    int GetWidth() override { return LoadedData().GetWidth(); }
    int GetHeight() override { return LoadedData().GetHeight(); }
    TString GetName() const override { return m_name; }
    bool IsSlow() override { return LoadedData().GetUsage().slow; }
    bool IsRenderTarget() override { return IsLoaded() && m_data.GetUsage().renderTarget; }
    bool HasAlpha() override { return LoadedData().HasAlpha(); }
    void Clear() override;
    bool Save(const TString& fileName, float quality = 1.0f) override;
    bool IsNoRotate() const override;

private:
    TTextureData& LoadedData()
    {
        if (!IsLoaded()) {
            EnsureLoaded();
        }
        return m_data;
    }

    std::shared_ptr<TTexture> Handle() { return std::static_pointer_cast<TTexture>(shared_from_this()); }

    TString m_name;
    TString m_maskName;
    TString m_madeUpName;
    TTextureData m_data;
};

/// The texture that holds the pixels of a surface texture or a proxy; empty for any other.
std::shared_ptr<TSurfaceTexture> AsSurfaceTexture(const std::shared_ptr<TTexture>& texture);

} // namespace TF50
