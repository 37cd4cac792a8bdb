#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "minigames/filler/fillerrules.h"
#include "minigames/filler/physicsworld.h"

namespace ZKT::Core {
class Bitmap;
}

namespace ZKT::Filler {

/// A ball that bounces about the filler's field for ever, and breaks the discs that it meets while they grow.
class Bullet : public Core::DisplayObjectContainer {
    TF50_CLASS(Bullet, DisplayObjectContainer);

public:
    Bullet();
    ~Bullet() override;

    /// Puts it into the world where it stands, and throws it in a random direction.
    void Launch(PhysicsWorld& world, const PhysicsScale& scale);

    /// Follows its body, and keeps it lively but not too fast.
    void Update() override;

private:
    Core::Bitmap& m_image;
    PhysicsBody m_body;
    PhysicsScale m_scale;
};

} // namespace ZKT::Filler
