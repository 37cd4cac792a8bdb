#include "core/render/textures/texture.h"
#include "core/sound/sound.h"
#include "core/sound/soundinstance.h"
#include "core/sound/soundmanager.h"
#include "framework/display/bitmap.h"
#include "minigames/library/librarypuzzleitem.h"
#include "minigames/library/shelfrules.h"
#include "minigames/library/statemglibrarypuzzle.h"
#include "tests/minigames/minigamefixture.h"

#include <optional>

namespace ZKT::Test {
namespace {

using LibraryPuzzle::BookPicker;
using LibraryPuzzle::LibraryPuzzleItem;
using LibraryPuzzle::ShelfPlace;
using LibraryPuzzle::StateMGLibraryPuzzle;

constexpr const char* kFolder = "level/minigames/library/";
constexpr const char* kSwapSound = "level/minigames/library/swap.ogg";
constexpr const char* kOpenSound = "level/minigames/library/open.ogg";

/// How many of the sound are playing.
int CountPlaying(const TString& sound)
{
    int count = 0;
    for (const auto& instance : TSoundManager::Instance()->GetInstances()) {
        count += !instance->IsDonePlaying() && instance->GetSound()->GetFileName().Contains(sound);
    }
    return count;
}

/// The picture that a book shows.
TString LookOf(const LibraryPuzzleItem& book)
{
    const auto* const picture = book.GetChildAt<Core::Bitmap>(0);
    return picture && picture->GetImage() ? picture->GetImage()->GetName() : TString();
}

class LibraryShelves : public MiniGameFixture {
protected:
    static LibraryPuzzleItem& InSlot(const StateMGLibraryPuzzle& game, int slot)
    {
        LibraryPuzzleItem* const book = game.GetBookInSlot(slot);
        if (!book) {
            throw std::runtime_error("No book in slot " + std::to_string(slot));
        }
        return *book;
    }

    static std::optional<int> SlotOfVolume(const StateMGLibraryPuzzle& game, int volume)
    {
        for (int slot = 1; slot <= game.CountBooks(); ++slot) {
            if (InSlot(game, slot).GetOrderId() == volume) {
                return slot;
            }
        }
        return std::nullopt;
    }

    /// Clicks the books in the two slots, and lets the game update.
    void Trade(const StateMGLibraryPuzzle& game, int first, int second)
    {
        ClickOn(InSlot(game, first));
        ClickOn(InSlot(game, second));
        Step();
    }

    /// Puts every volume into its slot as a player would: straight across when one of the pair is free, and
    /// by way of a free volume when both are clasped.
    void Solve(const StateMGLibraryPuzzle& game)
    {
        for (int slot = 1; slot <= game.CountBooks(); ++slot) {
            const int from = SlotOfVolume(game, slot).value();
            if (from == slot) {
                continue;
            }
            if (InSlot(game, slot).IsSwapeable() || InSlot(game, from).IsSwapeable()) {
                Trade(game, slot, from);
                continue;
            }
            const int free = FreeSlot(game);
            // The free volume goes round the three slots and comes back to its own.
            Trade(game, free, from);
            Trade(game, from, slot);
            Trade(game, slot, free);
        }
    }

    /// The first slot apart from `except` that holds a free volume.
    static int FreeSlot(const StateMGLibraryPuzzle& game, int except = 0)
    {
        int slot = 1;
        while (slot == except || !InSlot(game, slot).IsSwapeable()) {
            ++slot;
        }
        return slot;
    }

    /// Two clasped volumes.
    static std::pair<int, int> TwoClasped(const StateMGLibraryPuzzle& game)
    {
        std::vector<int> clasped;
        for (int slot = 1; slot <= game.CountBooks(); ++slot) {
            if (!InSlot(game, slot).IsSwapeable()) {
                clasped.push_back(slot);
            }
        }
        if (clasped.size() < 2) {
            throw std::runtime_error("Fewer than two clasped volumes");
        }
        return {clasped[0], clasped[1]};
    }
};

TEST(ShelfRules, APairTradesUnlessBothAreClasped)
{
    const struct {
        bool first, second, trades;
    } cases[] = {{true, true, true}, {true, false, true}, {false, true, true}, {false, false, false}};
    for (const auto& [first, second, trades] : cases) {
        EXPECT_EQ(LibraryPuzzle::MayTrade(first, second), trades) << first << second;
    }
    EXPECT_TRUE(LibraryPuzzle::StandsInSlot(1));
    EXPECT_FALSE(LibraryPuzzle::StandsInSlot(0));
    EXPECT_FALSE(LibraryPuzzle::StandsInSlot(-1));
}

TEST(ShelfRules, TheShelfIsInOrderWhenEveryBookStandsInItsSlot)
{
    EXPECT_TRUE(LibraryPuzzle::IsShelfInOrder({}));
    const std::vector<ShelfPlace> ordered{{1, 1}, {2, 2}, {3, 3}};
    EXPECT_TRUE(LibraryPuzzle::IsShelfInOrder(ordered));
    const std::vector<ShelfPlace> crossed{{1, 2}, {2, 1}, {3, 3}};
    EXPECT_FALSE(LibraryPuzzle::IsShelfInOrder(crossed));
}

TEST(ShelfRules, ASecondClickOnTheFirstBookTakesItBack)
{
    BookPicker picker;
    EXPECT_EQ(picker.Choose(4), BookPicker::Pick::First);
    EXPECT_EQ(picker.Choose(4), BookPicker::Pick::Withdrawn);
    EXPECT_FALSE(picker.GetFirst());

    EXPECT_EQ(picker.Choose(-1), BookPicker::Pick::First) << "a book outside the slots is chosen too";
    EXPECT_EQ(picker.GetFirst(), -1);
    EXPECT_EQ(picker.Choose(2), BookPicker::Pick::Second);
    EXPECT_EQ(picker.GetSecond(), 2);
    EXPECT_EQ(picker.Choose(5), BookPicker::Pick::First) << "a complete pair that was not cleared";
    EXPECT_EQ(picker.GetFirst(), 5);
    EXPECT_FALSE(picker.GetSecond());
}

TEST_F(LibraryShelves, TheShippedLevelIsSolvedByClicksAndEndsWithItsReward)
{
    auto& game = OpenGame<StateMGLibraryPuzzle>("library");
    ASSERT_EQ(game.CountBooks(), 10);
    EXPECT_FALSE(IsShown("conditioned_elements"));
    Photograph("mg_library");

    // The pointer lights the volume that it is over, and leaves it lit until it reaches another.
    LibraryPuzzleItem& first = InSlot(game, 1);
    LibraryPuzzleItem& second = InSlot(game, 2);
    const TString look = kFolder + TString::Format("volume_%d_", first.GetOrderId());
    MouseMove(PointOn(first));
    Step();
    EXPECT_EQ(LookOf(first), look + "glow");
    MouseMove({512, 600});
    Step();
    EXPECT_EQ(LookOf(first), look + "glow");
    MouseMove(PointOn(second));
    Step();
    EXPECT_EQ(LookOf(first), look + "normal");
    EXPECT_TRUE(second.IsGlowing());

    ClickOn(first);
    EXPECT_EQ(LookOf(first), look + "selected");
    Photograph("mg_library_chosen");
    ClickOn(first);
    EXPECT_EQ(LookOf(first), look + "normal") << "a second click takes the choice back";
    EXPECT_FALSE(game.GetPicker().GetFirst());

    // Two clasped volumes are let go where they stand.
    const auto [a, b] = TwoClasped(game);
    LibraryPuzzleItem& left = InSlot(game, a);
    const TVec2 leftPlace = left.GetPosition();
    Trade(game, a, b);
    EXPECT_EQ(&InSlot(game, a), &left);
    EXPECT_EQ(left.GetPosition(), leftPlace);
    EXPECT_FALSE(left.IsSelected());
    EXPECT_FALSE(InSlot(game, b).IsSelected());
    EXPECT_EQ(CountPlaying(kSwapSound), 0);

    // A free volume trades with a clasped one.
    const int free = FreeSlot(game);
    LibraryPuzzleItem& traded = InSlot(game, free);
    const TVec2 clasped = left.GetPosition();
    Trade(game, free, a);
    EXPECT_EQ(traded.GetPosition(), clasped);
    EXPECT_EQ(traded.GetActualId(), a);
    EXPECT_EQ(left.GetActualId(), free);
    EXPECT_EQ(CountPlaying(kSwapSound), 1);

    Solve(game);
    EXPECT_TRUE(game.IsSolved());
    EXPECT_TRUE(Game().GetCondition(game.SolvedCondition()));
    EXPECT_TRUE(IsRewardOffered());
    EXPECT_TRUE(IsShown("conditioned_elements")) << "the cupboard stands open";
    EXPECT_EQ(CountPlaying(kOpenSound), 1);
    Step(5);
    EXPECT_EQ(CountPlaying(kOpenSound), 1) << "it plays once";
    StepTime(1500);
    Photograph("mg_library_solved");

    const TVec2 resting = InSlot(game, 1).GetPosition();
    Trade(game, 1, 2);
    EXPECT_EQ(InSlot(game, 1).GetPosition(), resting) << "a click on a shelf in order";
    EXPECT_FALSE(InSlot(game, 1).IsSelected());

    CollectReward();
    ASSERT_TRUE(StepUntil([&] { return Game().GetCondition(game.PickedCondition()); }));
    EXPECT_FALSE(Game().GetCondition(game.SolvedCondition()));
    EXPECT_TRUE(IsShown("conditioned_elements"));
    FinishGame();
}

TEST_F(LibraryShelves, ASkipOffersTheRewardWhileTheShelfStaysUnsolved)
{
    auto& game = OpenGame<StateMGLibraryPuzzle>("library");
    ClickOn(InSlot(game, 4));
    ClickSkip();
    Step();
    EXPECT_TRUE(Game().GetCondition(game.SolvedCondition()));
    EXPECT_TRUE(IsRewardOffered());
    EXPECT_FALSE(game.IsSolved()) << "the books are out of order still";

    // The shelf can still be rearranged.
    LibraryPuzzleItem& book = InSlot(game, 4);
    ClickOn(book);
    EXPECT_FALSE(book.IsSelected()) << "its second click";
    const int free = FreeSlot(game, 4);
    LibraryPuzzleItem& other = InSlot(game, free);
    Trade(game, 4, free);
    EXPECT_EQ(other.GetActualId(), 4);
    CollectReward();
    FinishGame();
}

TEST_F(LibraryShelves, LeavingWithAVolumeChosenAndComingBackGivesAFreshShelf)
{
    auto& game = OpenGame<StateMGLibraryPuzzle>("library");
    ClickOn(InSlot(game, 3));
    ASSERT_TRUE(InSlot(game, 3).IsSelected());
    LeaveGame();

    auto& again = OpenGame<StateMGLibraryPuzzle>("library");
    EXPECT_FALSE(again.GetPicker().GetFirst());
    for (int slot = 1; slot <= again.CountBooks(); ++slot) {
        EXPECT_FALSE(InSlot(again, slot).IsSelected()) << slot;
    }
    Solve(again);
    EXPECT_TRUE(again.IsSolved());
    for (int slot = 1; slot <= again.CountBooks(); ++slot) {
        EXPECT_EQ(InSlot(again, slot).GetOrderId(), slot);
    }
    CollectReward();
    FinishGame();
}

TEST_F(LibraryShelves, ARevisitedCaseOffersItsRewardAndIsPlayableAgain)
{
    RunLua("ResetPuzzleProgress(); AddCondition('mg_libraryopen_library_case')");
    RunLua("PushIntoTopNavLevel(MiniGame.ScriptOf('library'))");
    WaitForState("mg_library");
    auto& game = CurrentScene<StateMGLibraryPuzzle>();
    EXPECT_TRUE(IsRewardOffered());
    EXPECT_FALSE(game.IsSolved());
    Solve(game);
    Step();
    EXPECT_EQ(CountPlaying(kOpenSound), 1);
    CollectReward();
    FinishGame();
}

TEST_F(LibraryShelves, ASmallShelfSolvesAtOnceAndFaultsOfItsLevelAreReported)
{
    auto& game = OpenCustomGame<StateMGLibraryPuzzle>(R"({ id = "library", type = "StateMGLibraryPuzzle",
        swapSound = "level/minigames/library/swap.ogg",
        LibraryBook{ name = "one", actualId = 1, orderId = 2, normalImage = "level/minigames/library/volume_1_normal",
                     transformMatrix = { x = 300, y = 300 },
                     UI.Picture{ image = "level/minigames/library/volume_1_normal" } },
        LibraryBook{ name = "two", actualId = 2, orderId = 1, transformMatrix = { x = 400, y = 300 },
                     UI.Picture{ image = "level/minigames/library/volume_2_normal" } },
        LibraryBook{ name = "nothing", actualId = 0, orderId = 0, transformMatrix = { x = 500, y = 300 },
                     UI.Picture{ image = "level/minigames/library/volume_3_normal" } },
        LibraryBook{ name = "far", actualId = 5, orderId = 5, transformMatrix = { x = 600, y = 300 },
                     UI.Picture{ image = "level/minigames/library/volume_4_normal" } } })");
    EXPECT_TRUE(LogContains("no book stands in slot 3"));
    EXPECT_FALSE(game.IsSolved());

    // A book outside the slots is chosen, and then let go with its partner.
    ClickOn("nothing");
    ClickOn("one");
    Step();
    EXPECT_FALSE(Find<LibraryPuzzleItem>("nothing").IsSelected());
    EXPECT_FALSE(Find<LibraryPuzzleItem>("one").IsSelected());
    EXPECT_EQ(Find("one").GetPosition(), (TVec2{300, 300}));

    ClickOn("two");
    EXPECT_TRUE(LogContains("it names no picture for one of its looks"));
    ClickOn("one");
    Step();
    EXPECT_EQ(Find("one").GetPosition(), (TVec2{400, 300}));
    EXPECT_TRUE(game.IsSolved());
    // Without a reward to collect, the game is over.
    WaitForState("minigame_complete");
    ClearLog();
}

} // namespace
} // namespace ZKT::Test
