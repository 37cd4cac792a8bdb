#include "minigames/freepharaoh/piece.h"

#include "core/render/textures/texture.h"

#include <algorithm>

namespace ZKT::Nuvra::States::Minigames::FreePharaoh {

Piece::Piece(const Piece& model)
    : m_image(model.m_image), m_length(model.m_length), m_isPharaoh(model.m_isPharaoh),
      m_movementDirection(model.m_movementDirection)
{
}

Piece::~Piece() = default;

bool Piece::Covers(const Nodes& cell) const
{
    return std::ranges::find(m_cells, &cell) != m_cells.end();
}

} // namespace ZKT::Nuvra::States::Minigames::FreePharaoh
