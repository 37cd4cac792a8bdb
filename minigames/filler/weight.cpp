#include "minigames/filler/weight.h"

#include "core/render/textures/texture.h"
#include "framework/display/bitmap.h"
#include "minigames/common/lookup.h"
#include "minigames/filler/statemgfiller.h"

namespace ZKT::Filler {

namespace {

const Material kWeightMaterial{.density = 1, .friction = 1, .restitution = 1};
constexpr float kFullScale = 1;

} // namespace

Weight::Weight()
    : m_image(EmplaceChild<Core::Bitmap>(TTexture::Get("level/minigames/filler/textures/weight")))
{
    SetScale(kStartScale);
}

Weight::~Weight()
{
    m_body.Destroy();
}

void Weight::StartGrowing(float growthFactor, PhysicsWorld& world, const PhysicsScale& scale)
{
    m_growthFactor = growthFactor;
    m_world = &world;
    m_scale = scale;
    m_growing = true;
}

Disc Weight::GetDisc() const
{
    return {GetPosition(), GetBounds(TDrawInfo()).Width()};
}

int Weight::GetGlobalWidth() const
{
    return GetGlobalBounds().Width();
}

void Weight::Update()
{
    const float seconds = m_frameTimer.Update();
    if (!m_growing) {
        if (m_body) {
            SetPosition(m_scale.ToDisplay(m_body.GetPosition()));
        }
        return;
    }
    const TVec2 grown = GetScale() + TVec2{m_growthFactor, m_growthFactor} * seconds;
    if (grown.x > kFullScale || grown.y > kFullScale) {
        StopGrowing();
        return;
    }
    SetScale(grown);
    if (const DisplayObjectContainer* const parent = GetParent()) {
        SetPosition(parent->GetLocalMousePosition());
    }
    if (auto* const game = MiniGames::RequireOwner<StateMGFiller>(*this)) {
        ResolveGrowth(*game);
    }
}

void Weight::ResolveGrowth(StateMGFiller& game)
{
    if (game.AnyBulletHits(*this)) {
        game.RemoveWeight(*this);
        return;
    }
    if (game.IsOutsidePlayableArea(*this)) {
        StopGrowing();
        return;
    }
    if (const Weight* const other = game.FindMostOverlappingWeight(*this)) {
        const Disc touching{GetPosition(), GetGlobalWidth()};
        SetPosition(TouchingPosition(touching, {other->GetPosition(), other->GetGlobalWidth()}));
        StopGrowing();
    }
}

void Weight::StopGrowing()
{
    if (!m_growing) {
        return;
    }
    m_growing = false;
    const int width = GetGlobalWidth();
    if (m_world && !m_body) {
        const int ownWidth = GetBounds(TDrawInfo()).Width();
        m_body = m_world->AddDisc(m_scale.ToPhysics(GetPosition()), PhysicsScale::Radius(ownWidth),
                                  kWeightMaterial);
    }
    if (auto* const game = MiniGames::RequireOwner<StateMGFiller>(*this)) {
        game->AddFilledArea(DiscArea(width));
    }
}

void Weight::OnMouseCancel()
{
    if (auto* const game = m_growing ? MiniGames::RequireOwner<StateMGFiller>(*this) : nullptr) {
        m_growing = false;
        game->WithdrawWeight(*this);
    }
}

bool Weight::OnMouseUp(const TPoint&)
{
    StopGrowing();
    return true;
}

} // namespace ZKT::Filler
