#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"
#include "game/scenes/hidden/objectlist.h"

#include <memory>

namespace TF50 {
class TClock;
class TTexture;
} // namespace TF50

namespace ZKT::Core {
class Particles;
}

namespace ZKT::Nuvra {

/// One object of a hidden-object scene. It is enabled while the player has still to find it. The list's
/// position and scale are its content's, which leaves the object's own pose free for animations.
class HOGPlane : public Core::DisplayObjectContainer {
    TF50_CLASS(HOGPlane, DisplayObjectContainer);

public:
    HOGPlane(const ObjectListEntry& entry, const TString& textureFolder);

    ObjectGroup GetGroup() const { return m_group; }
    /// The first picture of the content; empty when it has none.
    std::shared_ptr<TTexture> GetImage() const;
    /// In the object's coordinates. Without an image it is the content's position.
    TVec2 GetImageCentre() const;

    void SetParticlesClock(std::shared_ptr<TClock> clock);
    /// Moves the object, and the particles that it has already emitted.
    virtual void MoveTo(const TVec2& position);

private:
    void AttachParticles(const TString& spec);

    ObjectGroup m_group;
    DisplayObjectContainer& m_content;
    Core::ObjectRef<Core::Particles> m_particles;
};

} // namespace ZKT::Nuvra
