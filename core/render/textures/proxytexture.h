#pragma once

#include "core/render/textures/texture.h"

namespace TF50 {

class TSurfaceTexture;

/// A rectangle of another texture, its page, under a name of its own: a piece of an atlas or a frame of an
/// animation sheet. It owns no pixels, so it cannot be locked, copied, cleared or saved.
class TProxyTexture final : public TTexture {
    TF50_CLASS(TProxyTexture, TTexture);

public:
    /// Whether a proxy also answers to its name without options and without extension.
    enum class Naming { WithShortForms, FullNameOnly };

    /// Makes and registers a proxy; empty unless the page is a surface texture. A rotated proxy's image lies
    /// in the page turned a quarter turn counter-clockwise.
    static std::shared_ptr<TProxyTexture> Create(const TString& name, const std::shared_ptr<TTexture>& page,
                                                 const TRect& rect, bool rotated,
                                                 Naming naming = Naming::WithShortForms);

    TProxyTexture(TString name, std::shared_ptr<TSurfaceTexture> page, const TRect& rect, bool rotated);

    const std::shared_ptr<TSurfaceTexture>& GetPage() const { return m_page; }

    void Draw(const TDrawInfo& info) override;
    void CopyTo(int, int, const std::optional<TRect>&, const std::shared_ptr<TTexture>&) override {}
    std::optional<PixelView> Lock(LockMode) override { return std::nullopt; }
    void Unlock() override {}
    std::uint8_t GetPixelAlpha(int x, int y) override;
    int GetWidth() override;
    int GetHeight() override;
    TString GetName() const override { return m_name; }
    bool IsSlow() override;
    bool IsRenderTarget() override;
    bool HasAlpha() override;
    void Clear() override {}
    bool Save(const TString&, float) override { return false; }
    TextureQuad GetQuadCorners(const TDrawInfo& info) override;
    bool IsRotated() override { return m_rotated; }
    bool IsNoRotate() const override { return m_noRotate; }
    std::optional<TextureWindow> GetSourceRect() const override { return m_window; }

private:
    /// Where a rectangle of the upright image lies in the page.
    TRect ToPage(const TRect& rect) const;

    TString m_name;
    std::shared_ptr<TSurfaceTexture> m_page;
    TRect m_rect;
    TextureWindow m_window;
    bool m_rotated;
    bool m_noRotate;
};

} // namespace TF50
