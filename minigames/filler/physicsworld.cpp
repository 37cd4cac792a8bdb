#include "minigames/filler/physicsworld.h"

#include <box2d/box2d.h>

namespace ZKT::Filler {

using TF50::TVec2;

namespace {

b2Vec2 ToB2(TVec2 vector)
{
    return {vector.x, vector.y};
}

TVec2 FromB2(const b2Vec2& vector)
{
    return {vector.x, vector.y};
}

void AddFixture(b2Body& body, const b2Shape& shape, const Material& material)
{
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = material.density;
    fixture.friction = material.friction;
    fixture.restitution = material.restitution;
    body.CreateFixture(&fixture); // which also works out the mass of a body that moves
}

} // namespace

struct PhysicsBody::Shared {
    explicit Shared(TVec2 gravity) : world(ToB2(gravity)) {}

    b2World world;
};

PhysicsBody::operator bool() const
{
    return Get() != nullptr;
}

b2Body* PhysicsBody::Get() const
{
    return m_world.expired() ? nullptr : m_body;
}

TVec2 PhysicsBody::GetPosition() const
{
    const b2Body* const body = Get();
    return body ? FromB2(body->GetPosition()) : TVec2{};
}

TVec2 PhysicsBody::GetVelocity() const
{
    const b2Body* const body = Get();
    return body ? FromB2(body->GetLinearVelocity()) : TVec2{};
}

void PhysicsBody::SetVelocity(TVec2 velocity)
{
    if (b2Body* const body = Get()) {
        body->SetLinearVelocity(ToB2(velocity));
    }
}

void PhysicsBody::SetSpin(float spin)
{
    if (b2Body* const body = Get()) {
        body->SetAngularVelocity(spin);
    }
}

bool PhysicsBody::IsEnabled() const
{
    const b2Body* const body = Get();
    return body && body->IsEnabled();
}

void PhysicsBody::Destroy()
{
    if (const auto shared = m_world.lock(); shared && m_body) {
        shared->world.DestroyBody(m_body);
    }
    m_world.reset();
    m_body = nullptr;
}

PhysicsWorld::PhysicsWorld(TVec2 lowerBound, TVec2 upperBound, TVec2 gravity)
    : m_shared(std::make_shared<PhysicsBody::Shared>(gravity)), m_lowerBound(lowerBound),
      m_upperBound(upperBound)
{
    m_shared->world.SetAllowSleeping(true);
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsBody PhysicsWorld::AddBox(TVec2 centre, TVec2 halfSize, const Material& material)
{
    b2BodyDef definition;
    definition.position = ToB2(centre);
    b2Body* const body = m_shared->world.CreateBody(&definition);

    b2PolygonShape box;
    box.SetAsBox(halfSize.x, halfSize.y);
    AddFixture(*body, box, material);
    return {m_shared, body};
}

PhysicsBody PhysicsWorld::AddDisc(TVec2 centre, float radius, const Material& material)
{
    b2BodyDef definition;
    definition.type = material.density > 0 ? b2_dynamicBody : b2_staticBody;
    definition.position = ToB2(centre);
    b2Body* const body = m_shared->world.CreateBody(&definition);

    b2CircleShape disc;
    disc.m_radius = radius;
    AddFixture(*body, disc, material);
    return {m_shared, body};
}

void PhysicsWorld::Step(float seconds, int iterations)
{
    b2World& world = m_shared->world;
    world.Step(seconds, iterations, iterations);
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        const b2Vec2& at = body->GetPosition();
        const bool inside = at.x >= m_lowerBound.x && at.x <= m_upperBound.x && at.y >= m_lowerBound.y &&
                            at.y <= m_upperBound.y;
        if (!inside && body->IsEnabled()) {
            body->SetEnabled(false);
        }
    }
}

int PhysicsWorld::GetBodyCount() const
{
    return m_shared->world.GetBodyCount();
}

} // namespace ZKT::Filler
