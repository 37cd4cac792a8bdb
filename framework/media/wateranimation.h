#pragma once

#include "framework/media/zkttexturedmeshanimator.h"

namespace ZKT::Core {

/// The defaults make a gentle ripple.
struct WaterSettings {
    /// The most pixels by which one change moves a vertex.
    int displacementX = 2;
    int displacementY = 1;
    /// The least time between two changes.
    int delayMs = 75;
    /// The speed of the waves.
    int factor1 = 2;
    /// How many diagonals of the grid move alike; 0 counts as 1.
    int factor2 = 1;
    /// Whether the waves follow the time that has passed, or take one fixed step for each change.
    bool timeDependent = true;
};

/// Ripples a mesh: its inner vertices go round in small loops, and its border stays where it is.
class WaterAnimation : public ZktTexturedMeshAnimator {
public:
    explicit WaterAnimation(std::shared_ptr<ZktTexturedMesh> mesh, const WaterSettings& settings = {});

    void Update() override;
    /// Reads "Factor1", "Factor2", "DisplacementX", "DisplacementY" and "Delay", whose defaults make rougher
    /// water.
    void Configure(const TLuaTable& settings) override;

private:
    void MoveVertices();

    WaterSettings m_settings;
    uint32_t m_lastTime;
    float m_phase = 0;
};

} // namespace ZKT::Core
