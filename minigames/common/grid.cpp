#include "minigames/common/grid.h"

#include "core/script/luatable.h"
#include "minigames/common/lookup.h"

#include <cstdint>

namespace ZKT::MiniGames {

Cell StepOf(Direction direction)
{
    switch (direction) {
    case Direction::Up:
        return kUp;
    case Direction::Down:
        return kDown;
    case Direction::Left:
        return kLeft;
    case Direction::Right:
        return kRight;
    }
    return {};
}

GridSize::GridSize(int rows, int columns)
{
    const bool sidesFit = rows >= 1 && rows <= kMaxSide && columns >= 1 && columns <= kMaxSide;
    if (sidesFit && int64_t{rows} * columns <= kMaxCells) {
        m_rows = rows;
        m_columns = columns;
    }
}

bool GridSize::Contains(Cell cell) const
{
    return cell.row >= 1 && cell.row <= m_rows && cell.column >= 1 && cell.column <= m_columns;
}

std::optional<int> GridSize::IndexOf(Cell cell) const
{
    if (!Contains(cell)) {
        return std::nullopt;
    }
    return (cell.row - 1) * m_columns + (cell.column - 1);
}

std::vector<Cell> GridSize::Cells() const
{
    std::vector<Cell> cells;
    cells.reserve(Count());
    for (int row = 1; row <= m_rows; ++row) {
        for (int column = 1; column <= m_columns; ++column) {
            cells.push_back({row, column});
        }
    }
    return cells;
}

TVec2 GridLayout::PositionOf(Cell cell) const
{
    const TVec2 steps{static_cast<float>(cell.column) - 1, static_cast<float>(cell.row) - 1};
    return start + steps * static_cast<float>(pixelDistance);
}

GridSize ReadGridSize(const TLuaTable& table, const Core::Object& board)
{
    const int rows = table.GetInt("rows");
    const int columns = table.GetInt("columns");
    const GridSize size(rows, columns);
    if (size.Count() == 0) {
        ReportLevelFault(board, TString::Format("a board cannot have %d rows and %d columns", rows, columns));
    }
    return size;
}

GridLayout ReadGridLayout(const TLuaTable& table)
{
    return {{table.GetFloat("startXPosition"), table.GetFloat("startYPosition")},
            table.GetInt("pixelDistance")};
}

Grid<int> ReadGridMap(const TLuaTable& table, GridSize size)
{
    constexpr int kMissingEntry = 1;
    const auto entries = table.GetTable("map");
    if (!entries) {
        return {};
    }
    Grid<int> map(size);
    int position = 0;
    for (const Cell cell : size.Cells()) {
        map.Set(cell, entries->GetIntAt(++position, kMissingEntry));
    }
    return map;
}

Grid<int> ReadBoardMap(const TLuaTable& table, const Core::Object& board)
{
    Grid<int> map = ReadGridMap(table, ReadGridSize(table, board));
    if (map.Count() == 0) {
        ReportLevelFault(board, "it has no \"map\"");
    }
    return map;
}

Cell ReadPieceCell(const TLuaTable& table)
{
    return {table.GetInt("rowPositon"), table.GetInt("columnPositon")};
}

} // namespace ZKT::MiniGames
