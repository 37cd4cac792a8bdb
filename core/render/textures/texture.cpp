#include "core/render/textures/texture.h"

#include "core/foundation/assets/assetmanager.h"
#include "core/foundation/settings.h"
#include "core/render/renderer.h"
#include "core/render/textures/surfacetexture.h"

#include <algorithm>
#include <utility>

namespace TF50 {
namespace {

bool g_noFlipCenter = false;

using Corners = std::array<TVec2, 4>;

Corners LayOutCorners(const TDrawInfo& info, const TRect& source)
{
    const bool rotated = info.Has(DrawFlag::SourceRotated);
    TVec2 size = ToVec2({source.Width(), source.Height()});
    if (rotated && info.Has(DrawFlag::SourceRect)) {
        std::swap(size.x, size.y);
    }

    const TVec2 start = info.Has(DrawFlag::FromOrigin) ? -info.origin : -size / 2.0f;
    const TVec2 end = start + size;
    Corners corners = {start, TVec2{end.x, start.y}, end, TVec2{start.x, end.y}};
    if (rotated) {
        std::ranges::rotate(corners, corners.begin() + 1);
    }
    return corners;
}

void Mirror(Corners& corners, float TVec2::*axis, bool withinQuad)
{
    if (withinQuad) {
        std::swap(corners[0].*axis, corners[2].*axis);
        std::swap(corners[1].*axis, corners[3].*axis);
        return;
    }
    for (TVec2& corner : corners) {
        corner.*axis = -(corner.*axis);
    }
}

} // namespace

void SetNoFlipCenter(bool noFlipCenter)
{
    g_noFlipCenter = noFlipCenter;
}

std::shared_ptr<TTexture> TTexture::Find(const TString& name)
{
    const TAssetManager* assets = GetAssetManager();
    return assets ? AssetCast<TTexture>(assets->FindAsset(name)) : nullptr;
}

std::shared_ptr<TTexture> TTexture::Get(const TString& name)
{
    if (auto texture = Find(name)) {
        return texture;
    }
    return TSurfaceTexture::CreateFromFile(name, false);
}

std::shared_ptr<TTexture> TTexture::GetMasked(const TString& name, const TString& maskName)
{
    return TSurfaceTexture::CreateMasked(name, maskName, false);
}

std::shared_ptr<TTexture> TTexture::Create(int width, int height, bool alpha, TextureKind kind)
{
    return TSurfaceTexture::Create(width, height, alpha, kind);
}

void TTexture::DrawSprite(float x, float y, float alpha, float scale, float rotation, DrawFlag flags)
{
    if (!TRenderer::Instance().IsIn2d()) {
        return;
    }
    TDrawInfo info({x, y}, alpha, scale, flags);
    if (GetSettingBool("fixdrawsprite")) {
        info.blendMode = BlendMode::Normal;
    }
    info.transform.Rotate(rotation);
    Draw(info);
}

TextureQuad TTexture::GetQuadCorners(const TDrawInfo& info)
{
    const TPoint imageSize = {GetWidth(), GetHeight()};
    const TRect source =
        info.Has(DrawFlag::SourceRect) ? info.sourceRect : TRect{0, 0, imageSize.x, imageSize.y};
    Corners corners = LayOutCorners(info, source);

    const bool withinQuad = g_noFlipCenter || info.Has(DrawFlag::MirrorInQuad);
    if (info.Has(DrawFlag::FlipHorizontal)) {
        Mirror(corners, &TVec2::x, withinQuad);
    }
    if (info.Has(DrawFlag::FlipVertical)) {
        Mirror(corners, &TVec2::y, withinQuad);
    }
    for (TVec2& corner : corners) {
        corner = info.transform.Transform(corner);
    }

    const TVec2 size = ToVec2({std::max(imageSize.x, 1), std::max(imageSize.y, 1)});
    const TVec2 first = ToVec2(source.TopLeft());
    const TVec2 last = ToVec2({source.right, source.bottom});
    return {corners, {TVec2{first.x / size.x, first.y / size.y}, TVec2{last.x / size.x, last.y / size.y}}};
}

} // namespace TF50
