#pragma once

#include "framework/display/layout/layoutcontainer.h"

#include <compare>
#include <map>
#include <optional>

namespace ZKT::Core {

/// A cell of a table, counted from 0. Cells order row by row.
struct LayoutCell {
    int row = 0;
    int column = 0;

    auto operator<=>(const LayoutCell&) const = default;
};

/// The size of one row or column, and how its children are aligned across it.
struct TableLayoutStyle {
    /// Pixels, or a fraction of the table's size. Scripts use these numbers.
    enum class SizeType { Percent = 0, Absolute = 1 };

    SizeType sizeType = SizeType::Absolute;
    float size = 0;
    Alignment align = Alignment::Center;
};

/// Gives each new child the first free cell of a grid, and aligns it there. A child for which there is no
/// cell stays where it is. Scripts know it as "ZktTableLayoutContainer".
class TableLayoutContainer : public LayoutContainer {
    TF50_CLASS(TableLayoutContainer, LayoutContainer);

public:
    /// In place of a row or a column: any that has a free cell, or that of a child without a cell.
    static constexpr int kNone = -1;

    /// `index` is the place in the drawing order; by default the top.
    void AddChildToCell(std::unique_ptr<DisplayObject> child, int row, int column, int index = -1);
    /// Where the search for free cells starts, until the table has been built. It never wraps around.
    void SetNextCell(int row, int column) { m_nextCell = {row, column}; }
    DisplayObject* GetChildInCell(int row, int column) const;
    int GetRowOf(const DisplayObject& child) const { return CellOf(child).row; }
    int GetColumnOf(const DisplayObject& child) const { return CellOf(child).column; }

    /// A count below 1 is ignored. Children whose cells go are destroyed.
    void SetRowCount(int count) { SetCount(m_rows, count); }
    void SetColumnCount(int count) { SetCount(m_columns, count); }
    int GetRowCount() const { return m_rows.count; }
    int GetColumnCount() const { return m_columns.count; }
    void SetSize(int width, int height);
    int GetWidth() const { return m_columns.extent; }
    int GetHeight() const { return m_rows.extent; }

    /// These hold for rows and columns without a style. A cell size of 0 is an even share of the table.
    void SetCellSize(float width, float height);
    TVec2 GetCellSize() const { return {m_columns.cellSize, m_rows.cellSize}; }
    void SetVerticalAlign(Alignment align) { Change(m_rows.align, align); }
    void SetHorizontalAlign(Alignment align) { Change(m_columns.align, align); }
    Alignment GetVerticalAlign() const { return m_rows.align; }
    Alignment GetHorizontalAlign() const { return m_columns.align; }

    /// A row or column that has a style keeps it.
    void AddRowStyle(const TableLayoutStyle& style, int row) { AddStyle(m_rows, style, row); }
    void AddColumnStyle(const TableLayoutStyle& style, int column) { AddStyle(m_columns, style, column); }

    void InitFromLua(const TWindowStyle& style) override;
    void PostChildrenInit(const TWindowStyle& style) override;
    std::unique_ptr<DisplayObject> RemoveChild(DisplayObject& child) override;
    void RemoveAllChildren() override;

protected:
    void PlaceChildren() override;
    void InsertChild(std::unique_ptr<DisplayObject> child, int index) override;

private:
    /// The rows, or the columns.
    struct Tracks {
        int count = 1;
        int extent = 300;
        float cellSize = 300;
        Alignment align = Alignment::Center;
        std::map<int, TableLayoutStyle> styles;

        bool Contains(int index) const { return index >= 0 && index < count; }
        void SetCellSize(float size);
        float SizeOf(int index) const;
        /// Where something of that size starts in a track.
        float Place(int index, float size) const;
    };

    std::optional<LayoutCell> FindFreeCell(int row, int column) const;
    LayoutCell CellOf(const DisplayObject& child) const;
    void SetCount(Tracks& tracks, int count);
    void AddStyle(Tracks& tracks, const TableLayoutStyle& style, int index);
    void ReadStyles(Tracks& tracks, const TLuaTable& styles);

    std::map<LayoutCell, DisplayObject*> m_cells;
    Tracks m_rows;
    Tracks m_columns;
    LayoutCell m_nextCell;
};

} // namespace ZKT::Core
