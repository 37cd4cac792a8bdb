#include "minigames/doorsmaze/maze.h"

#include <algorithm>
#include <utility>

namespace ZKT::DoorsMaze {

using MiniGames::Cell;

namespace {

constexpr int kCorners = 4;

/// The moves that swing the door of a corner. Every other move leaves it as it is.
struct Swing {
    Direction opensEntering;  ///< Coming into the cell this way pushes the door open,
    Direction closesEntering; ///< and this way pushes it shut.
    Direction leavesClosed;   ///< Going out this way needs it shut, and opens it;
    Direction leavesOpen;     ///< this way needs it open, and shuts it.
};

constexpr Swing kSwings[kCorners] = {
    {Direction::Right, Direction::Down, Direction::Up, Direction::Left},
    {Direction::Down, Direction::Left, Direction::Right, Direction::Up},
    {Direction::Left, Direction::Up, Direction::Down, Direction::Right},
    {Direction::Up, Direction::Right, Direction::Left, Direction::Down},
};

const Swing* SwingOf(int corner)
{
    return corner >= 0 && corner < kCorners ? &kSwings[corner] : nullptr;
}

} // namespace

DoorState DoorState::AfterEntering(Direction direction) const
{
    DoorState after = *this;
    if (const Swing* const swing = SwingOf(corner)) {
        if (direction == swing->opensEntering) {
            after.open = true;
        } else if (direction == swing->closesEntering) {
            after.open = false;
        }
    }
    return after;
}

std::optional<DoorState> DoorState::AfterLeaving(Direction direction) const
{
    const Swing* const swing = SwingOf(corner);
    if (!swing || (direction != swing->leavesClosed && direction != swing->leavesOpen)) {
        return *this;
    }
    const bool needsOpen = direction == swing->leavesOpen;
    if (open != needsOpen) {
        return std::nullopt;
    }
    DoorState after = *this;
    after.open = !open;
    return after;
}

std::optional<bool> Maze::PlacePiece(int type, Cell cell)
{
    const int value = ValueAt(cell);
    if (value != kFree && value != kGoal) {
        return std::nullopt;
    }
    const bool onGoal = value == kGoal;
    m_cells.Set(cell, type);
    if (type == kMovingPiece) {
        m_current = cell;
        m_currentOnGoal = onGoal;
    }
    return onGoal;
}

std::optional<int> Maze::AddDoor(Cell cell, DoorState door)
{
    if (!m_cells.Contains(cell) || DoorAt(cell)) {
        return std::nullopt;
    }
    m_doors.push_back(door);
    m_doorCells.push_back(cell);
    return static_cast<int>(m_doors.size()) - 1;
}

DoorState* Maze::DoorAt(Cell cell)
{
    return const_cast<DoorState*>(std::as_const(*this).DoorAt(cell));
}

const DoorState* Maze::DoorAt(Cell cell) const
{
    const auto found = std::ranges::find(m_doorCells, cell);
    return found == m_doorCells.end() ? nullptr : &m_doors[found - m_doorCells.begin()];
}

bool Maze::IsBarredByDoor(Direction direction) const
{
    if (!m_current) {
        return false;
    }
    const int target = ValueAt(*m_current + MiniGames::StepOf(direction));
    const DoorState* const door = DoorAt(*m_current);
    return (target == kFree || target == kGoal) && door && !door->AfterLeaving(direction);
}

bool Maze::Move(Direction direction)
{
    if (!m_current) {
        return false;
    }
    const Cell from = *m_current;
    const Cell to = from + MiniGames::StepOf(direction);
    const int target = m_cells.ValueOr(to, kWall);
    if (target != kFree && target != kGoal) {
        return false;
    }
    if (DoorState* const door = DoorAt(from)) {
        const auto after = door->AfterLeaving(direction);
        if (!after) {
            return false;
        }
        *door = *after;
    }
    m_cells.Set(from, m_currentOnGoal ? kGoal : kFree);
    if (DoorState* const door = DoorAt(to)) {
        *door = door->AfterEntering(direction);
    }
    PlacePiece(kMovingPiece, to);
    return true;
}

} // namespace ZKT::DoorsMaze
