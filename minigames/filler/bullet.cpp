#include "minigames/filler/bullet.h"

#include "core/render/textures/texture.h"
#include "framework/display/bitmap.h"
#include "framework/states/game.h"
#include "minigames/filler/fillerrules.h"

namespace ZKT::Filler {

namespace {

const Material kBulletMaterial{.density = 1, .friction = 1, .restitution = 1.3f};

/// In the world's units per second: the launch, the speed above which a ball is thrown anew, and that throw.
constexpr float kLaunchSpeed = 8;
constexpr float kTooFast = 18;
constexpr float kRethrowSpeed = 10;
/// In radians per second.
constexpr float kLaunchSpin = 50;
constexpr float kSlowSpin = 40;
/// Below this sideways speed a ball is given a new spin, so that it does not come to rest.
constexpr float kSlowSideways = 1;

/// A number from -`limit` to `limit`.
float DrawWithin(float limit)
{
    return DrawUnit(Core::Game::Instance()->GetRandom()) * 2 * limit - limit;
}

} // namespace

Bullet::Bullet()
    : m_image(EmplaceChild<Core::Bitmap>(TTexture::Get("level/minigames/filler/textures/bullet")))
{
}

Bullet::~Bullet()
{
    m_body.Destroy();
}

void Bullet::Launch(PhysicsWorld& world, const PhysicsScale& scale)
{
    if (m_body) {
        return;
    }
    m_scale = scale;
    const TVec2 velocity{DrawWithin(kLaunchSpeed), DrawWithin(kLaunchSpeed)};
    const float spin = DrawWithin(kLaunchSpin);
    const int width = GetBounds(TDrawInfo()).Width();
    m_body = world.AddDisc(scale.ToPhysics(GetPosition()), PhysicsScale::Radius(width), kBulletMaterial);
    m_body.SetVelocity(velocity);
    m_body.SetSpin(spin);
}

void Bullet::Update()
{
    if (!m_body) {
        return;
    }
    SetPosition(m_scale.ToDisplay(m_body.GetPosition()));
    const TVec2 velocity = m_body.GetVelocity();
    if (velocity.x < kSlowSideways) {
        m_body.SetSpin(DrawWithin(kSlowSpin));
    }
    if (velocity.x > kTooFast || velocity.y > kTooFast) {
        const float sideways = DrawWithin(kRethrowSpeed);
        m_body.SetVelocity({sideways, DrawWithin(kRethrowSpeed)});
    }
}

} // namespace ZKT::Filler
