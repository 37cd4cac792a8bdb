#include "core/foundation/random.h"
#include "game/hud/clocks/stoneclock.h"
#include "minigames/matchpairs/card.h"
#include "minigames/matchpairs/mgmatchpairs.h"
#include "tests/minigames/minigamefixture.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace ZKT::Test {
namespace {

using namespace Nuvra::States::Minigames::MatchPairs;
using Result = PairsTurn::Result;

constexpr uint32_t kRoundMs = 90'000;

class MatchingPairs : public MiniGameFixture {
protected:
    MGMatchPairs& Open()
    {
        auto& game = OpenGame<MGMatchPairs>("matchpairs");
        WaitForPlay(game);
        return game;
    }

    void WaitForPlay(const MGMatchPairs& game)
    {
        if (!StepUntil([&] { return game.GetController().IsPlaying(); })) {
            throw std::runtime_error("The cards are not dealt");
        }
    }

    static std::vector<Card*> Cards(const MGMatchPairs& game)
    {
        const auto* const cards = game.GetController().GetCards();
        return cards ? cards->GetChildrenOfKind<Card>() : std::vector<Card*>{};
    }

    /// The two cards of every pair, in the order of the pairs.
    static std::vector<std::pair<Card*, Card*>> Pairs(const MGMatchPairs& game)
    {
        std::map<int, std::vector<Card*>> byPair;
        for (Card* const card : Cards(game)) {
            byPair[card->GetPairId()].push_back(card);
        }
        std::vector<std::pair<Card*, Card*>> pairs;
        for (const auto& [pairId, cards] : byPair) {
            pairs.emplace_back(cards.at(0), cards.at(1));
        }
        return pairs;
    }

    static int CountFaceUp(const MGMatchPairs& game)
    {
        return static_cast<int>(std::ranges::count_if(Cards(game), &Card::IsFaceUp));
    }

    void ClearTable(const MGMatchPairs& game)
    {
        for (const auto& [first, second] : Pairs(game)) {
            ClickOn(*first);
            ClickOn(*second);
        }
    }

    static TString ClockLabel(const MGMatchPairs& game)
    {
        return game.GetController().GetClock()->GetLabel();
    }
};

TEST(PairsRules, ATableMustBeDealtInPairsOfDifferentPictures)
{
    const struct {
        TableShape shape;
        size_t pictures;
        bool dealt;
    } cases[] = {
        {{5, 4}, 10, true}, {{5, 4}, 9, false}, {{3, 3}, 9, false},
        {{1, 4}, 9, false}, {{4, 1}, 9, false}, {{2, 2}, 2, true},
    };
    for (const auto& [shape, pictures, dealt] : cases) {
        EXPECT_EQ(FindDealProblem(shape, pictures).IsEmpty(), dealt) << shape.columns << " x " << shape.rows;
    }

    const std::vector<TF50::TString> pictures{"a", "b", "c", "d", "e", "f", "g", "h"};
    const auto deal = [&](uint32_t seed) {
        TF50::TRandom random;
        random.Seed(seed);
        return DealPairs({4, 3}, pictures, random);
    };
    const std::vector<CardSpec> cards = deal(7);
    ASSERT_EQ(cards.size(), 12U);
    std::map<int, std::set<TF50::TString>> picturesOfPair;
    std::map<TF50::TString, int> uses;
    for (const CardSpec& card : cards) {
        picturesOfPair[card.pairId].insert(card.picture);
        ++uses[card.picture];
    }
    EXPECT_EQ(picturesOfPair.size(), 6U);
    EXPECT_TRUE(
        std::ranges::all_of(picturesOfPair, [](const auto& pair) { return pair.second.size() == 1; }));
    EXPECT_TRUE(std::ranges::all_of(uses, [](const auto& use) { return use.second == 2; }));
    const auto order = [](const std::vector<CardSpec>& list) {
        std::vector<std::pair<int, TF50::TString>> ids;
        for (const CardSpec& card : list) {
            ids.emplace_back(card.pairId, card.picture);
        }
        return ids;
    };
    EXPECT_EQ(order(deal(7)), order(cards));
    EXPECT_NE(order(deal(8)), order(cards));
}

TEST(PairsRules, TheTableFillsTheScreenColumnByColumn)
{
    const TableShape shape{4, 3, 10, 20, 30, 40};
    const std::vector<TVec2> places = LayOutTable(shape, {100, 150}, {1024, 768});
    ASSERT_EQ(places.size(), 12U);
    // gaps: (1024 - 400 - 30) / 3 = 198 and (768 - 450 - 70) / 2 = 124
    EXPECT_EQ(places[0], (TVec2{60, 105}));
    EXPECT_EQ(places[1], (TVec2{60, 105 + 274}));
    EXPECT_EQ(places[3], (TVec2{60 + 298, 105}));
    EXPECT_EQ(places[11], (TVec2{60 + 3 * 298, 105 + 2 * 274}));
    EXPECT_TRUE(LayOutTable({1, 2}, {100, 150}, {1024, 768}).empty());
}

TEST(PairsRules, EachRoundWonTakesTimeOffTheNext)
{
    const struct {
        uint32_t firstMs;
        int won;
        uint32_t timeMs;
    } cases[] = {{90'000, 0, 90'000}, {90'000, 1, 88'000}, {90'000, 5, 80'000}, {90'000, 6, 79'000},
                 {90'000, 8, 77'000}, {12'000, 5, 2000},   {12'000, 6, 2000},   {1000, 0, 2000}};
    for (const auto& [firstMs, won, timeMs] : cases) {
        EXPECT_EQ(RoundTimeMs(firstMs, won), timeMs) << firstMs << " after " << won;
    }
}

TEST(PairsRules, ATurnTakesTwoCardsAndRefusesWhatIsAlreadyShown)
{
    PairsTurn turn;
    EXPECT_EQ(turn.Turn(0, 5), Result::FirstTurned);
    EXPECT_EQ(turn.Turn(0, 5), Result::Refused);
    EXPECT_EQ(turn.Turn(3, 5), Result::PairFound);
    EXPECT_TRUE(turn.IsFound(5));
    EXPECT_EQ(turn.Turn(0, 5), Result::Refused);

    EXPECT_EQ(turn.Turn(1, 2), Result::FirstTurned);
    EXPECT_EQ(turn.Turn(2, 4), Result::WrongPair);
    EXPECT_EQ(turn.Turn(4, 2), Result::Refused) << "a third card while a wrong pair is shown";
    EXPECT_EQ(turn.TurnBack(), (std::vector{1, 2}));
    EXPECT_FALSE(turn.IsShowingWrongPair());
    EXPECT_EQ(turn.Turn(4, 2), Result::FirstTurned);
    EXPECT_EQ(turn.CountFound(), 1);
}

TEST_F(MatchingPairs, TheShippedLevelIsClearedByClicksAndEndsAtTheNextWinTest)
{
    const auto& game = OpenGame<MGMatchPairs>("matchpairs");
    EXPECT_TRUE(Cards(game).size() < 20U) << "the cards are dealt one by one";
    StepTime(3000);
    ASSERT_EQ(Cards(game).size(), 20U);
    EXPECT_EQ(CountFaceUp(game), 20) << "the cards are shown to be remembered";
    Photograph("mg_matchpairs");
    EXPECT_EQ(ClockLabel(game), "01:30") << "the clock waits for play";
    ClickOn(*Cards(game).front());
    EXPECT_FALSE(game.GetController().IsPlaying()) << "a click while the cards are shown";

    WaitForPlay(game);
    EXPECT_EQ(CountFaceUp(game), 0);
    EXPECT_EQ(ClockLabel(game), "01:30");
    const auto pairs = Pairs(game);
    ClickOn(*pairs[0].first);
    ClickOn(*pairs[0].first);
    EXPECT_EQ(CountFaceUp(game), 1) << "the same card twice";
    ClickOn(*pairs[1].first);
    ClickOn(*pairs[2].first);
    EXPECT_EQ(CountFaceUp(game), 2) << "a third card while a wrong pair is shown";
    Photograph("mg_matchpairs_wrong_pair");
    StepTime(1000);
    EXPECT_EQ(CountFaceUp(game), 0);

    ClearTable(game);
    EXPECT_EQ(CountFaceUp(game), 20);
    EXPECT_TRUE(game.IsPlayOver()) << "the skip has nothing left to pass over";
    ClickOn(*pairs[3].second);
    EXPECT_FALSE(game.IsCompleted());
    Photograph("mg_matchpairs_cleared");
    StepTime(1000);
    EXPECT_TRUE(game.IsCompleted());
    EXPECT_EQ(EndingTitle(), "Puzzle Finished");
    FinishGame();
}

TEST_F(MatchingPairs, WhenTheTimeIsUpTheCardsAreDealtAgainOrThePlayerLeaves)
{
    const auto& game = Open();
    ClickOn(*Pairs(game)[0].first);
    ClickOn(*Pairs(game)[0].second);
    StepTime(kRoundMs);
    WaitForState("continueplaying");
    Photograph("mg_matchpairs_time_up");
    ClickOn("btn_play_on");
    WaitForState("mg_matchpairs");
    WaitForPlay(game);
    EXPECT_EQ(CountFaceUp(game), 0) << "a new deal";
    EXPECT_EQ(ClockLabel(game), "01:30");

    StepTime(kRoundMs);
    WaitForState("continueplaying");
    ClickOn("btn_give_up");
    EXPECT_EQ(EndingTitle(), "Time Ran Out") << "a lost round is not called finished";
    EXPECT_TRUE(IsShown("ending_note"));
    EXPECT_FALSE(IsShown("seal"));
    Photograph("mg_matchpairs_time_ran_out");
    FinishGame();
}

// The game is played against its hourglass however the cards come to be dealt: each new round shows the
// time that is left, and runs out.
TEST_F(MatchingPairs, EveryWayOfDealingAgainShowsTheHourglassAndRunsOut)
{
    const auto timeUp = [this] {
        StepTime(kRoundMs);
        WaitForState("continueplaying");
    };
    const auto playAgain = [this] {
        WaitForState("minigame_complete");
        ClickOn("btn_again");
    };
    const struct {
        const char* way;
        std::function<void()> deal;
        bool newGame;
    } ways[] = {
        {"the first deal", [] {}, false},
        {"Deal Again once the time is up", [&] { timeUp(), ClickOn("btn_play_on"); }, false},
        {"Restart", [&] { ClickOn("btn_restart"); }, true},
        {"Play Again after the time ran out", [&] { timeUp(), ClickOn("btn_give_up"), playAgain(); }, true},
        {"Play Again after a skip", [&] { ClickSkip(), playAgain(); }, true},
        {"leaving and coming back from the room", [&] { LeaveGame(), OpenGame("matchpairs"); }, true},
    };
    for (const auto& [way, deal, newGame] : ways) {
        SCOPED_TRACE(way);
        const Core::ObjectId opened = Open().GetId();
        deal();
        // The game that is played again stays on the screen while its complete screen fades away.
        const auto dealt = [&] {
            return IsInState("mg_matchpairs") && (CurrentScene().GetId() != opened) == newGame;
        };
        ASSERT_TRUE(StepUntil(dealt)) << "the game is not dealt again";
        Settle();
        const auto& game = CurrentScene<MGMatchPairs>();
        WaitForPlay(game);
        const Nuvra::StoneClock* const clock = game.GetController().GetClock();
        if (clock) {
            EXPECT_EQ(clock->GetStage(), game.GetRootContainer().GetStage()) << "not on the screen";
            EXPECT_TRUE(clock->IsVisibleInHierarchy());
            EXPECT_EQ(ClockLabel(game), "01:30");
        } else {
            ADD_FAILURE() << "no hourglass";
        }
        StepTime(kRoundMs);
        if (!StepUntil([] { return IsInState("continueplaying"); }, 1000)) {
            ADD_FAILURE() << "the time never ran out";
            LeaveGame();
            continue;
        }
        Settle();
        ClickOn("btn_give_up");
        EXPECT_EQ(EndingTitle(), "Time Ran Out");
        FinishGame();
    }
}

TEST_F(MatchingPairs, ATableClearedAsTheTimeRunsOutIsWon)
{
    const auto& game = Open();
    auto pairs = Pairs(game);
    const auto last = pairs.back();
    pairs.pop_back();
    for (const auto& [first, second] : pairs) {
        ClickOn(*first);
        ClickOn(*second);
    }
    const Nuvra::StoneClock& clock = *game.GetController().GetClock();
    ASSERT_TRUE(StepUntil([&] { return clock.GetTimeLeft() < 50; }, kRoundMs));
    ClickOn(*last.first);
    ClickOn(*last.second);
    StepTime(1000);
    EXPECT_TRUE(clock.IsStopped());
    EXPECT_TRUE(game.IsCompleted());
    EXPECT_FALSE(IsInState("continueplaying"));
    EXPECT_EQ(EndingTitle(), "Puzzle Finished");
    FinishGame();
}

TEST_F(MatchingPairs, TheTimeLimitWaitsUnderTheMenu)
{
    const auto& game = Open();
    StepTime(10'000);
    const TF50::TString left = ClockLabel(game);
    RunLua("PushNavLevel('level/menus/pausemenu.lua')");
    WaitForState("pausemenu");
    StepTime(kRoundMs);
    ClickOn("btn_resume");
    WaitForState("mg_matchpairs");
    EXPECT_EQ(ClockLabel(game), left);
    EXPECT_TRUE(game.GetController().IsPlaying());
}

// Pause stops the hourglass, the deal's flights and the time a wrong pair lies face up, and takes no click; a
// second press lets all of it run on from where it stood.
TEST_F(MatchingPairs, ThePauseKeyHoldsTheRoundUntilItIsPressedAgain)
{
    const auto& game = OpenGame<MGMatchPairs>("matchpairs");
    StepTime(300);
    PressPause();
    const size_t dealt = Cards(game).size();
    ASSERT_LT(dealt, 20U) << "paused while the cards are dealt";
    const TF50::TVec2 flying = Cards(game).back()->GetPosition();
    StepTime(5000);
    EXPECT_EQ(Cards(game).size(), dealt);
    EXPECT_EQ(Cards(game).back()->GetPosition(), flying);
    PressPause();
    WaitForPlay(game);

    const Nuvra::StoneClock& clock = *game.GetController().GetClock();
    StepTime(2000);
    const uint32_t left = clock.GetTimeLeft();
    const auto pairs = Pairs(game);
    PressPause();
    StepTime(10'000);
    ClickOn(*pairs[0].first);
    EXPECT_EQ(CountFaceUp(game), 0) << "a click while the time stands";
    EXPECT_EQ(clock.GetTimeLeft(), left);
    PressPause();
    StepTime(1000);
    EXPECT_EQ(clock.GetTimeLeft(), left - 1000) << "no jump once the time runs on";

    ClickOn(*pairs[0].first);
    ClickOn(*pairs[1].first);
    ASSERT_EQ(CountFaceUp(game), 2);
    PressPause();
    StepTime(3000);
    EXPECT_EQ(CountFaceUp(game), 2) << "the wrong pair waits";
    PressPause();
    StepTime(1000);
    EXPECT_EQ(CountFaceUp(game), 0);
}

TEST_F(MatchingPairs, LockedConditionsDealAShorterRound)
{
    Game().SetConditionLock(true);
    const auto& game = Open();
    ClearTable(game);
    StepTime(1000);
    EXPECT_EQ(game.GetController().GetRoundsWon(), 1);
    EXPECT_FALSE(game.IsCompleted());
    WaitForPlay(game);
    EXPECT_EQ(ClockLabel(game), "01:28");
    Game().SetConditionLock(false);
}

TEST_F(MatchingPairs, LeavingWhileAWrongPairIsShownAndSkipping)
{
    const auto& game = Open();
    const auto pairs = Pairs(game);
    ClickOn(*pairs[0].first);
    ClickOn(*pairs[1].first);
    LeaveGame();
    StepTime(2000);
    RunLua("Settings{ columnCount = 2 }; DefineCard('x')");

    OpenGame("matchpairs");
    ClickSkip();
    FinishGame();
}

TEST_F(MatchingPairs, WithoutAStatusBarThereIsNoTimeLimitButTheGameEnds)
{
    const auto& game = OpenCustomGame<MGMatchPairs>(R"({ id = "matchpairs", type = "StateMGMatchPairs",
        luaConfigFile = "level/minigames/matchpairs/config.lua" })");
    EXPECT_EQ(game.GetController().GetClock(), nullptr);
    WaitForPlay(game);
    StepTime(kRoundMs);
    ClearTable(game);
    StepTime(1000);
    FinishGame();
}

TEST_F(MatchingPairs, ATableThatCannotBeDealtIsReportedAndCanBeSkipped)
{
    WriteAsset("odd.lua", "Settings{ path = 'level/minigames/matchpairs', columnCount = 3, rowCount = 3 }");
    const auto& game = OpenCustomGame<MGMatchPairs>(R"({ id = "matchpairs", type = "StateMGMatchPairs",
        luaConfigFile = "odd.lua" })");
    StepTime(5000);
    EXPECT_TRUE(Cards(game).empty());
    EXPECT_FALSE(game.GetController().IsPlaying());
    EXPECT_TRUE(LogContains("cannot be laid in pairs"));
    ClearLog();
    ClickSkip();
    FinishGame();
}

} // namespace
} // namespace ZKT::Test
