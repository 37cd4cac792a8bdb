#pragma once

#include "framework/navigation/objectmover.h"

#include <functional>
#include <vector>

namespace ZKT::MagnetMaze {

/// Whether the bounds lie wholly inside one of the areas; touching an area's edge from inside counts.
bool LiesWithin(const std::vector<TRect>& areas, const TRect& bounds);

/// How the iron of the magnet maze moves, on its state's clock. While it is pulled it heads for the magnet,
/// gathering speed; otherwise it brakes at twice that rate. Whenever it has strayed out of the free ways it
/// is pushed back the way it came, and stops.
class IronPhysics {
public:
    /// Pixels and seconds. The speed is what the iron sets off with; a top speed of 0 sets no limit.
    struct Tuning {
        float acceleration = 0;
        float speed = 0;
        float maxSpeed = 0;
    };

    explicit IronPhysics(Core::DisplayObject& iron) : m_mover(&iron) {}

    void SetTuning(const Tuning& tuning);
    const Core::ObjectMover& GetMover() const { return m_mover; }

    /// Moves the iron back until `isFree` holds, as it is where it is now. Gives up after a hundred steps,
    /// and then has no direction.
    void ResolveCollision(const std::function<bool()>& isFree);
    /// Travels for the time since the last step, and comes to rest once braking has slowed it enough.
    void Move();
    /// Brakes unless the magnet lies off the free ways; then, while the player holds on, it pulls the iron
    /// towards `magnet`, a point in the iron's parent's coordinates.
    void Steer(bool held, bool magnetOutside, TVec2 magnet);
    /// The player lets go: the iron brakes if it was gathering speed.
    void Release() { Brake(); }
    /// The iron stands where it is, at once.
    void Stop()
    {
        m_mover.SetSpeed(0);
        m_mover.SetAcceleration(0);
    }

private:
    void Brake();
    void Attract(TVec2 magnet);

    Core::ObjectMover m_mover;
    Tuning m_tuning;
};

} // namespace ZKT::MagnetMaze
