#include "core/foundation/random.h"
#include "core/platform/input.h"
#include "core/render/textures/texture.h"
#include "framework/display/bitmap.h"
#include "minigames/jigsaw/jigsawrules.h"
#include "minigames/jigsaw/puzzle.h"
#include "minigames/jigsaw/puzzlepiece.h"
#include "minigames/jigsaw/statemgpuzzle.h"
#include "tests/minigames/minigamefixture.h"
#include "tests/support/testimages.h"

#include <algorithm>
#include <cmath>

namespace ZKT::Test {
namespace {

using PuzzleMG::StateMGPuzzle;
using Puzzles::Orientation;
using Puzzles::Puzzle;
using Puzzles::PuzzlePiece;
using Puzzles::PuzzlePieceSorterGrid;

constexpr float kQuarter = Puzzles::kFullTurn / 4;

class Jigsaw : public MiniGameFixture {
protected:
    static Puzzle& Board() { return Find<Puzzle>("puzzle"); }
    static TPoint ScreenPointOf(const PuzzlePiece& piece) { return ToPoint(piece.GetGlobalPosition()); }
    static TPoint ScreenTargetOf(const PuzzlePiece& piece)
    {
        return ToPoint(Board().LocalToGlobal(piece.GetTarget()));
    }

    /// Puts the piece down beside where it lies, which selects it, and turns it with the keys until it is
    /// upright.
    void TurnUpright(PuzzlePiece& piece)
    {
        Drag(ScreenPointOf(piece), ScreenPointOf(piece) + TPoint{2, 1});
        ASSERT_EQ(Board().GetSelected(), &piece);
        for (int turn = 0; turn < 4 && !piece.GetOrientation().IsUpright(); ++turn) {
            PressKey(turn % 2 == 0 ? Key::kSpace : Key::kRight);
        }
        ASSERT_TRUE(StepUntil([&] { return !piece.IsTurning(); }));
        EXPECT_NEAR(piece.GetRotation(), 0, 1e-3);
    }

    void DragHome(PuzzlePiece& piece, TPoint offset = {})
    {
        Drag(ScreenPointOf(piece), ScreenTargetOf(piece) + offset);
    }
};

TEST(JigsawRules, APieceTurnsRoundItsOrientationsAndSnapsOnlyUprightAndClose)
{
    Orientation orientation(4, 3);
    EXPECT_NEAR(orientation.GetAngle(), 3 * kQuarter, 1e-6);
    orientation.Turn();
    EXPECT_TRUE(orientation.IsUpright());
    EXPECT_EQ(Orientation(0, 5).GetCount(), 1);
    EXPECT_EQ(Orientation(4, 6).GetIndex(), 2);

    const TVec2 target{100, 100};
    const struct {
        int index;
        TVec2 position;
        bool placed;
    } cases[] = {
        {0, {109.9f, 90.1f}, true}, {0, {110, 100}, false}, {0, {100, 90}, false}, {1, {100, 100}, false}};
    for (const auto& [index, position, placed] : cases) {
        EXPECT_EQ(Puzzles::IsAtPlace(Orientation(4, index), position, target), placed) << position.x;
    }
}

TEST(JigsawRules, TheTurnFromTheLastOrientationRunsForwardToAFullCircle)
{
    float angle = -kQuarter; // how a matrix reads three quarters of a turn
    int frames = 0;
    while (const auto step = Puzzles::TurnStep(angle, 0)) {
        EXPECT_GT(*step, 0);
        angle += *step;
        ASSERT_LT(++frames, 200);
    }
    EXPECT_NEAR(angle, 0, 0.02);
    EXPECT_FALSE(Puzzles::TurnStep(kQuarter, kQuarter));
}

TEST(JigsawRules, TheSorterFillsRowsAcrossTheAreaAndStartsAgainAtItsTop)
{
    TRandom random;
    random.Seed(7);
    const std::vector<TPoint> sizes(10, {100, 100});
    const std::vector<TVec2> centres =
        PuzzlePieceSorterGrid({0, 0, 320, 250}, {1024, 768}).Sort(sizes, random);
    // Three to a row, spread over the width. The third row begins within the area, and the fourth, which
    // would not, lies over the first.
    const struct {
        TVec2 centre;
        long count;
    } expected[] = {{{50, 50}, 2}, {{160, 50}, 1}, {{270, 50}, 1}, {{160, 150}, 1}, {{270, 250}, 1}};
    for (const auto& [centre, count] : expected) {
        EXPECT_EQ(std::ranges::count(centres, centre), count) << centre.x << ", " << centre.y;
    }

    const TPoint wide[] = {{400, 60}, {50, 50}};
    const std::vector<TVec2> apart = PuzzlePieceSorterGrid({0, 0, 300, 500}, {}).Sort(wide, random);
    EXPECT_NE(apart[0].y, apart[1].y);

    TRandom untouched;
    untouched.Seed(3);
    TRandom reference = untouched;
    const TPoint one[] = {{40, 30}};
    EXPECT_EQ(PuzzlePieceSorterGrid({}, {1024, 768}).Sort(one, untouched)[0], (TVec2{20, 15}));
    EXPECT_EQ(untouched.Next(), reference.Next());
}

TEST_F(Jigsaw, TheShippedPuzzleIsPutTogetherByDragsAndKeysAndEndedWithDone)
{
    auto& game = OpenGame<StateMGPuzzle>("jigsaw");
    ASSERT_EQ(game.GetBoard(), &Board());
    std::vector<PuzzlePiece*> pieces = Board().GetLoosePieces();
    ASSERT_EQ(pieces.size(), 12u);
    Photograph("mg_jigsaw");

    for (PuzzlePiece* const piece : pieces) {
        TurnUpright(*piece);
        DragHome(*piece);
        EXPECT_FALSE(piece->IsEnabled()) << piece->GetName();
        EXPECT_EQ(piece->GetPosition(), piece->GetTarget());
        if (piece == pieces[5]) {
            Photograph("mg_jigsaw_half");
        }
    }
    EXPECT_TRUE(Board().GetLoosePieces().empty());
    EXPECT_EQ(Board().GetPlacedPieces(), pieces);
    Photograph("mg_jigsaw_solved");
    ClickOn("btn_done");
    EXPECT_EQ(EndingTitle(), "Puzzle Finished");
    FinishGame();
}

TEST_F(Jigsaw, APieceThatFacesAwayOrLiesTooFarStaysLooseAndSelected)
{
    OpenGame<StateMGPuzzle>("jigsaw");
    std::vector<PuzzlePiece*> pieces = Board().GetLoosePieces();
    const auto turned =
        std::ranges::find_if(pieces, [](auto* piece) { return !piece->GetOrientation().IsUpright(); });
    ASSERT_NE(turned, pieces.end());
    PuzzlePiece& away = **turned;
    DragHome(away);
    EXPECT_TRUE(away.IsEnabled());
    EXPECT_EQ(Board().GetSelected(), &away);
    EXPECT_TRUE(away.IsGlowShown());
    Photograph("mg_jigsaw_glow");
    // The glow is white light round the piece, and its shadow black.
    const auto colourAtCentre = [](const Core::Bitmap* picture) {
        const auto image = picture ? picture->GetImage() : nullptr;
        TColor32 pixel =
            image ? TF50::Test::PixelOf(*image, image->GetWidth() / 2, image->GetHeight() / 2) : TColor32();
        pixel.SetAlpha(255);
        return pixel;
    };
    const auto* const holder = away.GetChildAt<Core::DisplayObjectContainer>(1);
    ASSERT_TRUE(holder);
    EXPECT_EQ(colourAtCentre(away.GetChildAt<Core::Bitmap>(0)), TColor32(255, 255, 255));
    EXPECT_EQ(colourAtCentre(holder->GetChildAt<Core::Bitmap>(0)), TColor32(0, 0, 0));

    PuzzlePiece& other = *(away.GetName() == pieces[0]->GetName() ? pieces[1] : pieces[0]);
    TurnUpright(other);
    EXPECT_FALSE(away.IsGlowShown());
    DragHome(other, {10, 0});
    EXPECT_TRUE(other.IsEnabled());
    DragHome(other, {9, -9});
    EXPECT_FALSE(other.IsEnabled());

    // A placed piece stays, and lies under the loose ones.
    MouseMove(ScreenPointOf(other));
    MouseDown(ScreenPointOf(other));
    EXPECT_EQ(Board().GetDragged(), nullptr);
    MouseUp(ScreenPointOf(other));
    EXPECT_EQ(Board().GetChildAt(0), &other);

    MouseMove(ScreenPointOf(away));
    MouseDown(ScreenPointOf(away));
    EXPECT_FLOAT_EQ(away.GetAlpha(), 0.85f);
    MouseUp(ScreenPointOf(away));
    EXPECT_FLOAT_EQ(away.GetAlpha(), 1);

    PressKey('A');
    EXPECT_FALSE(away.IsTurning());
    EXPECT_TRUE(Board().DispatchMouseOther(ScreenPointOf(away)));
    EXPECT_TRUE(away.IsTurning());

    Drag(ScreenPointOf(away), {1020, 765});
    EXPECT_LE(away.GetPosition().x, 880);
    EXPECT_LE(away.GetPosition().y, 590);
}

TEST_F(Jigsaw, APieceTurnedUprightOnItsPlaceStaysLooseAndItsShadowShowsIt)
{
    // How much darker, on the average, the shadow makes what it falls on, of the 255 steps of brightness,
    // measured against the board as it is without the piece's shadow and glow.
    constexpr float kPlainToSee = 40;
    // The share of that which the shadow keeps beside the glow of a selected piece.
    constexpr float kNearlyAsPlainGlowing = 0.85f;
    constexpr int kShadowAlpha = 96;
    const auto brightness = [](TColor32 pixel) {
        return 0.3f * pixel.GetRed() + 0.59f * pixel.GetGreen() + 0.11f * pixel.GetBlue();
    };
    OpenGame<StateMGPuzzle>("jigsaw");
    int measured = 0;
    for (PuzzlePiece* const piece : Board().GetLoosePieces()) {
        if (piece->GetOrientation().IsUpright()) {
            continue;
        }
        // Laid on its place the wrong way round and turned there, as a player who turns it last would.
        DragHome(*piece);
        ASSERT_EQ(Board().GetSelected(), piece);
        while (!piece->GetOrientation().IsUpright()) {
            PressKey(Key::kSpace);
        }
        ASSERT_TRUE(StepUntil([&] { return !piece->IsTurning(); }));
        ASSERT_TRUE(piece->IsEnabled()) << "only a drop places a piece";

        Core::DisplayObject& glow = *piece->GetChildAt(0);
        const auto& holder = *piece->GetChildAt<Core::DisplayObjectContainer>(1);
        Core::DisplayObject& shadow = *holder.GetChildAt(0);
        const Core::DisplayObject& image = *holder.GetChildAt(1);
        const auto shadowDarkens = [&] {
            const bool glowing = glow.IsVisible();
            Draw();
            const Image shown = Screenshot();
            shadow.SetVisible(false);
            glow.SetVisible(false);
            Draw();
            const Image bare = Screenshot();
            shadow.SetVisible(true);
            glow.SetVisible(glowing);
            const TRect bounds = shadow.GetGlobalBounds();
            float darker = 0;
            int pixels = 0;
            for (int y = bounds.top; y < bounds.bottom; ++y) {
                for (int x = bounds.left; x < bounds.right; ++x) {
                    // Where the glow shines the shadow only dims it; what counts is where the glow leaves it
                    // alone, and there must be enough of that to be seen.
                    if (!shadow.HitTestGlobalPoint({x, y}, kShadowAlpha) ||
                        image.HitTestGlobalPoint({x, y}, 1) ||
                        (glowing && glow.HitTestGlobalPoint({x, y}, 1))) {
                        continue;
                    }
                    const size_t at = static_cast<size_t>(y * shown.width + x);
                    darker += brightness(bare.pixels[at]) - brightness(shown.pixels[at]);
                    ++pixels;
                }
            }
            EXPECT_GT(pixels, 200) << piece->GetName();
            return pixels == 0 ? 0.0f : darker / static_cast<float>(pixels);
        };
        // Still selected, its glow around it, and then let go of.
        ASSERT_TRUE(piece->IsGlowShown());
        const float glowing = shadowDarkens();
        if (measured == 0) {
            Photograph("mg_jigsaw_turned_in_place_glowing");
        }
        ClickOn("title");
        ASSERT_FALSE(piece->IsGlowShown());
        const float plain = shadowDarkens();
        EXPECT_GE(plain, kPlainToSee) << piece->GetName();
        EXPECT_GE(glowing, kNearlyAsPlainGlowing * plain) << piece->GetName();
        ++measured;
        if (measured == 1) {
            Photograph("mg_jigsaw_turned_in_place");
        }
    }
    EXPECT_GT(measured, 3);
    Photograph("mg_jigsaw_turned_in_place_all");
}

TEST_F(Jigsaw, AGameLeftInMidDragCanBeSkipped)
{
    OpenGame<StateMGPuzzle>("jigsaw");
    const TPoint grip = ScreenPointOf(*Board().GetLoosePieces().front());
    MouseMove(grip);
    MouseDown(grip);
    MouseMove(grip + TPoint{120, 40});
    Step();
    ASSERT_NE(Core::DisplayObjectContainer::GetDraggedContainer(), nullptr);
    RunLua("MiniGame.Leave()");
    WaitForState("puzzleroom");
    EXPECT_EQ(Core::DisplayObjectContainer::GetDraggedContainer(), nullptr);

    OpenGame<StateMGPuzzle>("jigsaw");
    ClickSkip();
    FinishGame();
}

TEST_F(Jigsaw, ABooleanDragAlphaLeavesADraggedPieceOpaque)
{
    OpenCustomGame(R"({
        id = "jigsaw", type = "StateMGPuzzle", sortArea = { w = 400, h = 900 },
        MGPuzzle{ name = "puzzle", dragAlpha = false, imagePath = "level/minigames/jigsaw/pieces/",
                  puzzlePath = "level/minigames/jigsaw/pieces.xml" } })");
    // One of the first row, which nothing covers.
    const auto loose = Board().GetLoosePieces();
    PuzzlePiece& piece =
        **std::ranges::min_element(loose, {}, [](auto* each) { return each->GetPosition().y; });
    MouseMove(ScreenPointOf(piece));
    MouseDown(ScreenPointOf(piece));
    EXPECT_EQ(Board().GetDragged(), &piece);
    EXPECT_FLOAT_EQ(piece.GetAlpha(), 1);
    MouseUp(ScreenPointOf(piece));
    EXPECT_FALSE(piece.IsGlowShown());
    EXPECT_EQ(Board().GetSelected(), &piece);
}

} // namespace
} // namespace ZKT::Test
