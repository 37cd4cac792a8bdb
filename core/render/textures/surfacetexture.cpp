#include "core/render/textures/surfacetexture.h"

#include "core/foundation/assets/assetmanager.h"
#include "core/foundation/log.h"
#include "core/foundation/settings.h"
#include "core/foundation/thread.h"
#include "core/render/effects/effect2d.h"
#include "core/render/images/jpegcodec.h"
#include "core/render/images/pngcodec.h"
#include "core/render/renderer.h"
#include "core/render/textures/imagefile.h"
#include "core/render/textures/proxytexture.h"
#include "core/render/textures/texturelock.h"
#include "core/render/textures/textureoptions.h"

#include <algorithm>

namespace TF50 {
namespace {

void Register(const TString& name, const std::shared_ptr<TSurfaceTexture>& texture)
{
    if (TAssetManager* assets = GetAssetManager()) {
        assets->AddAsset(name, texture);
    }
}

bool LiesOutsideClip(const TextureQuad& quad, const TRenderer& renderer)
{
    const TRect clip = renderer.GetClipRect().Unoffset(renderer.GetViewport().TopLeft());
    if (clip.right <= clip.left) {
        return false;
    }
    const auto [leftmost, rightmost] = std::ranges::minmax(quad.corners, {}, &TVec2::x);
    const auto [topmost, bottommost] = std::ranges::minmax(quad.corners, {}, &TVec2::y);
    const TVec2 start = ToVec2(clip.TopLeft());
    const TVec2 end = ToVec2({clip.right, clip.bottom});
    return leftmost.x > end.x || rightmost.x < start.x || topmost.y > end.y || bottommost.y < start.y;
}

bool IsCullingInSoftware()
{
    static const bool enabled = GetSettingBool("softwaretextureculling");
    return enabled;
}

} // namespace

std::shared_ptr<TSurfaceTexture> TSurfaceTexture::CreateFromFile(const TString& name, bool immediate)
{
    if (ResolveImageFileName(name).IsEmpty()) {
        return nullptr;
    }
    if (const auto existing = Find(name)) {
        return KindCast<TSurfaceTexture>(existing);
    }

    auto texture = std::make_shared<TSurfaceTexture>(name);
    if (!HasOption(name, "noqueue")) {
        Register(name, texture);
        texture->RequestLoad(immediate);
    }
    return immediate && texture->GetLoadState() == LoadState::Failed ? nullptr : texture;
}

std::shared_ptr<TSurfaceTexture> TSurfaceTexture::CreateMasked(const TString& name, const TString& maskName,
                                                               bool immediate)
{
    if (ResolveImageFileName(name).IsEmpty() || ResolveImageFileName(maskName).IsEmpty()) {
        return nullptr;
    }
    const TString key = name + "?mask=" + maskName;
    if (const auto existing = Find(key)) {
        return KindCast<TSurfaceTexture>(existing);
    }

    auto texture = std::make_shared<TSurfaceTexture>(name, maskName);
    Register(key, texture);
    return immediate && !texture->EnsureLoaded() ? nullptr : texture;
}

std::shared_ptr<TSurfaceTexture> TSurfaceTexture::Create(int width, int height, bool alpha, TextureKind kind,
                                                         bool doNotRegister)
{
    auto image = Image::Create(width, height, alpha);
    if (!image) {
        Log("ERROR: Could not create a texture of %dx%d", width, height);
        return nullptr;
    }

    auto texture = std::make_shared<TSurfaceTexture>();
    texture->m_data.SetPixels(std::move(*image), {.slow = kind == TextureKind::Slow,
                                                  .renderTarget = kind == TextureKind::RenderTarget});
    texture->SetLoadState(LoadState::Loaded);
    if (!doNotRegister) {
        texture->m_madeUpName = TString::Format("%x:tex:r", texture.get());
        Register(texture->m_madeUpName, texture);
    }
    return texture;
}

TSurfaceTexture::TSurfaceTexture(TString name, TString maskName)
    : m_name(std::move(name)), m_maskName(std::move(maskName))
{
}

TSurfaceTexture::~TSurfaceTexture()
{
    if (TAssetManager* assets = GetAssetManager(); assets && !m_madeUpName.IsEmpty()) {
        assets->RemoveAsset(m_madeUpName);
    }
}

bool TSurfaceTexture::Load()
{
    auto image = LoadImageFile(m_name, m_maskName);
    if (!image) {
        return false;
    }

    const bool wantsSlow = HasOption(m_name, "slow") || HasOption(m_name, "simple");
    const bool tooLargeToDraw = std::max(image->width, image->height) > GetMaxTextureSize();
    if (tooLargeToDraw && !wantsSlow && !GetSettingBool("autoslow")) {
        Log("ERROR: The image %s is larger than %d pixels", m_name, GetMaxTextureSize());
        return false;
    }
    TRenderer::DrawWhatWaitsOn(*this);
    m_data.SetPixels(std::move(*image),
                     {.mipmaps = HasOption(m_name, "mipmap"), .slow = wantsSlow || tooLargeToDraw});
    return true;
}

void TSurfaceTexture::Draw(const TDrawInfo& info)
{
    TRenderer& renderer = TRenderer::Instance();
    if (GetWidth() == 0 || !renderer.IsIn2d() || IsSlow()) {
        return;
    }
    const TextureQuad quad = GetQuadCorners(info);
    if (IsCullingInSoftware() && LiesOutsideClip(quad, renderer)) {
        return;
    }

    T2dEffect& effect = *renderer.Get2dEffect();
    if (effect.GetTexture().get() != this) {
        effect.SetTexture(Handle());
    }
    const TQuad vertices = MakeQuadVerticesSimple(quad.corners, quad.coordinates, info.alpha, info.tint);
    const BlendMode inherited = effect.GetBlendMode();
    BlendMode mode = info.blendMode == BlendMode::Inherit ? inherited : info.blendMode;
    // A scene's background covers the whole screen, and blending it is dear when drawing in software.
    if (mode == BlendMode::Normal && info.alpha == 1 && info.tint.a == 1 && !HasAlpha() &&
        renderer.IsScreenTarget()) {
        mode = BlendMode::Opaque;
    }
    if (mode == inherited) {
        renderer.DrawVertices(PrimitiveType::TriangleFan, vertices);
        return;
    }
    effect.SetBlendMode(mode);
    renderer.DrawVertices(PrimitiveType::TriangleFan, vertices);
    effect.SetBlendMode(inherited);
}

void TSurfaceTexture::CopyTo(int x, int y, const std::optional<TRect>& source,
                             const std::shared_ptr<TTexture>& target)
{
    const auto surface = AsSurfaceTexture(target);
    if (!surface || (GetCurrentThreadSerial() == 0 && TRenderer::Instance().IsDrawing())) {
        return;
    }
    const TRect image = {0, 0, GetWidth(), GetHeight()};
    const TRect from = source.value_or(image).Intersect(image);
    if (from.IsEmpty() || x >= surface->GetWidth() || y >= surface->GetHeight()) {
        return;
    }

    const TRect unclipped = TRect::FromSize({x, y}, from.Width(), from.Height());
    const TRect to = unclipped.Intersect({0, 0, surface->GetWidth(), surface->GetHeight()});
    if (!to.IsEmpty()) {
        const TRect clippedSource = to.Unoffset(unclipped.TopLeft()).Offset(from.TopLeft());
        TRenderer::DrawWhatWaitsOn(*surface);
        m_data.CopyRect(to.TopLeft(), clippedSource, surface->m_data);
    }
}

std::optional<PixelView> TSurfaceTexture::Lock(LockMode mode)
{
    if (mode != LockMode::ReadOnly || IsRenderTarget()) {
        TRenderer::DrawWhatWaitsOn(*this);
    }
    return LoadedData().Lock(mode);
}

std::uint8_t TSurfaceTexture::GetPixelAlpha(int x, int y)
{
    if (IsRenderTarget()) {
        TRenderer::DrawWhatWaitsOn(*this);
    }
    return LoadedData().GetPixel({x, y}).GetAlpha();
}

void TSurfaceTexture::Clear()
{
    if (IsRenderTarget()) {
        TRenderer::Instance().FillRect({0, 0, GetWidth(), GetHeight()}, {0.0f, 0.0f, 0.0f, 0.0f}, Handle());
    } else {
        TRenderer::DrawWhatWaitsOn(*this);
        LoadedData().Clear();
    }
}

bool TSurfaceTexture::Save(const TString& fileName, float quality)
{
    const bool asJpeg = fileName.Contains(".jpg");
    if (!asJpeg && !fileName.Contains(".png")) {
        WriteLog("TSurfaceTexture::Save only supports .jpg and .png files");
        return false;
    }
    const TTextureLock pixels(*this, LockMode::ReadOnly);
    return pixels && (asJpeg ? JpegSave(fileName, quality, *pixels) : PngSave(fileName, *pixels));
}

bool TSurfaceTexture::IsNoRotate() const
{
    return HasOption(m_name, "norotate");
}

std::shared_ptr<TSurfaceTexture> AsSurfaceTexture(const std::shared_ptr<TTexture>& texture)
{
    if (const auto* proxy = KindCast<TProxyTexture>(texture.get())) {
        return proxy->GetPage();
    }
    return KindCast<TSurfaceTexture>(texture);
}

} // namespace TF50
