#include "adventure/interactions/lupa.h"

#include "adventure/inventory/itemaligner.h"
#include "adventure/states/interactivelevel.h"
#include "core/foundation/platform.h"
#include "core/render/renderer.h"
#include "core/render/textures/texture.h"
#include "core/script/script.h"
#include "framework/aspectratioadjuster.h"
#include "framework/display/bitmap.h"
#include "framework/display/stage.h"

namespace ZKT::FreeNavigationLibrary::Interactions {

namespace {

float ReadScale(const TScript& config, const TString& name)
{
    const auto scale = static_cast<float>(config.GetGlobalNumber(name));
    return scale == 0 ? 1.0f : scale;
}

void DrawChildren(const Core::DisplayObjectContainer& root)
{
    const Draw2dScope mode2d;
    for (Core::DisplayObject* const child : root.GetChildrenOfKind<Core::DisplayObject>()) {
        child->Draw(root.GetDrawInfo());
    }
}

} // namespace

Lupa::Lupa(TString name, ItemKind kind, ItemPicture picture, bool owned, TString fxName)
    : Item(std::move(name), kind, std::move(picture), owned, std::move(fxName))
{
    TScript config;
    config.RunScript(kItemsConfigScript);
    const TLuaTable globals = config.GetGlobals();
    m_lensSize = {globals.GetInt("gMagnifyingGlassX"), globals.GetInt("gMagnifyingGlassY")};
    m_lensScale = {ReadScale(config, "gMagnifyingGlassScaleX"), ReadScale(config, "gMagnifyingGlassScaleY")};
}

/// The picture of the scene is squeezed for a wide display already, and the stage will squeeze the lens
/// again.
TVec2 Lupa::GetLensScaleOnScreen() const
{
    return {m_lensScale.x / Core::AspectRatioAdjuster::Instance().GetScale(), m_lensScale.y};
}

std::unique_ptr<Core::DisplayObjectContainer> Lupa::CreateLens()
{
    auto lens = std::make_unique<Core::DisplayObjectContainer>();
    lens->SetName(kLensName);
    m_lens = lens.get();
    m_lensBitmap = lens->EmplaceChild<Core::Bitmap>();
    m_lensBitmap->GetDrawInfo().Set(DrawFlag::SourceRect);
    m_lensBitmap->SetScale(GetLensScaleOnScreen());
    return lens;
}

void Lupa::ForgetLens()
{
    m_lens.Reset();
    m_lensBitmap.Reset();
}

void Lupa::SetLensPosition(int x, int y)
{
    if (!m_lensBitmap) {
        return;
    }
    const TVec2 scale = GetLensScaleOnScreen();
    const TVec2 lensSize = ToVec2(m_lensSize);
    const TPoint size = ToPoint({lensSize.x / scale.x, lensSize.y / scale.y});
    m_lensBitmap->GetDrawInfo().sourceRect =
        TRect::FromSize({x - size.x / 2, y - size.y / 2}, size.x, size.y);
}

std::shared_ptr<TTexture> Lupa::RenderLensTexture()
{
    const TDisplayMode mode = TPlatform::Instance()->GetDisplayMode();
    auto texture = TTexture::Create(mode.width, mode.height, /*alpha=*/false, TextureKind::RenderTarget);
    const auto* const level = States::InteractiveLevel::CurrentInteractive();
    TRenderer& renderer = TRenderer::Instance();
    if (!level || !renderer.BeginRenderTarget(texture)) {
        return texture;
    }

    const bool lensShown = m_lens && m_lens->IsVisible();
    if (lensShown) {
        m_lens->SetVisible(false);
    }
    DrawChildren(level->GetRootContainer());
    if (lensShown) {
        m_lens->SetVisible(true);
    }
    renderer.EndRenderTarget();
    return texture;
}

void Lupa::SetLensTexture(std::shared_ptr<TTexture> texture)
{
    if (m_lensBitmap) {
        m_lensBitmap->SetImage(std::move(texture));
        m_lensBitmap->SetScale(GetLensScaleOnScreen());
    }
}

} // namespace ZKT::FreeNavigationLibrary::Interactions
