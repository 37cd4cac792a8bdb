#include "minigames/mirrors/rayoflight.h"

#include "core/render/renderer.h"

#include "core/render/textures/texture.h"
#include "minigames/common/lookup.h"
#include "minigames/mirrors/mirror.h"
#include "minigames/mirrors/statemgmirrors.h"

namespace ZKT::MirrorMG {

namespace {

constexpr const char* kImage = "level/minigames/mirrors/textures/rayoflight";

/// Width and height.
TPoint ImageSize(const Core::Bitmap& bitmap)
{
    const auto image = bitmap.GetImage();
    return image ? TPoint{image->GetWidth(), image->GetHeight()} : TPoint{};
}

} // namespace

RayOfLight::RayOfLight(Mirror& owner) : Bitmap(TTexture::Get(kImage)), m_owner(owner)
{
    // The ray starts at its mirror and runs along the image's x axis.
    SetOrigin(ToVec2({0, ImageSize(*this).y / 2}));
    GetDrawInfo().Set(DrawFlag::SourceRect);
    ShowLength();
    SetVisible(false);
}

Mirror* RayOfLight::GetOwner() const
{
    return m_owner.Get();
}

Mirror* RayOfLight::GetTarget() const
{
    return m_target.Get();
}

void RayOfLight::StartRay()
{
    SwitchOffTarget();
    m_growing = true;
    m_visible = {0, 0, 0, ImageSize(*this).y};
    ShowLength();
}

void RayOfLight::StopRay()
{
    SwitchOffTarget();
    m_growing = false;
}

void RayOfLight::Update()
{
    Bitmap::Update();
    if (!m_growing) {
        return;
    }
    m_visible.right += kGrowthPerUpdate;
    ShowLength();
    if (!m_target) {
        m_target = FindTarget();
    } else if (HasReached(*m_target)) {
        m_growing = false;
        m_target->SetSource(this);
    }
    if (m_visible.Width() >= ImageSize(*this).x) {
        m_growing = false;
    }
}

Mirror* RayOfLight::FindTarget()
{
    if (m_mirrors.empty()) {
        if (const auto* const game = MiniGames::RequireOwner<StateMGMirrors>(*this)) {
            m_mirrors = game->GetMirrors();
        }
    }
    const Mirror* const owner = GetOwner();
    const RayOfLight* const lighting = owner ? owner->GetSource() : nullptr;
    const Mirror* const litBy = lighting ? lighting->GetOwner() : nullptr;
    for (const auto& mirror : m_mirrors) {
        if (mirror && mirror != owner && !mirror->IsGenerator() && mirror != litBy &&
            HitTestObject(*mirror)) {
            return mirror.Get();
        }
    }
    return nullptr;
}

bool RayOfLight::HasReached(const Mirror& target) const
{
    const TRect bounds = GetGlobalBounds();
    const TVec2 centre = target.GetGlobalPosition();
    const int x = Truncate(centre.x);
    const int y = Truncate(centre.y);
    return bounds.left <= x + 1 && bounds.top <= y + 1 && bounds.right >= x - 1 && bounds.bottom >= y - 1;
}

/// Clears the target before going down the chain, so that a ring of mirrors ends.
void RayOfLight::SwitchOffTarget()
{
    Mirror* const target = m_target.Get();
    m_target = nullptr;
    if (!target) {
        return;
    }
    target->ClearSource();
    target->GetRay().SetVisible(false);
    target->GetRay().StopRay();
}

void RayOfLight::Draw(const TDrawInfo& parentInfo)
{
    const auto* const game = ObjectCast<StateMGMirrors>(MiniGames::GetOwnerState(*this));
    if (!game) {
        Bitmap::Draw(parentInfo);
        return;
    }
    TRenderer& renderer = TRenderer::Instance();
    renderer.PushClipRect(renderer.GetClipRect().Intersect(game->GetBoardArea()));
    Bitmap::Draw(parentInfo);
    renderer.PopClipRect();
}

void RayOfLight::ShowLength()
{
    GetDrawInfo().sourceRect = m_visible;
}

} // namespace ZKT::MirrorMG
