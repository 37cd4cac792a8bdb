#include "minigames/common/gridnode.h"

namespace ZKT::Nuvra::States::Minigames {

namespace Direction {

bool IsVertical(int direction)
{
    return direction == kNorth || direction == kSouth;
}

} // namespace Direction

namespace {

using Step = Nodes* (Nodes::*)() const;

// One diagonal: two steps, the first of them tried vertically and then horizontally.
Nodes* Diagonal(const Nodes& node, Step vertical, Step horizontal)
{
    if (Nodes* const through = (node.*vertical)()) {
        return (through->*horizontal)();
    }
    if (Nodes* const through = (node.*horizontal)()) {
        return (through->*vertical)();
    }
    return nullptr;
}

} // namespace

Nodes::Nodes(const TString& name, Nodes* up, Nodes* down, Nodes* right, Nodes* left)
    : m_up(up), m_down(down), m_right(right), m_left(left)
{
    SetName(name);
}

Nodes::~Nodes() = default;

Nodes* Nodes::GetNeighbour(int direction) const
{
    switch (direction) {
    case Direction::kNorth:
        return m_up;
    case Direction::kEast:
        return m_right;
    case Direction::kSouth:
        return m_down;
    case Direction::kWest:
        return m_left;
    case Direction::kNorthEast:
        return Diagonal(*this, &Nodes::Up, &Nodes::Right);
    case Direction::kSouthEast:
        return Diagonal(*this, &Nodes::Down, &Nodes::Right);
    case Direction::kSouthWest:
        return Diagonal(*this, &Nodes::Down, &Nodes::Left);
    case Direction::kNorthWest:
        return Diagonal(*this, &Nodes::Up, &Nodes::Left);
    default:
        return nullptr;
    }
}

void Nodes::Link(Nodes& existing, int direction, Nodes* added)
{
    if (!added) {
        return;
    }
    // Each pair: the diagonal of `existing` that becomes a straight neighbour of `added`, and that link.
    const auto join = [&](int diagonal, void (Nodes::*toward)(Nodes*), void (Nodes::*back)(Nodes*)) {
        if (Nodes* const beside = existing.GetNeighbour(diagonal)) {
            (added->*toward)(beside);
            (beside->*back)(added);
        }
    };
    switch (direction) {
    case Direction::kEast:
        existing.m_right = added;
        added->m_left = &existing;
        join(Direction::kNorthEast, &Nodes::SetUp, &Nodes::SetDown);
        join(Direction::kSouthEast, &Nodes::SetDown, &Nodes::SetUp);
        break;
    case Direction::kWest:
        existing.m_left = added;
        added->m_right = &existing;
        join(Direction::kNorthWest, &Nodes::SetUp, &Nodes::SetDown);
        join(Direction::kSouthWest, &Nodes::SetDown, &Nodes::SetUp);
        break;
    case Direction::kNorth:
        existing.m_up = added;
        added->m_down = &existing;
        join(Direction::kNorthEast, &Nodes::SetRight, &Nodes::SetLeft);
        join(Direction::kNorthWest, &Nodes::SetLeft, &Nodes::SetRight);
        break;
    case Direction::kSouth:
        existing.m_down = added;
        added->m_up = &existing;
        join(Direction::kSouthEast, &Nodes::SetRight, &Nodes::SetLeft);
        join(Direction::kSouthWest, &Nodes::SetLeft, &Nodes::SetRight);
        break;
    default:
        break;
    }
}

} // namespace ZKT::Nuvra::States::Minigames
