#pragma once

#include "framework/navigation/basemover.h"
#include "minigames/marblefire/marblepath.h"

namespace ZKT::MarbleFire {

/// Moves its target along a marble track by travel value rather than by pixels, and may turn it along the
/// segment it lies on.
class RegularPathMover : public Core::BaseMover {
public:
    RegularPathMover(const MarblePath& path, bool rotate) : m_path(path), m_rotate(rotate) {}

    float GetTravelled() const { return m_travelled; }
    void SetTravelled(float travelled) { m_travelled = travelled; }

protected:
    TVec2 PositionAfter(float seconds) override;

private:
    const MarblePath& m_path;
    bool m_rotate = false;
    float m_travelled = 0;
};

} // namespace ZKT::MarbleFire
