#include "framework/navigation/moverpath.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

namespace ZKT::Core {
namespace {

std::array<MoverPath::Cell, 4> NeighboursOf(MoverPath::Cell cell)
{
    const auto [row, column] = cell;
    return {{{row, column - 1}, {row, column + 1}, {row - 1, column}, {row + 1, column}}};
}

} // namespace

MoverPath::MoverPath(Grid grid) : m_grid(std::move(grid)) {}

std::vector<MoverPath::Cell> MoverPath::FindPath()
{
    m_path.clear();
    if (!Contains(m_grid.start) || !Contains(m_grid.goal)) {
        return m_path;
    }
    std::vector<std::optional<Cell>> parents(m_grid.values.size());
    const auto isReached = [&](Cell cell) { return cell == m_grid.start || parents[IndexOf(cell)]; };
    std::vector<Cell> open{m_grid.start};
    while (!open.empty()) {
        const auto best =
            std::ranges::min_element(open, {}, [this](Cell cell) { return DistanceToGoal(cell); });
        const Cell cell = *best;
        if (cell == m_grid.goal) {
            for (std::optional<Cell> step = cell; step; step = parents[IndexOf(*step)]) {
                m_path.push_back(*step);
            }
            break;
        }
        open.erase(best);
        for (const Cell next : NeighboursOf(cell)) {
            if (Contains(next) && !isReached(next) && m_grid.values[IndexOf(next)] == 0) {
                parents[IndexOf(next)] = cell;
                open.push_back(next);
            }
        }
    }
    return m_path;
}

bool MoverPath::Contains(Cell cell) const
{
    return cell.row >= 0 && cell.row < m_grid.rows && cell.column >= 0 && cell.column < m_grid.columns &&
           IndexOf(cell) < m_grid.values.size();
}

size_t MoverPath::IndexOf(Cell cell) const
{
    return static_cast<size_t>(cell.row) * static_cast<size_t>(m_grid.columns) +
           static_cast<size_t>(cell.column);
}

int MoverPath::DistanceToGoal(Cell cell) const
{
    return std::abs(cell.row - m_grid.goal.row) + std::abs(cell.column - m_grid.goal.column);
}

} // namespace ZKT::Core
