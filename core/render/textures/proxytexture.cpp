#include "core/render/textures/proxytexture.h"

#include "core/foundation/assets/assetmanager.h"
#include "core/render/textures/surfacetexture.h"
#include "core/render/textures/textureoptions.h"

#include <algorithm>

namespace TF50 {
namespace {

TextureWindow MakeWindow(const TRect& rect, TPoint pageSize, bool rotated)
{
    const TVec2 page = ToVec2({std::max(pageSize.x, 1), std::max(pageSize.y, 1)});
    const TVec2 start = ToVec2(rect.TopLeft());
    const TVec2 size = ToVec2({rect.Width(), rect.Height()});
    return {start.x / page.x, start.y / page.y, size.x / page.x, size.y / page.y, rotated};
}

} // namespace

std::shared_ptr<TProxyTexture> TProxyTexture::Create(const TString& name,
                                                     const std::shared_ptr<TTexture>& page, const TRect& rect,
                                                     bool rotated, Naming naming)
{
    auto surface = KindCast<TSurfaceTexture>(page);
    if (!surface) {
        return nullptr;
    }
    auto proxy = std::make_shared<TProxyTexture>(name, std::move(surface), rect, rotated);
    if (TAssetManager* assets = GetAssetManager()) {
        assets->AddAsset(name, proxy, naming == Naming::WithShortForms);
    }
    return proxy;
}

TProxyTexture::TProxyTexture(TString name, std::shared_ptr<TSurfaceTexture> page, const TRect& rect,
                             bool rotated)
    : m_name(std::move(name)), m_page(std::move(page)), m_rect(rect),
      m_window(MakeWindow(rect, m_page->GetTextureSize(), rotated)), m_rotated(rotated),
      m_noRotate(HasOption(m_name, "norotate"))
{
    SetLoadState(LoadState::Loaded);
}

void TProxyTexture::Draw(const TDrawInfo& info)
{
    TDrawInfo pageInfo = info;
    pageInfo.sourceRect = info.Has(DrawFlag::SourceRect) ? ToPage(info.sourceRect) : m_rect;
    pageInfo.Set(DrawFlag::SourceRect);
    if (m_rotated) {
        pageInfo.Set(DrawFlag::SourceRotated);
    }
    m_page->Draw(pageInfo);
}

std::uint8_t TProxyTexture::GetPixelAlpha(int x, int y)
{
    if (!TRect{0, 0, GetWidth(), GetHeight()}.Contains({x, y})) {
        return 0;
    }
    const TRect pixel = ToPage(TRect::FromSize({x, y}, 1, 1));
    return m_page->GetPixelAlpha(pixel.left, pixel.top);
}

int TProxyTexture::GetWidth()
{
    return m_rotated ? m_rect.Height() : m_rect.Width();
}

int TProxyTexture::GetHeight()
{
    return m_rotated ? m_rect.Width() : m_rect.Height();
}

bool TProxyTexture::IsSlow()
{
    return m_page->IsSlow();
}

bool TProxyTexture::IsRenderTarget()
{
    return m_page->IsRenderTarget();
}

bool TProxyTexture::HasAlpha()
{
    return m_page->HasAlpha();
}

TextureQuad TProxyTexture::GetQuadCorners(const TDrawInfo& info)
{
    TDrawInfo ownInfo = info;
    if (m_rotated) {
        ownInfo.Set(DrawFlag::SourceRotated);
    }
    return TTexture::GetQuadCorners(ownInfo);
}

TRect TProxyTexture::ToPage(const TRect& rect) const
{
    if (!m_rotated) {
        return rect.Offset(m_rect.TopLeft());
    }
    return {m_rect.left + rect.top, m_rect.bottom - rect.right, m_rect.left + rect.bottom,
            m_rect.bottom - rect.left};
}

} // namespace TF50
