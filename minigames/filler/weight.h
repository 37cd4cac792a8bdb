#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/navigation/objectmover.h"
#include "minigames/filler/fillerrules.h"
#include "minigames/filler/physicsworld.h"

namespace ZKT::Core {
class Bitmap;
}

namespace ZKT::Filler {

class StateMGFiller;

/// A disc that the player starts under the pointer. It grows while the button is held and then falls and
/// piles up with the others.
class Weight : public Core::DisplayObjectContainer {
    TF50_CLASS(Weight, DisplayObjectContainer);

public:
    static constexpr float kStartScale = 0.05f;

    Weight();
    ~Weight() override;

    /// `growthFactor` is in scale units per second.
    void StartGrowing(float growthFactor, PhysicsWorld& world, const PhysicsScale& scale);
    bool IsGrowing() const { return m_growing; }
    /// Its middle and width in its parent's coordinates.
    Disc GetDisc() const;
    /// Its width on the stage.
    int GetGlobalWidth() const;
    /// Ends the growth where it is, and puts the disc into the world.
    void StopGrowing();

    /// Grows and follows the pointer, or follows its body once it has one.
    void Update() override;
    bool OnMouseUp(const TPoint& point) override;
    /// A disc that grows goes with the press that started it.
    void OnMouseCancel() override;

private:
    void ResolveGrowth(StateMGFiller& game);

    Core::Bitmap& m_image;
    Core::ObjectMover m_frameTimer{this}; // for the time between updates: it never moves the disc
    PhysicsWorld* m_world = nullptr;
    PhysicsScale m_scale;
    PhysicsBody m_body;
    bool m_growing = false;
    float m_growthFactor = 0;
};

} // namespace ZKT::Filler
