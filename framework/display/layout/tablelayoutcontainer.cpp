#include "framework/display/layout/tablelayoutcontainer.h"

#include "core/script/windowstyle.h"

#include <algorithm>

namespace ZKT::Core {
namespace {

using SizeType = TableLayoutStyle::SizeType;

Alignment ReadAlignment(const TLuaTable& table, const char* key)
{
    return static_cast<Alignment>(table.GetInt(key, static_cast<int>(Alignment::Center)));
}

TableLayoutStyle ReadStyle(const TLuaTable& table)
{
    return {static_cast<SizeType>(table.GetInt("sizeType", static_cast<int>(SizeType::Absolute))),
            table.GetFloat("size"), ReadAlignment(table, "align")};
}

} // namespace

void TableLayoutContainer::Tracks::SetCellSize(float size)
{
    cellSize = size != 0 ? size : static_cast<float>(extent) / static_cast<float>(count);
}

float TableLayoutContainer::Tracks::SizeOf(int index) const
{
    const auto found = styles.find(index);
    if (found == styles.end()) {
        return cellSize;
    }
    const TableLayoutStyle& style = found->second;
    return style.sizeType == SizeType::Percent ? style.size * static_cast<float>(extent) : style.size;
}

float TableLayoutContainer::Tracks::Place(int index, float size) const
{
    float start = 0;
    for (int earlier = 0; earlier < index; ++earlier) {
        start += SizeOf(earlier);
    }
    const auto style = styles.find(index);
    return start + AlignmentOffset(style != styles.end() ? style->second.align : align, SizeOf(index), size);
}

void TableLayoutContainer::InsertChild(std::unique_ptr<DisplayObject> child, int index)
{
    AddChildToCell(std::move(child), kNone, kNone, index);
}

void TableLayoutContainer::AddChildToCell(std::unique_ptr<DisplayObject> child, int row, int column,
                                          int index)
{
    if (const auto cell = FindFreeCell(row, column)) {
        m_cells.emplace(*cell, child.get());
    }
    LayoutContainer::InsertChild(std::move(child), index);
}

std::optional<LayoutCell> TableLayoutContainer::FindFreeCell(int row, int column) const
{
    LayoutCell cell{row == kNone ? m_nextCell.row : row, column == kNone ? m_nextCell.column : column};
    while (m_rows.Contains(cell.row)) {
        const bool isInGrid = m_columns.Contains(cell.column);
        if (isInGrid && !m_cells.contains(cell)) {
            return cell;
        }
        if (isInGrid && column == kNone) {
            ++cell.column;
        } else if (row == kNone) {
            cell = {cell.row + 1, column == kNone ? 0 : column};
        } else {
            break;
        }
    }
    return std::nullopt;
}

DisplayObject* TableLayoutContainer::GetChildInCell(int row, int column) const
{
    const auto found = m_cells.find({row, column});
    return found != m_cells.end() ? found->second : nullptr;
}

LayoutCell TableLayoutContainer::CellOf(const DisplayObject& child) const
{
    const auto found =
        std::ranges::find_if(m_cells, [&](const auto& entry) { return entry.second == &child; });
    return found != m_cells.end() ? found->first : LayoutCell{kNone, kNone};
}

std::unique_ptr<DisplayObject> TableLayoutContainer::RemoveChild(DisplayObject& child)
{
    m_cells.erase(CellOf(child));
    return LayoutContainer::RemoveChild(child);
}

void TableLayoutContainer::RemoveAllChildren()
{
    m_cells.clear();
    LayoutContainer::RemoveAllChildren();
}

void TableLayoutContainer::SetCount(Tracks& tracks, int count)
{
    if (count < 1) {
        return;
    }
    Change(tracks.count, count);
    for (DisplayObject& child : ChildIterator(*this)) {
        const LayoutCell cell = CellOf(child);
        if (cell.row >= m_rows.count || cell.column >= m_columns.count) {
            RemoveChild(child);
        }
    }
}

void TableLayoutContainer::SetSize(int width, int height)
{
    Change(m_columns.extent, width);
    Change(m_rows.extent, height);
}

void TableLayoutContainer::SetCellSize(float width, float height)
{
    m_columns.SetCellSize(width);
    m_rows.SetCellSize(height);
    MarkDirty();
}

void TableLayoutContainer::AddStyle(Tracks& tracks, const TableLayoutStyle& style, int index)
{
    if (tracks.styles.try_emplace(index, style).second) {
        MarkDirty();
    }
}

/// The keys count from 0, so a plain Lua list starts at the second row or column.
void TableLayoutContainer::ReadStyles(Tracks& tracks, const TLuaTable& styles)
{
    for (const auto& [key, value] : styles.Pairs()) {
        AddStyle(tracks, ReadStyle(TLuaTable(value)), key.ToInt());
    }
}

void TableLayoutContainer::InitFromLua(const TWindowStyle& style)
{
    LayoutContainer::InitFromLua(style);
    SetRowCount(style.GetInt("rowCount", 1));
    SetColumnCount(style.GetInt("columnCount", 1));
    SetSize(style.GetInt("w"), style.GetInt("h"));
    const TLuaTable cellSize = style.GetTableOrEmpty("cellSize");
    SetCellSize(cellSize.GetFloat("w"), cellSize.GetFloat("h"));
    ReadStyles(m_rows, style.GetTableOrEmpty("rowStyles"));
    ReadStyles(m_columns, style.GetTableOrEmpty("columnStyles"));
    SetVerticalAlign(ReadAlignment(style, "verticalAlign"));
    SetHorizontalAlign(ReadAlignment(style, "horizontalAlign"));
}

void TableLayoutContainer::PostChildrenInit(const TWindowStyle& style)
{
    m_nextCell = {};
    LayoutContainer::PostChildrenInit(style);
}

void TableLayoutContainer::PlaceChildren()
{
    // A table that had no size when its cells were measured may have one by now.
    SetCellSize(m_columns.cellSize, m_rows.cellSize);
    for (const auto& [cell, child] : m_cells) {
        const TVec2 size = MeasureChild(*child);
        PlaceChild(*child, {m_columns.Place(cell.column, size.x), m_rows.Place(cell.row, size.y)});
    }
}

} // namespace ZKT::Core
