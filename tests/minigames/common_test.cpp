#include "core/script/script.h"
#include "minigames/common/chance.h"
#include "minigames/common/glide.h"
#include "minigames/common/grid.h"
#include "minigames/common/lookup.h"
#include "tests/support/engineharness.h"

#include <algorithm>

namespace ZKT::MiniGames {
namespace {

class MiniGameParts : public TF50::Test::EngineTest {
protected:
    TLuaTable Table(const TString& source)
    {
        RunLua("gTable = " + source);
        return *GetWindowScript()->GetGlobalTable("gTable");
    }

    Core::DisplayObjectContainer m_piece;
};

TEST_F(MiniGameParts, AGridIsReadRowByRowAndHasNothingOutside)
{
    const TLuaTable table = Table("{ rows = 2, columns = 3, map = { 0, 2, 0, 3 },"
                                  "  startXPosition = 10, startYPosition = 20, pixelDistance = 50.9 }");
    Grid<int> map = ReadGridMap(table, ReadGridSize(table, m_piece));
    EXPECT_EQ(map.ValueOr({1, 2}, -1), 2);
    EXPECT_EQ(map.ValueOr({2, 1}, -1), 3);
    EXPECT_EQ(map.ValueOr({2, 3}, -1), 1);
    for (const Cell outside : {Cell{0, 1}, Cell{1, 0}, Cell{1, 4}, Cell{3, 1}}) {
        EXPECT_FALSE(map.Set(outside, 7));
    }
    EXPECT_EQ(ReadGridLayout(table).PositionOf({2, 3}), (TVec2{110, 70}));
    EXPECT_EQ(ReadGridSize(Table("{ rows = 65535, columns = 65535 }"), m_piece).Count(), 0);
}

TEST_F(MiniGameParts, ABoardHasSixteenBitSidesAndABoundedNumberOfCells)
{
    const struct {
        int rows, columns, cells;
    } cases[] = {{300, 2, 600}, {65535, 1, 65535}, {256, 256, 65536}, {257, 256, 0},
                 {65536, 1, 0}, {1, 70000, 0},     {0, 5, 0},         {-1, 3, 0}};
    for (const auto& [rows, columns, cells] : cases) {
        ClearLog();
        const TLuaTable table = Table(TString::Format("{ rows = %d, columns = %d }", rows, columns));
        EXPECT_EQ(ReadGridSize(table, m_piece).Count(), cells) << rows << " x " << columns;
        EXPECT_EQ(LogContains("a board cannot have"), cells == 0) << rows << " x " << columns;
    }
}

TEST_F(MiniGameParts, AMissingChildIsLoggedOnce)
{
    EXPECT_EQ(RequireChild(&m_piece, "lid"), nullptr);
    EXPECT_TRUE(LogContains("\"lid\""));
    ClearLog();
    EXPECT_EQ(RequireChild(&m_piece, "lid"), nullptr);
    EXPECT_FALSE(LogContains("\"lid\""));
}

TEST_F(MiniGameParts, AGlideStopsOnItsTargetAfterALongFrame)
{
    Glide glide(m_piece);
    glide.MoveTo({100, 0}, 100);
    EXPECT_FALSE(glide.Update());
    AdvanceTime(500);
    EXPECT_FALSE(glide.Update());
    EXPECT_NEAR(m_piece.GetPosition().x, 50, 0.01);
    AdvanceTime(5000);
    EXPECT_TRUE(glide.Update());
    EXPECT_EQ(m_piece.GetPosition(), (TVec2{100, 0}));
    EXPECT_FALSE(glide.IsMoving());
}

TEST(Chance, AShuffleFollowsItsSeedAndLosesNothing)
{
    const std::vector ordered{1, 2, 3, 4, 5, 6, 7, 8};
    const auto shuffled = [&](uint32_t seed) {
        TRandom random;
        random.Seed(seed);
        std::vector list = ordered;
        Shuffle(random, list);
        return list;
    };
    EXPECT_EQ(shuffled(1), shuffled(1));
    EXPECT_NE(shuffled(1), shuffled(2));
    EXPECT_TRUE(std::ranges::is_permutation(shuffled(1), ordered));
}

} // namespace
} // namespace ZKT::MiniGames
