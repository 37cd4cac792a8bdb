#pragma once

#include "framework/display/bitmap.h"
#include "framework/objectref.h"

#include <vector>

namespace ZKT::MirrorMG {

class Mirror;

/// The light that a mirror sends. It grows from its mirror until it reaches the next mirror in its way, which
/// it then lights, or its full length.
class RayOfLight : public Core::Bitmap {
    TF50_CLASS(RayOfLight, Bitmap);

public:
    explicit RayOfLight(Mirror& owner);

    Mirror* GetOwner() const;
    /// The mirror the ray is heading for, or has reached.
    Mirror* GetTarget() const;
    bool IsGrowing() const { return m_growing; }
    /// Switches off what the ray lit, and grows it again from nothing.
    void StartRay();
    /// Switches off what the ray lit, down the whole chain, and stops its growth.
    void StopRay();

    /// Whether the ray has arrived at its target.
    bool HasArrived() const { return IsVisible() && m_target && !m_growing; }

    void Update() override;
    /// Only within the board: a ray that nothing stops ends at its edge.
    void Draw(const TDrawInfo& parentInfo) override;

private:
    static constexpr int kGrowthPerUpdate = 10;

    /// The first mirror in the ray's way that it may light.
    Mirror* FindTarget();
    bool HasReached(const Mirror& target) const;
    void SwitchOffTarget();
    void ShowLength();

    bool m_growing = false;
    TRect m_visible;
    std::vector<Core::ObjectRef<Mirror>> m_mirrors;
    Core::ObjectRef<Mirror> m_owner;
    Core::ObjectRef<Mirror> m_target;
};

} // namespace ZKT::MirrorMG
