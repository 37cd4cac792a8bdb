#pragma once

#include "core/render/textures/texture.h"

namespace TF50 {

/// The texture without pixels, for places where a handle must not be empty.
class TNullTexture final : public TTexture {
    TF50_CLASS(TNullTexture, TTexture);

public:
    /// The one shared instance.
    static const std::shared_ptr<TTexture>& Get();

    void Draw(const TDrawInfo&) override {}
    void CopyTo(int, int, const std::optional<TRect>&, const std::shared_ptr<TTexture>&) override {}
    std::optional<PixelView> Lock(LockMode) override { return std::nullopt; }
    void Unlock() override {}
    std::uint8_t GetPixelAlpha(int, int) override { return 0; }
    int GetWidth() override { return 0; }
    int GetHeight() override { return 0; }
    TString GetName() const override { return {}; }
    bool IsSlow() override { return false; }
    bool IsRenderTarget() override { return false; }
    bool HasAlpha() override { return false; }
    void Clear() override {}
    bool Save(const TString&, float) override { return false; }
    bool IsNoRotate() const override { return true; }
};

} // namespace TF50
