#include "core/render/textures/texture.h"
#include "framework/display/bitmap.h"
#include "framework/display/text.h"
#include "minigames/mathtriangle/countmarker.h"
#include "minigames/mathtriangle/draggablenumber.h"
#include "minigames/mathtriangle/mgmathtriangle.h"
#include "minigames/mathtriangle/trianglerules.h"
#include "tests/minigames/minigamefixture.h"
#include "tests/minigames/solvers.h"

#include <algorithm>

namespace ZKT::Test {
namespace {

using MathTriangleMG::AllSidesMatch;
using MathTriangleMG::ChooseDropSpot;
using MathTriangleMG::CountMarker;
using MathTriangleMG::DraggableNumber;
using MathTriangleMG::DropSpot;
using MathTriangleMG::MGMathTriangle;
using MathTriangleMG::SideSums;
using MathTriangleMG::SumSides;

const std::vector<int> kShippedStart{6, 1, 5, 2, 4, 3};

class NumberTriangle : public MiniGameFixture {
protected:
    static TPoint PlaceOf(const TString& object) { return ToPoint(Find(object).GetGlobalPosition()); }
    static TString PlaceName(size_t index) { return TString::Format("place%d", static_cast<int>(index + 1)); }
    static TString NumberName(int number) { return TString::Format("number%d", number); }

    void DragNumber(int number, TPoint to) { Drag(PlaceOf(NumberName(number)), to); }

    static SideSums ShownSums()
    {
        return {Find<CountMarker>("count0").GetCount(), Find<CountMarker>("count1").GetCount(),
                Find<CountMarker>("count2").GetCount()};
    }

    static TString PictureOf(int number)
    {
        const auto* const picture = Find<DraggableNumber>(NumberName(number)).GetChildAt<Core::Bitmap>(0);
        return picture && picture->GetImage() ? picture->GetImage()->GetName() : TString();
    }
};

TEST(TriangleRules, SidesRunRoundFromTheFirstCorner)
{
    const struct {
        std::vector<int> numbers;
        SideSums sums;
    } cases[] = {
        {{1, 6, 2, 4, 3, 5}, {9, 9, 9}},
        {{6, 1, 5, 2, 4, 3}, {12, 11, 13}},
        {{1, 2, 3, 4}, {6, 8, 1}},
        {{}, {0, 0, 0}},
    };
    for (const auto& [numbers, sums] : cases) {
        EXPECT_EQ(SumSides(numbers), sums) << numbers.size();
    }
    EXPECT_TRUE(AllSidesMatch({9, 9, 9}, 9));
    EXPECT_FALSE(AllSidesMatch({9, 10, 9}, 9));
}

TEST(TriangleRules, ADropTakesTheFirstPlaceItMeetsThatHoldsAnotherNumber)
{
    const DropSpot spots[] = {{{0, 0, 10, 10}, 3}, {{20, 0, 30, 10}, 0}, {{40, 0, 50, 10}, 5}};
    const struct {
        TRect dropped;
        int number;
        std::optional<size_t> spot;
    } cases[] = {
        {{5, 2, 25, 8}, 4, 0},             // meets two: the first counts
        {{5, 2, 25, 8}, 3, 1},             // the first holds the same number
        {{10, 0, 12, 4}, 4, 0},            // edges that touch meet
        {{11, 0, 19, 4}, 4, std::nullopt}, // between the places
        {{45, 5, 60, 9}, 5, std::nullopt}, // onto its own place
    };
    for (const auto& [dropped, number, spot] : cases) {
        EXPECT_EQ(ChooseDropSpot(dropped, number, spots), spot) << dropped.left << " " << number;
    }
}

TEST_F(NumberTriangle, TheShippedLevelIsSolvedByDragsAndShowsTheSumsOnTheWay)
{
    auto& game = OpenGame<MGMathTriangle>("mathtriangle");
    ASSERT_EQ(game.GetArrangement(), kShippedStart);
    EXPECT_EQ(ShownSums(), SumSides(kShippedStart));
    EXPECT_EQ(Find<Core::Text>("desired_result").GetLabel(), TString::Format("%i", game.GetTarget()));
    Photograph("mg_mathtriangle");

    const std::vector<int> wanted = Solvers::ArrangeTriangle(kShippedStart, game.GetTarget());
    ASSERT_FALSE(wanted.empty()) << game.GetTarget();
    for (size_t place = 0; place < wanted.size(); ++place) {
        if (game.GetArrangement()[place] != wanted[place]) {
            EXPECT_FALSE(game.IsCompleted());
            DragNumber(wanted[place], PlaceOf(PlaceName(place)));
            EXPECT_EQ(game.GetArrangement()[place], wanted[place]);
            EXPECT_EQ(ShownSums(), SumSides(game.GetArrangement()));
        }
    }
    EXPECT_TRUE(Find<CountMarker>("count0").IsCorrect());
    Photograph("mg_mathtriangle_solved");
    // The solved triangle stays in sight a moment before the complete screen covers it.
    StepTime(1000);
    EXPECT_TRUE(IsInState("mg_mathtriangle"));
    FinishGame();
}

TEST_F(NumberTriangle, ADropBesideThePlacesOrOnItsOwnGoesHomeAndTheHoverWaitsForTheDrag)
{
    auto& game = OpenGame<MGMathTriangle>("mathtriangle");
    DragNumber(6, {150, 150});
    DragNumber(6, PlaceOf("place1") + TPoint{10, 5});
    EXPECT_EQ(game.GetArrangement(), kShippedStart);

    DragNumber(6, PlaceOf("place2"));
    EXPECT_EQ(game.GetArrangement(), (std::vector<int>{1, 6, 5, 2, 4, 3}));
    // Home is where the script put the number, so it changes places with what stands there now.
    DragNumber(6, {150, 650});
    EXPECT_EQ(game.GetArrangement(), kShippedStart);
    EXPECT_EQ(ShownSums(), SumSides(kShippedStart));

    MouseMove(PlaceOf("number1"));
    Step();
    EXPECT_TRUE(PictureOf(1).Contains("number_1_over"));
    MouseMove(PlaceOf("number5"));
    MouseDown(PlaceOf("number5"));
    MouseMove(PlaceOf("number1"));
    Step();
    EXPECT_TRUE(PictureOf(5).Contains("number_5_drag"));
    EXPECT_TRUE(PictureOf(1).Contains("number_1_normal"));
    EXPECT_EQ(game.GetDragged(), &Find<DraggableNumber>("number5"));
    Photograph("mg_mathtriangle_drag");
    MouseUp(PlaceOf("number1"));
    Step();
    EXPECT_EQ(game.GetArrangement(), (std::vector<int>{6, 5, 1, 2, 4, 3}));
    EXPECT_EQ(game.GetDragged(), nullptr);
}

// The focus may go while a counter is in hand; the button is let go over the pause menu, or in another
// window. The counter is put down as the focus goes, and does not follow the pointer once the game resumes.
TEST_F(NumberTriangle, ACounterInHandWhenTheFocusGoesIsPutDown)
{
    auto& game = OpenGame<MGMathTriangle>("mathtriangle");
    const TPoint home = PlaceOf("number6");
    MouseDown(home);
    MouseMove(home + TPoint{40, 60});
    Step();
    ASSERT_EQ(game.GetDragged(), &Find<DraggableNumber>("number6"));
    Send({.type = EventType::Activate, .parameter = 0});
    EXPECT_EQ(game.GetDragged(), nullptr) << "put down as the focus goes";
    ASSERT_TRUE(StepUntil([] { return IsInState("pausemenu"); }, 2000));
    Settle();
    MouseUp(home + TPoint{40, 60});
    Send({.type = EventType::Activate, .parameter = 1});
    Settle();
    ClickOn("btn_resume");
    ASSERT_TRUE(StepUntil([] { return IsInState("mg_mathtriangle"); }, 2000));
    Settle();
    MouseMove({150, 650});
    Step();
    EXPECT_EQ(game.GetDragged(), nullptr);
    EXPECT_EQ(PlaceOf("number6"), home) << "back in its place";
    EXPECT_EQ(game.GetArrangement(), kShippedStart);
}

// A counter in hand as the time stops is put down as it is when the focus goes; the button may come up while
// the time stands, or after.
TEST_F(NumberTriangle, ACounterInHandWhenTheTimeIsPausedIsPutDown)
{
    auto& game = OpenGame<MGMathTriangle>("mathtriangle");
    const TPoint home = PlaceOf("number6");
    for (const bool upInThePause : {true, false}) {
        MouseDown(home);
        MouseMove(home + TPoint{40, 60});
        Step();
        ASSERT_EQ(game.GetDragged(), &Find<DraggableNumber>("number6"));
        PressPause();
        EXPECT_EQ(game.GetDragged(), nullptr) << "put down as the time stops";
        MouseMove(PlaceOf("place4"));
        if (upInThePause) {
            MouseUp(PlaceOf("place4"));
        }
        StepTime(2000);
        PressPause();
        if (!upInThePause) {
            MouseUp(PlaceOf("place4"));
        }
        Settle();
        StepTime(1000);
        EXPECT_EQ(game.GetDragged(), nullptr) << upInThePause;
        EXPECT_EQ(PlaceOf("number6"), home) << upInThePause;
        EXPECT_EQ(game.GetArrangement(), kShippedStart) << upInThePause;
    }
}

TEST_F(NumberTriangle, ResetPutsTheCountersBackAndAGameLeftInMidDragCanBeSkipped)
{
    auto& game = OpenGame<MGMathTriangle>("mathtriangle");
    DragNumber(6, PlaceOf("place4"));
    RunLua("MathTriangleReset()");
    EXPECT_EQ(game.GetArrangement(), kShippedStart);
    EXPECT_EQ(ShownSums(), SumSides(kShippedStart));

    MouseMove(PlaceOf("number4"));
    MouseDown(PlaceOf("number4"));
    MouseMove({300, 300});
    Step();
    RunLua("MiniGame.Leave()");
    WaitForState("puzzleroom");
    RunLua("MathTriangleReset()");

    auto& again = OpenGame<MGMathTriangle>("mathtriangle");
    EXPECT_EQ(again.GetDragged(), nullptr);
    EXPECT_EQ(again.GetArrangement(), kShippedStart);
    ClickSkip();
    FinishGame();
}

/// A level of six places on a row, with `results`, and with or without its markers.
TString CustomTriangle(const std::string& results, bool markers)
{
    return {R"({
        id = "mathtriangle", type = "StateMGMathTriangle", )" +
            results + R"(
        UI.Text{ name = "desired_result" },
        (function()
            local objects = {}
            for index, number in ipairs({ 1, 6, 2, 4, 3, 5 }) do
                objects[index] = NumberPlaceholder{ startNumber = number }
                objects[index + 6] = DraggableNumber{ number = number, transformMatrix = { x = 100 * index } }
            end
            for side = 0, )" +
            (markers ? "2" : "-1") + R"( do
                objects[13 + side] = CountMarker{ name = "count" .. side, ZktBitmap{ name = "markerImage" },
                                                  UI.Text{ name = "markerText" } }
            end
            return objects
        end)() })"};
}

TEST_F(NumberTriangle, AStartThatAlreadyMakesTheTargetCompletesAtOnce)
{
    OpenCustomGame(CustomTriangle("mathTriangleResults = { 9 },", true));
    FinishGame();
}

TEST_F(NumberTriangle, ALevelWithoutTargetsOrMarkersIsReportedAndStillPlays)
{
    auto& game = OpenCustomGame<MGMathTriangle>(CustomTriangle("", false));
    EXPECT_TRUE(LogContains("mathTriangleResults"));
    EXPECT_TRUE(LogContains("named \"count0\""));
    ClearLog();
    EXPECT_EQ(game.GetTarget(), 0);
    EXPECT_EQ(Find<Core::Text>("desired_result").GetLabel(), "0");
    EXPECT_FALSE(game.IsCompleted());
    ClickSkip();
    FinishGame();
}

} // namespace
} // namespace ZKT::Test
