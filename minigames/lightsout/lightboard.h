#pragma once

#include "minigames/common/grid.h"

namespace ZKT::LightsOutMG {

/// The rules of lights-out: a press switches a light and the four beside it, and all of them must go out.
class LightBoard {
public:
    LightBoard() = default;
    /// Every light starts on.
    explicit LightBoard(MiniGames::GridSize size) : m_lit(size, true) {}

    bool IsOn(MiniGames::Cell cell) const { return m_lit.ValueOr(cell, false); }
    /// Switches that light alone.
    void Switch(MiniGames::Cell cell);
    void Press(MiniGames::Cell cell);
    bool IsDark() const;

private:
    MiniGames::Grid<bool> m_lit;
};

} // namespace ZKT::LightsOutMG
