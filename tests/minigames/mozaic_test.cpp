#include "core/foundation/random.h"
#include "framework/display/bitmap.h"
#include "minigames/mozaic/hexagon.h"
#include "minigames/mozaic/map.h"
#include "minigames/mozaic/piece.h"
#include "minigames/mozaic/piecebar.h"
#include "minigames/mozaic/statemgmozaic.h"
#include "tests/minigames/minigamefixture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ranges>
#include <sstream>

namespace ZKT::Test {
namespace {

using namespace Mozaic;

HexSides Sides(std::initializer_list<int32_t> values)
{
    return HexSides(std::vector<int32_t>(values));
}

const HexSides kWhite6 = Sides({0, 0, 0, 0, 0, 0});

TEST(HexagonRules, WhiteSidesMustMeetTheFitsOneColour)
{
    const struct {
        HexSides tile, board;
        bool fits;
        int32_t colour;
    } cases[] = {
        {Sides({2, 2, 2, 2, 2, 2}), Sides({3, 3, 3, 3, 3, 3}), true, kNoColour},
        {Sides({2, 2, 2, 2, 2, 2}), kWhite6, true, 2},
        {Sides({2, 2, 2, 3, 3, 3}), kWhite6, false, 2},
        {kWhite6, kWhite6, true, 0},
        {Sides({0, 0, 1, 1, 1, 1}), Sides({0, 1, 0, 0, 0, 0}), false, 0},
        {Sides({1, 1, 1, 0, 0, 0}), Sides({3, 3, 3, 1, 1, 1}), true, 1},
        {Sides({4, 4, 4, 0, 0, 0}), Sides({0, 3, 3, 1, 1, 1}), false, 4},
        {Sides({-1, 2, 2, 2, 2, 2}), kWhite6, false, kNoColour},
        {Sides({0, 2, 2, 2, 2, 2}), Sides({-1, 3, 3, 3, 3, 3}), false, kNoColour},
    };
    for (const auto& [tile, board, fits, colour] : cases) {
        int32_t settled = kNoColour;
        EXPECT_EQ(Fits(tile, board, settled), fits) << tile[0] << tile[3] << " on " << board[0] << board[3];
        EXPECT_EQ(settled, colour) << tile[0] << tile[3] << " on " << board[0] << board[3];
    }
}

TEST(HexagonRules, TurningMovesEachSideTowardTheFirstAndLayingTakesTheCovered)
{
    EXPECT_EQ(Sides({1, 2, 3, 4, 0, -1}).Rotated(), Sides({2, 3, 4, 0, -1, 1}));
    EXPECT_EQ(Sides({1, 2}), Sides({1, 2, -1, -1, -1, -1}));
    EXPECT_TRUE(HexSides().IsEmpty());
    EXPECT_EQ(Sides({1, 2, 3, -1, 0, 4}).ConsumedBy(Sides({0, -1, 2, 2, -1, 1})),
              Sides({-1, 2, -1, -1, 0, -1}));
}

TEST(HexagonRules, TheLastAttemptDecidesTheFit)
{
    const HexSides blue = Sides({2, 2, 2, 2, 2, 2});
    const std::vector<FitCell> board{
        {{0, 0}, kWhite6}, {{100, 0}, kWhite6}, {{200, 0}, blue}, {{300, 0}, kWhite6}};
    const std::vector<FitCell> pair{{{0, 0}, blue, true}, {{100.5f, 0.5f}, blue, false}};
    const std::vector<size_t> both{0, 1};
    const Fit later = FindFit(board, pair, both);
    EXPECT_EQ(later.snap, (TVec2{100, 0}));
    EXPECT_EQ(later.matches, (std::vector<Match>{{1, 0}, {2, 1}}));

    const std::vector<FitCell> apart{{{0, 0}, kWhite6}, {{100, 0}, kWhite6}, {{300, 0}, kWhite6}};
    const std::vector<size_t> failingLast{0, 2};
    EXPECT_TRUE(FindFit(apart, pair, failingLast).matches.empty());
    EXPECT_EQ(FindFit(apart, pair, failingLast).snap, std::nullopt);
    const std::vector<size_t> fittingLast{2, 0};
    EXPECT_EQ(FindFit(apart, pair, fittingLast).snap, (TVec2{0, 0}));

    const std::vector<FitCell> noAnchor{{{0, 0}, blue, false}, {{100, 0}, blue, false}};
    const Fit unanchored = FindFit(board, noAnchor, both);
    EXPECT_EQ(unanchored.matches.size(), 2u);
    EXPECT_EQ(unanchored.snap, std::nullopt);
}

class GlassMosaic : public MiniGameFixture {
protected:
    static StateMGMozaic& Mosaic() { return CurrentScene<StateMGMozaic>(); }
    static Map& Board() { return *Mosaic().GetBoard(); }
    static PieceBar& Rack() { return *Mosaic().GetBar(); }

    static bool IsCovered(const Hexagon* hexagon) { return hexagon->GetSides().IsEmpty(); }
    static bool IsWhole() { return std::ranges::all_of(Board().GetHexagons(), IsCovered); }

    /// Waits for a turn to end and the rack to settle.
    void Wait() { Step(14); }

    /// Clicks with the carried tile, which follows the pointer there first.
    void ClickWithTile(TPoint point)
    {
        MouseMove(point);
        Step();
        Click(point);
        Wait();
    }

    /// As a patient player: takes the first tile, and tries it in every turn on every open place, where it
    /// covers only open hexagons; lays it there, or throws it away.
    void PlaceATile()
    {
        Piece* const tile = Rack().GetPieces().front();
        const Core::ObjectRef<Piece> held(tile);
        ClickOn(*tile);
        for (int turn = 0; turn < 6; ++turn) {
            for (const Hexagon* const place : Board().GetHexagons()) {
                if (IsCovered(place)) {
                    continue;
                }
                MouseMove(ToPoint(place->GetStagePosition()));
                Step();
                const auto covered = Board().GetHighlighted();
                if (held && held->GetSnapPoint() && std::ranges::none_of(covered, IsCovered)) {
                    ClickWithTile(ToPoint(place->GetStagePosition()));
                    return;
                }
            }
            ClickWithTile(kOffTheBoard);
        }
        ClickWithTile(kOverTheTrash);
    }

    static constexpr TPoint kOffTheBoard{980, 400};
    static constexpr TPoint kOverTheTrash{890, 610};
    /// How far apart, out of 255, the channels of coloured glass lie at the least; the channels of a pane
    /// that shines white with no glass over it lie much nearer each other.
    static constexpr int kGlassSpread = 60;

    static std::vector<Core::Bitmap*> Wedges(const Hexagon& hexagon)
    {
        return hexagon.GetChildrenOfKind<Core::Bitmap>();
    }

    static bool ShowsWhite(const Hexagon& hexagon)
    {
        return std::ranges::all_of(Wedges(hexagon), [](const Core::Bitmap* wedge) {
            return wedge->GetDrawInfo().tint == TColor{1, 1, 1, 1};
        });
    }

    /// The spots, one in each wedge of the hexagons that shine white, where no coloured glass is seen.
    static std::vector<TPoint> LitSpotsWithoutGlass(const Image& screen)
    {
        std::vector<TPoint> bare;
        for (const Hexagon* const hexagon : Board().GetHighlighted()) {
            for (int wedge = 0; wedge < HexSides::kCount; ++wedge) {
                const float angle = static_cast<float>(wedge) * std::numbers::pi_v<float> / 3;
                const TPoint spot =
                    ToPoint(hexagon->GetStagePosition() + TVec2{std::cos(angle), std::sin(angle)} * 22.0f);
                const TColor32 seen = screen.pixels[spot.y * screen.width + spot.x];
                const int most = std::max({seen.GetRed(), seen.GetGreen(), seen.GetBlue()});
                const int least = std::min({seen.GetRed(), seen.GetGreen(), seen.GetBlue()});
                if (most - least <= kGlassSpread) {
                    bare.push_back(spot);
                }
            }
        }
        return bare;
    }

    static std::vector<TVec2> RackPlaces()
    {
        std::vector<TVec2> places;
        for (const Piece* const tile : Rack().GetPieces()) {
            places.push_back(tile->GetPosition());
        }
        return places;
    }
};

TEST_F(GlassMosaic, TheShippedWindowIsMadeWholeByClicksAndEndsWithDone)
{
    // The rack's draws follow the game's generator, whatever ran before.
    Game().GetRandom().Seed(1);
    OpenGame<StateMGMozaic>("mozaic");
    Photograph("mg_mozaic");
    ASSERT_NE(Mosaic().GetBoard(), nullptr);
    ASSERT_NE(Mosaic().GetBar(), nullptr);
    ASSERT_EQ(Rack().GetPieces().size(), 4u);
    for (int tile = 0; tile < 60 && !IsWhole(); ++tile) {
        PlaceATile();
        if (tile == 4) {
            Photograph("mg_mozaic_half");
        }
    }
    EXPECT_TRUE(IsWhole());
    EXPECT_TRUE(Mosaic().IsSolved());
    Photograph("mg_mozaic_whole");
    ClickOn("btn_done");
    EXPECT_EQ(EndingTitle(), "Puzzle Finished");
    FinishGame();
}

TEST_F(GlassMosaic, ACarriedTileLightsWhatItCoversTurnsWhereItDoesNotFitAndHidesItWhenLaid)
{
    OpenGame<StateMGMozaic>("mozaic");
    ClickOn(*Rack().GetPieces().front());
    const Piece& tile = *Rack().GetPieces().front();
    const std::vector<HexSides> before = [&] {
        std::vector<HexSides> sides;
        for (const Hexagon* const hexagon : tile.GetHexagons()) {
            sides.push_back(hexagon->GetSides());
        }
        return sides;
    }();
    ClickWithTile(kOffTheBoard);
    EXPECT_FALSE(tile.IsLaid());
    EXPECT_EQ(tile.GetHexagons().front()->GetSides(), before.front().Rotated());
    EXPECT_TRUE(Core::DisplayObjectContainer::GetDraggedContainer() == &tile);

    // Whatever the tile, a place of one colour takes it in some turn.
    Hexagon* place = nullptr;
    for (int turn = 0; turn < 6 && !place; ++turn) {
        for (Hexagon* const each : Board().GetHexagons()) {
            MouseMove(ToPoint(each->GetStagePosition()));
            Step();
            if (tile.GetSnapPoint()) {
                place = each;
                break;
            }
        }
        if (!place) {
            ClickWithTile(kOffTheBoard);
        }
    }
    ASSERT_NE(place, nullptr);
    const std::vector<Hexagon*> covered = Board().GetHighlighted();
    ASSERT_FALSE(covered.empty());
    for (const Hexagon* const hexagon : covered) {
        EXPECT_TRUE(ShowsWhite(*hexagon));
    }
    Photograph("mg_mozaic_carried");

    MouseMove(kOffTheBoard);
    Step();
    EXPECT_TRUE(Board().GetHighlighted().empty());
    const auto coloured =
        std::ranges::count_if(covered, [](const Hexagon* hexagon) { return !ShowsWhite(*hexagon); });
    const auto whiteOnTheBoard =
        std::ranges::count_if(covered, [](const Hexagon* hexagon) { return hexagon->GetSides() == kWhite6; });
    EXPECT_EQ(coloured + whiteOnTheBoard, std::ssize(covered));

    ClickWithTile(ToPoint(place->GetStagePosition()));
    EXPECT_TRUE(tile.IsLaid());
    for (const Hexagon* const hexagon : covered) {
        EXPECT_TRUE(hexagon->GetSides().IsEmpty());
        EXPECT_TRUE(std::ranges::none_of(Wedges(*hexagon), &Core::Bitmap::IsVisible));
    }
    ClickWithTile(ToPoint(place->GetStagePosition()));
    EXPECT_EQ(Core::DisplayObjectContainer::GetDraggedContainer(), nullptr);
}

TEST_F(GlassMosaic, OnlyTheNearestPlaceShinesWhiteUnderACarriedTileAndTakesIt)
{
    OpenGame<StateMGMozaic>("mozaic");
    // Glass of any colour fits on a coloured pane, and a white pane would look like one that shines.
    const std::vector<Hexagon*> hexagons = Board().GetHexagons();
    for (const Hexagon* const hexagon : hexagons) {
        EXPECT_EQ(hexagon->GetSides(), hexagons.front()->GetSides());
        EXPECT_FALSE(ShowsWhite(*hexagon));
    }
    ASSERT_NE(hexagons.front()->GetSides()[0], kWhite);

    // Two neighbours in the middle of the longest row: a new tile fits with its first glass on either.
    const Hexagon* const leftmost = *std::ranges::min_element(
        hexagons, {}, [](const Hexagon* hexagon) { return hexagon->GetStagePosition().x; });
    std::vector<const Hexagon*> row;
    for (const Hexagon* const hexagon : hexagons) {
        if (hexagon->GetStagePosition().y == leftmost->GetStagePosition().y) {
            row.push_back(hexagon);
        }
    }
    ASSERT_GE(row.size(), 5u);
    const Hexagon& nearer = *row[2];
    const TVec2 between = nearer.GetStagePosition() + TVec2{55, 0};
    ASSERT_LT(Distance(row[3]->GetStagePosition(), between), 60.0f) << "the later one is close too";

    Piece& tile = *Rack().GetPieces().front();
    ClickOn(tile);
    MouseMove(ToPoint(between));
    Step();
    ASSERT_EQ(tile.GetSnapPoint(), nearer.GetStagePosition());
    const std::vector<Hexagon*> covered = Board().GetHighlighted();
    EXPECT_NE(std::ranges::find(covered, &nearer), covered.end());
    for (const Hexagon* const hexagon : hexagons) {
        EXPECT_EQ(ShowsWhite(*hexagon), std::ranges::find(covered, hexagon) != covered.end());
    }
    Click(ToPoint(between));
    EXPECT_TRUE(tile.IsLaid());
    EXPECT_EQ(tile.GetStagePosition(), nearer.GetStagePosition());
    EXPECT_TRUE(nearer.GetSides().IsEmpty());
}

TEST_F(GlassMosaic, TheGlassInHandCoversThePanesThatShineUnderIt)
{
    Game().GetRandom().Seed(1);
    OpenGame<StateMGMozaic>("mozaic");
    // A tile of several coloured hexagons, whose glass cannot be taken for a pane that shines white.
    const auto isColouredAndLong = [](const Piece* tile) {
        const std::vector<Hexagon*> hexagons = tile->GetHexagons();
        return hexagons.size() > 1 && std::ranges::none_of(hexagons, [](const Hexagon* hexagon) {
                   const HexSides sides = hexagon->GetSides();
                   return std::ranges::any_of(std::views::iota(0, HexSides::kCount),
                                              [&](int side) { return sides[side] == kWhite; });
               });
    };
    for (int thrown = 0; thrown < 20 && !isColouredAndLong(Rack().GetPieces().front()); ++thrown) {
        ClickOn(*Rack().GetPieces().front());
        ClickWithTile(kOverTheTrash);
        Step(30);
    }
    Piece& tile = *Rack().GetPieces().front();
    ASSERT_TRUE(isColouredAndLong(&tile));
    ClickOn(tile);

    // Held near a place, above it, below it or beside it; or where only a later hexagon of the tile fits on
    // the nearest place, and the tile lies a whole hexagon from the pointer; as it comes, and turned.
    const TVec2 offsets[] = {{0, 40}, {0, -40}, {45, 20}};
    int fits = 0;
    int shifted = 0;
    std::vector<std::string> bare;
    for (int turn = 0; turn < 2; ++turn) {
        for (const Hexagon* const place : Board().GetHexagons()) {
            for (const TVec2 offset : offsets) {
                const TPoint pointer = ToPoint(place->GetStagePosition() + offset);
                MouseMove(pointer);
                Step();
                if (!tile.GetSnapPoint()) {
                    continue;
                }
                ++fits;
                shifted +=
                    Distance(*tile.GetSnapPoint(), ToVec2(pointer)) > Board().GetHalfColumnOffset() + 10;
                Draw();
                for (const TPoint spot : LitSpotsWithoutGlass(Screenshot())) {
                    std::ostringstream seen;
                    seen << "held at " << pointer.x << "," << pointer.y << ", a lit pane at " << spot.x << ","
                         << spot.y;
                    bare.push_back(seen.str());
                }
            }
        }
        ClickWithTile(kOffTheBoard);
    }
    EXPECT_TRUE(bare.empty()) << bare.size() << " spots show no glass, such as\n"
                              << bare.front() << "\n"
                              << bare.back();
    EXPECT_GT(fits, 40);
    EXPECT_GT(shifted, 0);
}

TEST_F(GlassMosaic, TheRackClosesUpAndTheTrashTakesTheWholeClick)
{
    OpenGame<StateMGMozaic>("mozaic");
    const std::vector<TVec2> slots = RackPlaces();
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_GT(slots[0].x, slots[3].x);

    const Core::ObjectRef<Piece> second(Rack().GetPieces()[1]);
    ClickOn(*Rack().GetPieces().front());
    MouseMove(kOverTheTrash);
    Step();
    MouseDown(kOverTheTrash);
    EXPECT_EQ(Rack().GetPieces().front(), second.Get());
    EXPECT_EQ(second->GetPosition(), slots[0]);
    EXPECT_EQ(Core::DisplayObjectContainer::GetDraggedContainer(), nullptr);
    EXPECT_TRUE(Board().GetHighlighted().empty());
    MouseUp(kOverTheTrash);
    EXPECT_NE(RackPlaces()[1], slots[1]);
    Wait();
    Step(20);
    EXPECT_EQ(RackPlaces(), slots);

    const Core::ObjectRef<Piece> third(Rack().GetPieces()[2]);
    const Core::ObjectRef<Piece> fourth(Rack().GetPieces()[3]);
    ClickOn(*third);
    ClickWithTile(kOverTheTrash);
    EXPECT_FALSE(third);
    EXPECT_EQ(Rack().GetPieces()[2], fourth.Get());
    Step(30);
    EXPECT_EQ(RackPlaces(), slots);
}

// A click that comes before the tile in hand has caught up with the pointer, on another tile of the rack, is
// still the tile in hand's: the other stays in the rack, and the one in hand is not left lying.
TEST_F(GlassMosaic, AClickOnTheRackWithATileInHandTakesUpNoOther)
{
    OpenGame<StateMGMozaic>("mozaic");
    const std::vector<TVec2> slots = RackPlaces();
    Piece& tile = *Rack().GetPieces()[0];
    Piece& other = *Rack().GetPieces()[1];
    ClickOn(tile);
    ClickWithTile(kOffTheBoard);
    Click(PointOn(other));
    Wait();
    EXPECT_EQ(Core::DisplayObjectContainer::GetDraggedContainer(), &tile);
    EXPECT_EQ(other.GetPosition(), slots[1]);
    EXPECT_EQ(other.GetScale(), tile.GetScale() * 0.4f);
    ClickWithTile(kOverTheTrash);
    EXPECT_EQ(Core::DisplayObjectContainer::GetDraggedContainer(), nullptr);
    Step(30);
    EXPECT_EQ(RackPlaces(), slots);
}

TEST_F(GlassMosaic, ATileInHandGoesBackToTheRackWhenDoneIsPressed)
{
    OpenGame<StateMGMozaic>("mozaic");
    const Map& board = Board();
    const std::vector<TVec2> slots = RackPlaces();
    Piece& tile = *Rack().GetPieces()[1];
    ClickOn(tile);
    ClickWithTile(kOffTheBoard);
    const HexSides turned = tile.GetHexagons().front()->GetSides();
    MouseMove(ToPoint(Board().GetHexagons().front()->GetStagePosition()));
    Step();
    ASSERT_FALSE(Board().GetHighlighted().empty());

    ClickOn("btn_done"); // under the tile
    WaitForState("minigame_complete");
    Photograph("mg_mozaic_done_with_a_tile");
    EXPECT_EQ(Core::DisplayObjectContainer::GetDraggedContainer(), nullptr);
    EXPECT_EQ(tile.GetPosition(), slots[1]);
    EXPECT_EQ(tile.GetScale(), TVec2(Piece::kScaleInBar, Piece::kScaleInBar));
    EXPECT_EQ(tile.GetHexagons().front()->GetSides(), turned);
    EXPECT_TRUE(board.GetHighlighted().empty());
    EXPECT_TRUE(
        std::ranges::none_of(board.GetHexagons(), [](const Hexagon* each) { return ShowsWhite(*each); }));
    FinishGame();
}

TEST_F(GlassMosaic, NoTwoTilesInTheRackMeet)
{
    Game().GetRandom().Seed(1);
    OpenGame<StateMGMozaic>("mozaic");
    bool sawAStraightThree = false;
    for (int thrown = 0; thrown < 16; ++thrown) {
        const std::vector<Piece*> tiles = Rack().GetPieces();
        for (size_t first = 0; first < tiles.size(); ++first) {
            const std::vector<Hexagon*> hexagons = tiles[first]->GetHexagons();
            sawAStraightThree |=
                hexagons.size() == 3 &&
                std::ranges::all_of(hexagons, [](const Hexagon* each) { return each->GetPosition().y == 0; });
            for (size_t second = first + 1; second < tiles.size(); ++second) {
                EXPECT_FALSE(tiles[first]->HitTestObject(*tiles[second])) << first << " and " << second;
            }
        }
        ClickOn(*tiles.front());
        ClickWithTile(kOverTheTrash);
        Step(30);
    }
    EXPECT_TRUE(sawAStraightThree) << "the widest tile came";
}

TEST_F(GlassMosaic, SurvivesLeavingOrRestartingWithATileInHandAndCanBeSkipped)
{
    OpenGame<StateMGMozaic>("mozaic");
    ClickOn(*Rack().GetPieces().front());
    MouseMove(ToPoint(Board().GetHexagons().front()->GetStagePosition()));
    Step();
    ASSERT_NE(Core::DisplayObjectContainer::GetDraggedContainer(), nullptr);
    RunLua("MiniGame.Leave()");
    WaitForState("puzzleroom");
    EXPECT_EQ(Core::DisplayObjectContainer::GetDraggedContainer(), nullptr);

    OpenGame<StateMGMozaic>("mozaic");
    ClickOn(*Rack().GetPieces().front());
    ClickOn("btn_restart");
    WaitForState("mg_mozaic");
    EXPECT_EQ(Core::DisplayObjectContainer::GetDraggedContainer(), nullptr);
    EXPECT_EQ(Rack().GetPieces().size(), 4u);
    ClickSkip();
    FinishGame();
}

TEST_F(GlassMosaic, NeitherAnEmptyRackNorPieceFilesThatBuildNothingStall)
{
    for (int file = 0; file < 7; ++file) {
        WriteAsset("level/minigames/mozaic/luapieces/complexpiece" + std::to_string(file) + ".lua",
                   "MakeDisplayHierarchy{ ZktContainer{} }");
    }
    OpenCustomGame<StateMGMozaic>(R"({ id = "mozaic", type = "StateMGMozaic", done = true,
        MozaicMap{ rows = 1, columns = 3, xOffsetPosition = 112, setUp = { "a", "x", "b" }, _a = { 2, 2 } },
        MozaicPieceBar{ piecesNumber = 5, piecesXOffset = 130 } })");
    EXPECT_TRUE(Rack().GetPieces().empty());
    EXPECT_TRUE(LogContains("builds no piece"));
    ClearLog();
    const std::vector<Hexagon*> hexagons = Board().GetHexagons();
    ASSERT_EQ(hexagons.size(), 2u);
    EXPECT_EQ(hexagons[0]->GetSides(), Sides({2, 2, 0, 0, 0, 0}));
    EXPECT_TRUE(hexagons[1]->GetSides().IsEmpty());
    EXPECT_TRUE(std::ranges::none_of(Wedges(*hexagons[1]), &Core::Bitmap::IsVisible));
    ClickOn("btn_done");
    FinishGame();
}

} // namespace
} // namespace ZKT::Test
