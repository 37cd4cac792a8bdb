#include "minigames/pushmarbles/marbleboard.h"

#include <algorithm>

namespace ZKT::PushMarble {

using MiniGames::Cell;

MarbleBoard::MarbleBoard(MiniGames::Grid<int> map) : m_squares(map)
{
    for (const Cell cell : map.Cells()) {
        m_squares.Find(cell)->ground = *map.Find(cell);
    }
}

MarbleBoard::MarbleId MarbleBoard::AddMarble(int type, Cell cell)
{
    const MarbleId marble = m_marbles.size();
    m_marbles.push_back({type, std::nullopt, false});
    if (Takes(cell)) {
        Place(marble, cell);
    }
    return marble;
}

bool MarbleBoard::MovePlayer(int direction)
{
    const Cell step = MiniGames::StepOf(static_cast<Direction>(direction));
    return step != Cell{} && m_player && Move(step, *m_player);
}

bool MarbleBoard::IsSolved() const
{
    return std::ranges::all_of(
        m_marbles, [](const Marble& marble) { return marble.type != kPushableMarble || marble.inHole; });
}

int MarbleBoard::ValueAt(Cell cell) const
{
    const Square* const square = m_squares.Find(cell);
    if (!square) {
        return kBlock;
    }
    return square->marble ? m_marbles[*square->marble].type : square->ground;
}

std::optional<Cell> MarbleBoard::CellOf(MarbleId marble) const
{
    return marble < m_marbles.size() ? m_marbles[marble].cell : std::nullopt;
}

bool MarbleBoard::IsInHole(MarbleId marble) const
{
    return marble < m_marbles.size() && m_marbles[marble].inHole;
}

bool MarbleBoard::Takes(Cell cell) const
{
    const Square* const square = m_squares.Find(cell);
    return square && !square->marble && (square->ground == kFloor || square->ground == kHole);
}

bool MarbleBoard::Move(Cell step, Cell from)
{
    Square& square = *m_squares.Find(from);
    const Cell to = from + step;
    const Square* const target = m_squares.Find(to);
    if (!target) {
        return false;
    }
    if (target->marble) {
        // Only pushable marbles give way; one of another kind stands like a block.
        if (m_marbles[*target->marble].type != kPushableMarble || !Move(step, to)) {
            return false;
        }
    } else if (!Takes(to)) {
        return false;
    }
    const MarbleId marble = *square.marble;
    square.marble.reset();
    Place(marble, to);
    return true;
}

void MarbleBoard::Place(MarbleId id, Cell cell)
{
    Square& square = *m_squares.Find(cell);
    Marble& marble = m_marbles[id];
    square.marble = id;
    marble.cell = cell;
    marble.inHole = square.ground == kHole;
    if (marble.type == kPlayerMarble) {
        m_player = cell;
    }
}

} // namespace ZKT::PushMarble
