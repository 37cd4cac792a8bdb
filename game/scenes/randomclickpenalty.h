#pragma once

#include "framework/objectref.h"

namespace ZKT::Core {
class Bitmap;
class Particles;
} // namespace ZKT::Core

namespace ZKT::Nuvra {

namespace States {
class Scene;
}

/// What random clicking costs: the scene darkens under a mist for a while, and the hints are lost. The scene
/// hears of the mist's end through `OnInteractionParticlesFinished`.
class RandomClickPenalty {
public:
    static constexpr const char* kSound = "audio/fx/fx_core_popup_random_clicking.ogg";

    explicit RandomClickPenalty(States::Scene& scene) : m_scene(scene) {}

    /// Takes the player's skip charges, saves, and breaks the hint bottles.
    void ForfeitHints();
    /// Shows the shade, the mist and the heroine's remark. False when no mist can play: then no end will be
    /// reported, and the caller must not wait for one.
    bool Start();
    /// Lets the shade fade away.
    void LiftShade();

    /// Null before the first penalty.
    Core::Particles* GetMist() const;

private:
    void Build();

    States::Scene& m_scene;
    Core::ObjectRef<Core::Bitmap> m_shade;
    Core::ObjectRef<Core::Particles> m_mist;
};

} // namespace ZKT::Nuvra
