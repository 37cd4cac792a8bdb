#include "framework/display/layout/flowlayoutcontainer.h"
#include "framework/display/layout/tablelayoutcontainer.h"
#include "tests/framework/display/screenfixture.h"

namespace ZKT::Core {
namespace {

using Corners = std::vector<TVec2>;

class LayoutTest : public ScreenFixture {
protected:
    /// `big` is 100 by 40 and `small` 20 by 20. Both are centred on their positions.
    LayoutTest()
    {
        TF50::Test::WritePng("big.png", 100, 40, kRed);
        TF50::Test::WritePng("small.png", 20, 20, kBlue);
        RunLua("big = ZktBitmap{ image = 'big' }; small = ZktBitmap{ image = 'small' }");
    }

    static Corners CornersIn(const DisplayObjectContainer& layout)
    {
        Corners corners;
        for (const auto& child : layout.GetChildren()) {
            corners.push_back(ToVec2(child->GetBounds(TDrawInfo()).TopLeft()));
        }
        return corners;
    }

    FlowLayoutContainer& ShowFlow(const TString& fields)
    {
        return *Show("ZktFlowLayoutContainer{" + fields + "}").GetChildAt<FlowLayoutContainer>(0);
    }

    TableLayoutContainer& ShowTable(const TString& fields)
    {
        return *Show("ZktTableLayoutContainer{" + fields + "}").GetChildAt<TableLayoutContainer>(0);
    }
};

TEST_F(LayoutTest, AFlowLinesUpWrapsAndAligns)
{
    const std::pair<const char*, Corners> cases[] = {
        {"big, big, big", {{0, 0}, {110, 0}, {0, 50}}},
        {"big, big, big, w = 320", {{0, 0}, {110, 0}, {220, 0}}},
        {"InsertBreakFlow(), big, InsertBreakFlow(), big, spacing = {y = 2}", {{0, 0}, {0, 42}}},
        {"big, InsertBreakFlow(), big, w = 50, wrapContents = false", {{0, 0}, {110, 0}}},
        {"big, w = 50", {{0, 10}}},
        {"big, big, flowDirection = kFlowRightToLeft", {{200, 0}, {90, 0}}},
        {"big, big, big, h = 100, flowDirection = kFlowBottomUp", {{0, 60}, {0, 10}, {110, 60}}},
        {"small, big, verticalAlign = kFlowVAlignBottom", {{0, 20}, {30, 0}}},
        {"small, big, flowDirection = kFlowTopDown, horizontalAlign = kFlowHAlignCenter", {{40, 0}, {0, 30}}},
        {"small, big, flowDirection = 7", {{0, 0}, {0, 0}}},
    };
    for (const auto& [fields, corners] : cases) {
        EXPECT_EQ(CornersIn(ShowFlow(fields)), corners) << fields;
    }
}

TEST_F(LayoutTest, AFlowFollowsChangesInItsNextUpdate)
{
    FlowLayoutContainer& flow = ShowFlow("small, InsertBreakFlow(), big");
    auto first = flow.RemoveChildAt(0);
    Step();
    EXPECT_EQ(CornersIn(flow), (Corners{{0, 0}}));

    flow.AddChildAt(std::move(first), 0);
    Step();
    EXPECT_EQ(CornersIn(flow), (Corners{{0, 0}, {0, 30}}));

    flow.SetWrapContents(false);
    Step();
    EXPECT_EQ(CornersIn(flow), (Corners{{0, 0}, {30, 0}}));
}

TEST_F(LayoutTest, ATableFillsSizesAndAlignsItsCells)
{
    const TString grid = "w = 200, h = 100, rowCount = 2, columnCount = 2, ";
    const std::pair<TString, Corners> cases[] = {
        {"big", {{-50, -20}}},
        {grid + "small, small, small", {{40, 15}, {140, 15}, {40, 65}}},
        {grid + "SetNextLayoutCell(0, 1), small, small", {{140, 15}, {40, 65}}},
        {grid + "SetNextLayoutCell(1, 1), small, small", {{140, 65}, {-10, -10}}},
        {grid + "SetNextLayoutCell(-1, 0), small, SetNextLayoutCell(0, 5), small", {{-10, -10}, {40, 65}}},
        {grid + "cellSize = {w = 30}, verticalAlign = kRowAlignBottom, small, small", {{5, 30}, {35, 30}}},
        {grid + "columnStyles = {{size = 30, align = kColumnAlignRight}}, small, small",
         {{40, 15}, {110, 15}}},
        {grid + "rowStyles = {[0] = {sizeType = kPercentSize, size = 0.25, align = kRowAlignTop}}, "
                "small, small, small",
         {{40, 0}, {140, 0}, {40, 40}}},
    };
    for (const auto& [fields, corners] : cases) {
        EXPECT_EQ(CornersIn(ShowTable(fields)), corners) << fields;
    }
}

TEST_F(LayoutTest, ATableReusesFreedCellsAndDestroysWhatFallsOffIt)
{
    TableLayoutContainer& table =
        ShowTable("w = 300, columnCount = 3, SetNextLayoutCell(0, 1), small, small");
    auto moved = table.RemoveChildAt(0);
    EXPECT_EQ(table.GetChildInCell(0, 1), nullptr);
    const DisplayObject& child = table.AddChild(std::move(moved));
    Step();
    EXPECT_EQ(table.GetColumnOf(child), 0);
    EXPECT_EQ(child.GetPosition().x, 50);

    table.SetRowCount(0);
    table.SetColumnCount(2);
    EXPECT_EQ(CornersIn(table), (Corners{{40, -10}}));
}

} // namespace
} // namespace ZKT::Core
