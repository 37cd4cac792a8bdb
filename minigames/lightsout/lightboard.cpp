#include "minigames/lightsout/lightboard.h"

#include <algorithm>

namespace ZKT::LightsOutMG {

using MiniGames::Cell;

void LightBoard::Switch(Cell cell)
{
    m_lit.Set(cell, !IsOn(cell));
}

void LightBoard::Press(Cell cell)
{
    Switch(cell);
    for (const Cell step : MiniGames::kSteps) {
        Switch(cell + step);
    }
}

bool LightBoard::IsDark() const
{
    return std::ranges::none_of(m_lit.Cells(), [this](Cell cell) { return IsOn(cell); });
}

} // namespace ZKT::LightsOutMG
