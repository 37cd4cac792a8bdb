#pragma once

#include "core/foundation/vec.h"
#include "framework/object.h"

#include <array>
#include <optional>
#include <vector>

namespace ZKT::MiniGames {

/// A place on a board, counted from 1 with row 1 on top; or a step from one place to another.
struct Cell {
    int row = 0;
    int column = 0;

    constexpr Cell operator+(Cell step) const { return {row + step.row, column + step.column}; }
    constexpr Cell operator-(Cell other) const { return {row - other.row, column - other.column}; }
    constexpr bool operator==(const Cell&) const = default;
};

inline constexpr Cell kLeft{0, -1};
inline constexpr Cell kRight{0, 1};
inline constexpr Cell kUp{-1, 0};
inline constexpr Cell kDown{1, 0};
inline constexpr std::array kSteps{kLeft, kRight, kUp, kDown};

/// The four ways across a board, numbered as an arrow button's "arrowType" numbers them.
enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };

/// The step to the neighbour that way; no step at all for a value that names no direction.
Cell StepOf(Direction direction);

/// How many rows and columns a board has. Indices count from 0, row by row.
class GridSize {
public:
    /// Level scripts count rows and columns in 16 bits.
    static constexpr int kMaxSide = 65535;
    /// A board takes memory for each cell, so a mistyped size must not ask for billions of them.
    static constexpr int kMaxCells = 65536;

    GridSize() = default;
    /// Empty unless both are from 1 to `kMaxSide` and there are no more than `kMaxCells` cells.
    GridSize(int rows, int columns);

    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }
    int Count() const { return m_rows * m_columns; }

    bool Contains(Cell cell) const;
    /// Nothing for a cell that is off the board.
    std::optional<int> IndexOf(Cell cell) const;
    /// Every cell, in the order of the indices.
    std::vector<Cell> Cells() const;

private:
    int m_rows = 0;
    int m_columns = 0;
};

/// A value for each cell of a board. No access can leave the board.
template <class T>
class Grid : public GridSize {
public:
    Grid() = default;
    explicit Grid(GridSize size, const T& value = {}) : GridSize(size), m_slots(size.Count(), Slot{value}) {}

    /// Null for a cell that is off the board.
    const T* Find(Cell cell) const
    {
        const auto index = IndexOf(cell);
        return index ? &m_slots[*index].value : nullptr;
    }

    T* Find(Cell cell)
    {
        const auto index = IndexOf(cell);
        return index ? &m_slots[*index].value : nullptr;
    }

    T ValueOr(Cell cell, const T& outside) const
    {
        const T* const found = Find(cell);
        return found ? *found : outside;
    }

    /// False, and nothing changes, for a cell that is off the board.
    bool Set(Cell cell, const T& value)
    {
        T* const stored = Find(cell);
        if (stored) {
            *stored = value;
        }
        return stored != nullptr;
    }

private:
    struct Slot { // so that a grid of bools holds real bools
        T value;
    };

    std::vector<Slot> m_slots;
};

/// Where the cells of a board stand, in the board's coordinates.
struct GridLayout {
    TVec2 start; ///< Row 1, column 1.
    int pixelDistance = 0;

    TVec2 PositionOf(Cell cell) const;
};

/// A board's "rows" and "columns". A size that cannot be is reported against `board`, and is empty.
GridSize ReadGridSize(const TLuaTable& table, const Core::Object& board);
/// A board's "startXPosition", "startYPosition" and "pixelDistance".
GridLayout ReadGridLayout(const TLuaTable& table);
/// A board's "map", row by row, in which a missing entry is 1. Without that key the grid is empty.
Grid<int> ReadGridMap(const TLuaTable& table, GridSize size);
/// A board's "rows", "columns" and "map" together; a board without a map is reported against `board`.
Grid<int> ReadBoardMap(const TLuaTable& table, const Core::Object& board);
/// A piece's "rowPositon" and "columnPositon"; level scripts spell the keys this way.
Cell ReadPieceCell(const TLuaTable& table);

} // namespace ZKT::MiniGames
