#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"

namespace ZKT::MirrorMG {

class RayOfLight;

/// A mirror of the board, which the player turns by quarter turns. Lit by another's ray, it sends a ray of
/// its own when it faces the right way. A generator shines by itself, and a receptor only takes the light.
/// Scripts know it as "MirrorsMGMirror".
class Mirror : public Core::DisplayObjectContainer {
    TF50_CLASS(Mirror, DisplayObjectContainer);

public:
    Mirror();

    int GetOrientation() const { return m_orientation; }
    bool IsGenerator() const { return m_generator; }
    bool IsReceptor() const { return m_receptor; }
    RayOfLight& GetRay() const { return m_ray; }
    /// The ray that lights the mirror, or null.
    RayOfLight* GetSource() const;
    /// Lights the mirror with the ray, or with nothing for a generator, and sends its own ray on if it faces
    /// the right way.
    void SetSource(RayOfLight* ray);
    /// The mirror is in the dark again.
    void ClearSource() { m_source = nullptr; }

    void PostChildrenInit(const TWindowStyle& style) override;
    /// The mirror's pictures do not move.
    void Update() override {}
    bool OnMouseDown(const TPoint& point) override;

private:
    void TurnToOrientation();

    int m_orientation = 0;
    RayOfLight& m_ray;
    Core::ObjectRef<RayOfLight> m_source;
    bool m_generator = false;
    bool m_receptor = false;
};

} // namespace ZKT::MirrorMG
