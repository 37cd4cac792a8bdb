#include "core/platform/input.h"
#include "framework/navigation/editor/grapheditor.h"
#include "framework/navigation/navgraphfile.h"
#include "framework/navigation/shortestpathsearch.h"
#include "tests/framework/display/stagefixture.h"

#include <limits>
#include <random>

namespace ZKT::Core::GraphNavigation {
namespace {

using Path = std::vector<TVec2>;

/// Four nodes, clockwise around a square of side 100 from the origin.
NavGraph Square(std::initializer_list<GraphEdge> edges)
{
    NavGraph graph;
    for (const TVec2 corner : Path{{0, 0}, {100, 0}, {100, 100}, {0, 100}}) {
        graph.AddNode({graph.NextNodeIndex(), corner});
    }
    for (const GraphEdge& edge : edges) {
        graph.AddEdge(edge);
    }
    return graph;
}

/// Each node as "index(x,y)", followed by its edges as " from>to*cost".
TString Describe(const NavGraph& graph)
{
    TString text;
    for (int index = 0; index < graph.NodeCount(); ++index) {
        const NavGraphNode& node = graph.GetNode(index);
        text += TString::Format("%i(%g,%g) ", node.GetIndex(), node.GetPosition().x, node.GetPosition().y);
        for (const GraphEdge& edge : graph.GetEdges(index)) {
            text += TString::Format("%i>%i*%g ", edge.GetFrom(), edge.GetTo(), edge.GetCost());
        }
    }
    return text;
}

TEST(NavGraph, KeepsItsEdgesSoundAsNodesGo)
{
    NavGraph graph = Square({{0, 1}, {1, 2}, {0, 2, 5}, {0, 2, 7}, {2, 3}, {3, 0}, {0, 4}, {-1, 0}});
    graph.RemoveNodeAndRenumber(1);
    EXPECT_EQ(Describe(graph), "0(0,0) 0>1*5 1(100,100) 1>2*1 2(0,100) 2>0*1 ");
    graph.InvalidateNode(2);
    graph.AddEdge({0, 2});
    graph.SetEdgeCost(0, 1, 3);
    EXPECT_EQ(Describe(graph), "0(0,0) 0>1*3 1(100,100) -1(0,100) ");
}

TEST(NavGraph, FindsNearNodes)
{
    EXPECT_EQ(NavGraph().NearestNode({5, 5}), 0);
    EXPECT_EQ(Square({}).NearestNode({90, 50}), 1);
    EXPECT_EQ(Square({}).NearestNodeTowards({10, 10}, {100, 110}), 3);
}

TEST(FindPath, WeighsLengthsByCostsAndReportsWhenThereIsNoWay)
{
    const std::pair<NavGraph, Path> cases[] = {
        {Square({{0, 1}, {1, 2}, {0, 3, 10}, {3, 2}}), {{0, 0}, {100, 0}, {100, 100}, {99, 99}}},
        {Square({{0, 2, 2}, {0, 3}, {3, 0, 0}, {3, 2}}), {{0, 0}, {0, 100}, {100, 100}, {99, 99}}},
        {Square({{2, 0}}), {}},
        {NavGraph(), {}},
    };
    for (const auto& [graph, expected] : cases) {
        Path path{{7, 7}};
        EXPECT_EQ(FindPath(graph, {1, 1}, {99, 99}, path), !expected.empty());
        EXPECT_EQ(path, expected) << Describe(graph);
    }
}

TEST(FindPath, AgreesWithExhaustiveRelaxationOnARandomGraph)
{
    constexpr int kNodes = 40;
    std::mt19937 random(1);
    const auto below = [&](unsigned limit) { return static_cast<int>(random() % limit); };
    NavGraph graph;
    for (int node = 0; node < kNodes; ++node) {
        graph.AddNode({node, ToVec2({below(1000), below(1000)})});
    }
    for (int node = 0; node < 8 * kNodes; ++node) {
        graph.AddEdge({below(kNodes), below(kNodes), 1.0 + below(9)});
    }
    const auto costOf = [&](const GraphEdge& edge) {
        return edge.GetCost() * Distance(graph.GetNode(edge.GetFrom()).GetPosition(),
                                         graph.GetNode(edge.GetTo()).GetPosition());
    };

    std::vector<double> cheapest(kNodes, std::numeric_limits<double>::infinity());
    cheapest[0] = 0;
    for (int visit = 0; visit < kNodes * kNodes; ++visit) {
        for (const GraphEdge& edge : graph.GetEdges(visit % kNodes)) {
            cheapest[edge.GetTo()] =
                std::min(cheapest[edge.GetTo()], cheapest[edge.GetFrom()] + costOf(edge));
        }
    }
    for (int target = 0; target < kNodes; ++target) {
        const std::vector<int> nodes = ShortestPathSearch(graph, 0, target).NodePath();
        double cost = 0;
        for (size_t step = 1; step < nodes.size(); ++step) {
            cost += costOf(*graph.FindEdge(nodes[step - 1], nodes[step]));
        }
        EXPECT_DOUBLE_EQ(cost, cheapest[target]) << target;
    }
}

class GraphEditorTest : public StageFixture {
protected:
    /// Chooses a mode, and presses the mouse at each point.
    void Use(int modeKey, std::initializer_list<TPoint> presses)
    {
        EXPECT_TRUE(m_editor.OnKeyDown(modeKey, 0));
        for (const TPoint press : presses) {
            m_editor.OnMouseDown(press);
        }
    }

    void DrawEditor()
    {
        Draw2d([this] { m_editor.Draw(TDrawInfo()); }, {0, 1, 0, 1});
    }

    NavGraph m_graph;
    GraphEditor m_editor{m_graph};
};

TEST_F(GraphEditorTest, LoadsWhatItCanAndNothingFromABrokenFile)
{
    WriteAsset("broken.xml", "<a><Nodes><Node/>");
    EXPECT_FALSE(NavGraphFile::Load("broken.xml", m_graph));
    EXPECT_FALSE(NavGraphFile::Load("missing.xml", m_graph));

    WriteAsset("graph.xml", R"(<Any>
        <Edges><E From="0" To="1" Cost="2.5"/><E From="1"/><E From="0" To="2"/><E From="-5" To="0"/></Edges>
        <Nodes><N X="1.5" Y="2"/><N/></Nodes></Any>)");
    EXPECT_TRUE(NavGraphFile::Load("graph.xml", m_graph));
    EXPECT_EQ(Describe(m_graph), "0(1.5,2) 0>1*2 1(0,0) 1>0*0 ");
}

TEST_F(GraphEditorTest, ASavedGraphLoadsAgainAndIsSearched)
{
    Use('N', {{40, 60}, {200, 61}, {210, 160}, {40, 160}});
    Use('E', {{42, 62}, {41, 61}, {199, 60}, {210, 160}, {40, 160}, {40, 60}});
    Use('D', {{40, 160}, {40, 60}});
    Use('C', {{40, 60}, {40, 160}});
    Use('M', {{200, 60}});
    m_editor.OnKeyDown(Key::kRight, Modifier::kShift);
    m_editor.OnKeyDown(Key::kUp, 0);
    EXPECT_FALSE(m_editor.OnKeyDown('S', 0));
    EXPECT_TRUE(m_editor.OnKeyDown('S', Modifier::kCtrl));

    NavGraph loaded;
    ASSERT_TRUE(NavGraphFile::Load(GraphEditor::kSaveFileName, loaded));
    EXPECT_EQ(Describe(loaded), "0(40,60) 0>1*10 1(210,60) 1>2*10 2(210,160) 2>3*10 3(40,160) ");
    EXPECT_EQ(ShortestPathSearch(loaded, 0, 3).NodePath(), (std::vector{0, 1, 2, 3}));

    Use('H', {{40, 60}, {210, 160}});
    DrawEditor();
    SaveScreenshot("graph_editor");
    EXPECT_EQ(Pixel(37, 157), kBlue);
    EXPECT_TRUE(Pixel(120, 59) == kRed || Pixel(120, 60) == kRed);
    EXPECT_TRUE(Pixel(120, 159) == kBlack || Pixel(120, 160) == kBlack);
}

TEST_F(GraphEditorTest, SelectsNothingWhereThereIsNoNode)
{
    for (const char mode : {'E', 'H', 'M'}) {
        Use(mode, {{10, 10}, {20, 20}});
        DrawEditor();
    }
    EXPECT_FALSE(m_editor.OnKeyDown(Key::kDelete, 0));

    Use('N', {{10, 10}, {50, 50}});
    Use('M', {{10, 10}});
    for (const bool deleted : {true, true, false}) {
        EXPECT_EQ(m_editor.OnKeyDown(Key::kDelete, 0), deleted);
        DrawEditor();
    }
}

} // namespace
} // namespace ZKT::Core::GraphNavigation
