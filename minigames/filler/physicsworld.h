#pragma once

#include "core/foundation/vec.h"

#include <memory>

class b2Body;

namespace ZKT::Filler {

/// How a body's surface behaves. A density of 0 makes a body that never moves.
struct Material {
    float density = 0;
    float friction = 0;
    float restitution = 0;
};

class PhysicsWorld;

/// A body of a `PhysicsWorld`, in the world's units with y up. It does nothing once the world is gone, and
/// destroying the handle leaves the body in the world: call `Destroy` for that.
class PhysicsBody {
public:
    PhysicsBody() = default;

    explicit operator bool() const;
    TF50::TVec2 GetPosition() const;
    TF50::TVec2 GetVelocity() const;
    void SetVelocity(TF50::TVec2 velocity);
    /// In radians per second.
    void SetSpin(float spin);
    /// Whether it still takes part: a body that has left the world's bounds is left where it went.
    bool IsEnabled() const;
    void Destroy();

private:
    friend class PhysicsWorld;
    struct Shared;

    PhysicsBody(std::weak_ptr<Shared> world, b2Body* body) : m_world(std::move(world)), m_body(body) {}
    b2Body* Get() const;

    std::weak_ptr<Shared> m_world;
    b2Body* m_body = nullptr;
};

/// Bodies that fall, bounce and pile up in a box of the world's units. A body that leaves the box stops.
class PhysicsWorld {
public:
    PhysicsWorld(TF50::TVec2 lowerBound, TF50::TVec2 upperBound, TF50::TVec2 gravity);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// A box that never moves, `halfSize` from its middle to its sides.
    PhysicsBody AddBox(TF50::TVec2 centre, TF50::TVec2 halfSize, const Material& material);
    /// A disc that moves unless its density is 0.
    PhysicsBody AddDisc(TF50::TVec2 centre, float radius, const Material& material);

    /// Moves every body on by a time step, and stops those that have left the bounds.
    void Step(float seconds, int iterations);
    int GetBodyCount() const;

private:
    std::shared_ptr<PhysicsBody::Shared> m_shared;
    TF50::TVec2 m_lowerBound;
    TF50::TVec2 m_upperBound;
};

} // namespace ZKT::Filler
