#pragma once

#include <cstddef>
#include <vector>

namespace ZKT::Core {

/// Finds a route across a grid in steps to the left, right, up and down. The search is greedy: it heads for
/// the goal, and its route need not be the shortest.
class MoverPath {
public:
    struct Cell {
        int row = 0;
        int column = 0;

        bool operator==(const Cell&) const = default;
    };

    struct Grid {
        /// Row by row; a cell can be entered when its value is 0.
        std::vector<float> values;
        int rows = 0;
        int columns = 0;
        Cell start;
        Cell goal;
    };

    explicit MoverPath(Grid grid);

    /// The cells from the goal back to the start, both included; none when there is no route.
    std::vector<Cell> FindPath();
    /// What the last search found.
    std::vector<Cell> GetPath() const { return m_path; }

private:
    bool Contains(Cell cell) const;
    size_t IndexOf(Cell cell) const;
    int DistanceToGoal(Cell cell) const;

    Grid m_grid;
    std::vector<Cell> m_path;
};

} // namespace ZKT::Core
