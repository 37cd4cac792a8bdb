#include "minigames/nodes/ray.h"
#include "minigames/nodes/solutionnode.h"
#include "tests/minigames/minigamefixture.h"
#include "tests/minigames/solvers.h"

#include <algorithm>

namespace ZKT::Test {
namespace {

using NodesMG::Disc;
using NodesMG::SolutionNode;

class NodeLinking : public MiniGameFixture {
protected:
    static TPoint PlaceOf(const TString& stud) { return ToPoint(Find(stud).GetPosition()); }
    void MoveStud(const TString& stud, TPoint to) { Drag(PlaceOf(stud), to); }

    static auto CountLitStars()
    {
        const auto stars = Find<Core::DisplayObjectContainer>("stars").GetChildrenOfKind<SolutionNode>();
        return std::ranges::count_if(stars, &SolutionNode::IsActive);
    }
};

TEST(NodeCoverage, TakesTheSegmentAndNotItsLine)
{
    const Disc target{{0, 0}, 10};
    const struct {
        TVec2 from, to;
        bool meets;
    } cases[] = {
        {{-50, 9}, {50, 9}, true}, {{-50, 11}, {50, 11}, false}, {{-50, 0}, {-11, 0}, false},
        {{-2, 0}, {3, 1}, true},   {{4, 4}, {4, 4}, true},       {{40, 4}, {40, 4}, false},
    };
    for (const auto& [from, to, meets] : cases) {
        EXPECT_EQ(NodesMG::SegmentMeetsDisc(from, to, target), meets) << from.x << ", " << from.y;
    }
    EXPECT_FALSE(NodesMG::Overlap(target, {{15, 0}, 5}));
    EXPECT_TRUE(NodesMG::Overlap(target, {{14, 0}, 5}));
}

TEST_F(NodeLinking, TheShippedLevelIsSolvedByDragsAndEndsWithItsReward)
{
    OpenGame("nodes");
    Photograph("mg_nodes");
    for (const auto& [stud, to] : Solvers::kStarThreads) {
        EXPECT_FALSE(IsRewardOffered());
        EXPECT_FALSE(Game().GetCondition("nodes_finished"));
        MoveStud(stud, to);
    }
    EXPECT_EQ(CountLitStars(), 11);
    EXPECT_TRUE(Game().GetCondition("nodes_finished"));

    StepTime(5000);
    Photograph("mg_nodes_solved");
    ASSERT_TRUE(IsRewardOffered());
    const Core::DisplayObject& reward = *FindOfferedReward();
    for (const SolutionNode* const star :
         Find<Core::DisplayObjectContainer>("stars").GetChildrenOfKind<SolutionNode>()) {
        EXPECT_FALSE(reward.HitTestObject(*star)) << "the lit stars stay in sight";
    }
    for (const NodesMG::Ray* const thread :
         Find<Core::DisplayObjectContainer>("MainContainer").GetChildrenOfKind<NodesMG::Ray>()) {
        EXPECT_FALSE(reward.HitTestObject(*thread)) << "and so do their threads";
    }
    CollectReward();
    FinishGame();

    OpenGame("nodes");
    EXPECT_FALSE(Game().GetCondition("nodes_finished"));
    EXPECT_FALSE(IsRewardOffered());
}

TEST_F(NodeLinking, APinnedNodeStaysAndAStarGoesOutAgain)
{
    OpenGame("nodes");
    const TPoint pinned = PlaceOf("stud1");
    MoveStud("stud1", {400, 400});
    EXPECT_EQ(PlaceOf("stud1"), pinned);

    const TPoint home = PlaceOf("stud2");
    MoveStud("stud2", {244, 502});
    EXPECT_GT(CountLitStars(), 0);
    MoveStud("stud2", home);
    EXPECT_EQ(CountLitStars(), 0);
}

TEST_F(NodeLinking, SurvivesLeavingInMidDragAndSkipsWithoutItsCondition)
{
    OpenGame("nodes");
    MouseMove(PlaceOf("stud2"));
    MouseDown(PlaceOf("stud2"));
    ASSERT_NE(Core::DisplayObjectContainer::GetDraggedContainer(), nullptr);
    RunLua("MiniGame.Leave()");
    WaitForState("puzzleroom");
    EXPECT_EQ(Core::DisplayObjectContainer::GetDraggedContainer(), nullptr);

    OpenGame("nodes");
    ClickSkip();
    FinishGame();
    EXPECT_FALSE(Game().GetCondition("nodes_finished"));
}

} // namespace
} // namespace ZKT::Test
