#include "adventure/inventory/uiitems.h"
#include "core/render/text/textgraphic.h"
#include "framework/display/descendants.h"
#include "framework/display/text.h"
#include "framework/display/widgets/simplebutton.h"
#include "game/hud/statusbar.h"
#include "game/scenes/hintflight.h"
#include "minigames/doorsmaze/map.h"
#include "minigames/doorsmaze/statemgdoorsmaze.h"
#include "tests/minigames/minigamefixture.h"
#include "tests/minigames/solvers.h"

#include <functional>
#include <vector>

namespace ZKT::Test {
namespace {

constexpr const char* kSkip = "skipThisMinigame";
constexpr const char* kComplete = "minigame_complete";
constexpr uint32_t kLongerThanTheSkipWaitMs = 6000;

using MiniGameFrame = MiniGameFixture;

/// What the screen shows of everything but the buttons: each object's kind, name, place, visibility and
/// words, in drawing order.
std::string DescribeBoard(const Core::DisplayObjectContainer& container)
{
    std::string description;
    for (const auto& child : container.GetChildren()) {
        if (Core::ObjectCast<Core::SimpleButton>(child.get())) {
            continue;
        }
        const TVec2 at = child->GetPosition();
        description += std::string(child->GetClassName()) + " " + child->GetName().Str() +
                       TString::Format(" %.1f,%.1f %d", at.x, at.y, child->IsVisible()).Str();
        if (const auto* const text = Core::ObjectCast<Core::Text>(child.get())) {
            description += " " + text->GetLabel().Str();
        }
        description += "\n";
        if (const auto* const inner = Core::ObjectCast<Core::DisplayObjectContainer>(child.get())) {
            description += DescribeBoard(*inner);
        }
    }
    return description;
}

using PuzzleRoom = MiniGameFixture;

TEST_F(MiniGameFrame, TheSkipWaitsForItsAnimationAndCostsNothing)
{
    const auto& game = OpenGame("lightsout");
    const int charges = Progress().skipCharges;
    Step(2);
    ClickOn(kSkip);
    EXPECT_FALSE(game.IsCompleted());
    ClickSkip();
    EXPECT_EQ(EndingTitle(), "Puzzle Skipped");
    EXPECT_FALSE(IsShown("seal"));
    FinishGame();
    EXPECT_EQ(Progress().skipCharges, charges);
}

TEST_F(MiniGameFrame, ASkipRefusedWhileAHintFliesWaitsForTheNextClick)
{
    auto& game = OpenGame("lightsout");
    ASSERT_TRUE(StepUntil([] {
        const Core::DisplayObject* const button = TryFind(kSkip);
        return button && button->GetAlpha() == 1;
    }));
    auto& carrier = game.GetRootContainer().EmplaceChild<Core::DisplayObjectContainer>();
    carrier.SetName("sparks");
    ASSERT_TRUE(Nuvra::PlayHintFlight(game, carrier, {500, 300}));
    ClickOn(kSkip);
    ASSERT_TRUE(game.IsAnyAnimationPlaying());
    ASSERT_TRUE(StepUntil([&] { return !game.IsAnyAnimationPlaying(); }));
    StepTime(1000);
    EXPECT_FALSE(game.IsCompleted());
    EXPECT_FALSE(game.WasSkipped());
    ClickOn(kSkip);
    EXPECT_TRUE(game.IsCompleted());
    EXPECT_EQ(EndingTitle(), "Puzzle Skipped");
    FinishGame();
}

TEST_F(MiniGameFrame, ARewardLyingOnTheBoardStaysHiddenUntilItIsEarned)
{
    // Every level lays its reward over the board, which it would cover while it cannot be taken.
    for (const char* id : {"potions", "freepharaoh", "parkingzone", "library", "chinesecheckers", "nodes",
                           "doorsmaze", "pipes", "pushmarbles", "spell"}) {
        const auto& game = OpenGame(id);
        ASSERT_FALSE(game.GetAvailableItems().empty()) << id;
        Step(5);
        EXPECT_FALSE(game.AnyAvailableItemVisible()) << id;
        LeaveGame();
    }
}

TEST_F(MiniGameFrame, ARewardThatWaitsToBeTakenSaysSo)
{
    // The games whose skip shows them solved and leaves the reward to be taken.
    for (const char* id : {"potions", "freepharaoh", "parkingzone", "library", "chinesecheckers", "pipes",
                           "pushmarbles", "spell"}) {
        OpenGame(id);
        const auto& instructions = Find<Core::Text>("instructions");
        const TString before = instructions.GetLabel();
        ClickSkip();
        ASSERT_TRUE(StepUntil(IsRewardOffered)) << id;
        Step();
        EXPECT_NE(before, instructions.GetLabel()) << id;
        EXPECT_EQ(instructions.GetLabel(), "The prize is yours: click it to take it.") << id;
        CollectReward();
        Step();
        EXPECT_EQ(instructions.GetLabel(), before) << id;
        FinishGame();
    }
}

TEST_F(MiniGameFrame, LeaveWithThePrizeWaitingTakesItAndKeepsTheSolve)
{
    const auto skip = [this] { ClickSkip(); };
    const struct {
        const char* id;
        std::function<void()> solve;
    } cases[] = {
        // A game's own skip shows it solved, as the last move of a solve does.
        {"potions", skip},
        {"freepharaoh", skip},
        {"parkingzone", skip},
        {"library", skip},
        {"chinesecheckers", skip},
        {"pipes", skip},
        {"pushmarbles", skip},
        {"spell", skip},
        {"nodes",
         [this] {
             for (const auto& [stud, to] : Solvers::kStarThreads) {
                 Drag(PointOn(Find(stud)), to);
                 Settle();
             }
         }},
        {"doorsmaze",
         [this] {
             const char* const arrows[] = {"up", "down", "left", "right"};
             const auto& maze = CurrentScene<DoorsMaze::StateMGDoorsMaze>().GetBoard()->GetMaze();
             for (const DoorsMaze::Direction move : Solvers::LeadTheMouseOut(maze)) {
                 ClickOn(arrows[static_cast<int>(move)]);
             }
         }},
        // The pearl tray's skip leads to a desk that holds its prize.
        {"turns", [this] { ClickSkip(); }},
    };
    for (const auto& [id, solve] : cases) {
        OpenGame(id);
        solve();
        ASSERT_TRUE(StepUntil(IsRewardOffered)) << id;
        const TString prize = FindOfferedReward()->GetName();
        const TString solved = CurrentScene<Nuvra::States::Scene>().GetSceneCondition();
        ClickOn("btn_leave");
        ASSERT_TRUE(StepUntil([] { return IsInState(kComplete) || IsInState("puzzleroom"); })) << id;
        Settle();
        EXPECT_TRUE(Game().GetCondition("_zkt_item_@" + prize)) << id << " left its prize behind";
        EXPECT_TRUE(Game().GetCondition(solved)) << id << " was not counted as solved";
        if (IsInState(kComplete)) {
            EXPECT_EQ(Find<Core::Text>("ending_title").GetLabel(),
                      std::string(id) == "nodes" || std::string(id) == "doorsmaze" ? "Puzzle Finished"
                                                                                   : "Puzzle Skipped")
                << id;
            ClickOn("btn_continue");
        }
        WaitForState("puzzleroom");
    }
}

TEST_F(MiniGameFrame, APlaqueTellsForAWhileWhatTheGameDidUnasked)
{
    const struct {
        const char* id;
        std::function<void()> play;
        const char* told;
    } cases[] = {
        // The chain is left to roll on into the well.
        {"marblefire", [] {},
         "The chain reached the well: it rolls back out, and a new one rolls in. Clear that one before it "
         "gets "
         "there."},
        // The snail is on none of the mortar's cards.
        {"potions",
         [this] {
             Drag(PointOn(Find("snail")), PointOn(Find("mortar")));
             Drag(PointOn(Find("moonflower")), PointOn(Find("mortar")));
         },
         "One of those did not belong in that vessel: the brew spoilt, and all that went in is back on the "
         "shelf."},
    };
    for (const auto& [id, play, told] : cases) {
        OpenGame(id);
        const auto& plaque = Find<Core::Text>("instructions");
        const TString own = plaque.GetLabel();
        play();
        ASSERT_TRUE(StepUntil([&] { return plaque.GetLabel() == told; }, 120'000)) << id;
        Photograph(std::string("minigame_told_") + id);
        StepTime(7000);
        EXPECT_EQ(plaque.GetLabel(), told) << id;
        StepTime(1500);
        EXPECT_EQ(plaque.GetLabel(), own) << id;
        LeaveGame();
    }
}

TEST_F(MiniGameFrame, APlaqueSaysWhatThePlayerCannotSeeOfTheRules)
{
    const struct {
        const char* id;
        std::vector<const char*> says;
    } cases[] = {
        {"mass",
         {"every press spends one of your weights", "once the last weight is spent, press once more"}},
        {"jump", {"the arrows on the board; the keyboard's arrows do nothing", "a stone bears it again"}},
        {"pushmarbles", {"the arrows on the board; the keyboard's arrows do nothing"}},
        {"doorsmaze",
         {"turns on its brass post and bars the side it lies along",
          "coming in over either of its sides pushes it across to the other",
          "going out by its open side swings it shut behind"}},
    };
    for (const auto& [id, says] : cases) {
        OpenGame(id);
        Step();
        const auto& plaque = Find<Core::Text>("instructions");
        for (const char* const words : says) {
            EXPECT_TRUE(plaque.GetLabel().Contains(words)) << id << ": " << plaque.GetLabel();
        }
        // The plaque's box is the plaque.
        const TTextGraphic& shown = plaque.GetTextGraphic();
        const TRect inked = shown.GetBounds();
        EXPECT_LE(inked.Height(), plaque.GetHeight()) << id;
        // And its last line is more than one word.
        const TString text = shown.GetText();
        TTextGraphic lastWordLeftOut(text.Substr(0, text.FindLast(" ")), shown.GetWidth(), shown.GetHeight(),
                                     shown.GetFlags(), shown.GetFontName(), shown.GetPointSize(),
                                     shown.GetColor());
        lastWordLeftOut.SetLineSpacing(shown.GetLineSpacing());
        EXPECT_EQ(lastWordLeftOut.GetLineCount(), shown.GetLineCount()) << id << ": " << text;
        Photograph(std::string("minigame_plaque_") + id);
        LeaveGame();
    }
}

TEST_F(MiniGameFrame, DoneOnABoardThatWasNotSeenSolvedClaimsNoSolve)
{
    for (const char* id : {"jigsaw", "mass", "mozaic", "magnetmaze", "slidepuzzle", "jump", "mirrors"}) {
        OpenGame(id);
        Step(10);
        ClickOn("btn_done");
        EXPECT_EQ(EndingTitle(), "Puzzle Set Aside") << id;
        EXPECT_FALSE(IsShown("seal")) << id;
        EXPECT_TRUE(IsShown("ending_note")) << id;
        if (id == std::string("mirrors")) {
            Photograph("minigame_set_aside");
        }
        FinishGame();
    }
}

TEST_F(MiniGameFrame, AGameThatSeesItselfSolvedIsCongratulated)
{
    OpenGame("nodes");
    RunLua("EndMinigame(0)");
    EXPECT_EQ(EndingTitle(), "Puzzle Finished");
    EXPECT_TRUE(IsShown("seal"));
    FinishGame();
}

TEST_F(MiniGameFrame, TheSkipNeedsAChargeAndTheRelaxedMode)
{
    const auto& game = OpenCustomGame(R"({ id = "nodes", type = "StateMGNodes",
                                           function() AddCondition("_game_difficulty_@1") end })");
    StepTime(kLongerThanTheSkipWaitMs);
    EXPECT_EQ(TryFind(kSkip), nullptr);
    EXPECT_FALSE(game.IsCompleted());
    LeaveGame();

    RunLua("ResetPuzzleProgress(); PushIntoTopNavLevel(MiniGame.ScriptOf('nodes'))");
    Progress().skipCharges = 0;
    StepTime(kLongerThanTheSkipWaitMs);
    EXPECT_EQ(TryFind(kSkip), nullptr);
    Progress().skipCharges = 1;
    Step();
    EXPECT_NE(TryFind(kSkip), nullptr);
}

TEST_F(MiniGameFrame, AGameWithItsOwnSkipPlaysTheHintSoundAndOffersItsReward)
{
    for (const char* id : {"spell", "parkingzone", "chinesecheckers", "freepharaoh"}) {
        const auto& game = OpenGame(id);
        ClickSkip();
        Step();
        EXPECT_TRUE(Sounds().Contains("audio/fx/fx_core_using_hint.ogg")) << id;
        EXPECT_TRUE(IsRewardOffered()) << id;
        EXPECT_FALSE(game.IsCompleted()) << id;
        // Leaving takes the prize, and the game ends.
        ClickOn("btn_leave");
        FinishGame();
    }
}

TEST_F(MiniGameFrame, AScriptEndsTheGameAfterItsDelayAndOnlyOnce)
{
    OpenGame("nodes");
    RunLua("EndMinigame(1500.9)");
    StepTime(1400);
    EXPECT_FALSE(IsInState(kComplete));
    StepTime(200);
    EXPECT_TRUE(IsInState(kComplete));
    RunLua("EndMinigame(0)");
    Settle();
    Photograph("minigame_complete");
    FinishGame();
    RunLua("if EndMinigame then EndMinigame(0) end; if OnCompleteButtonOk then OnCompleteButtonOk() end");
    Settle();
    EXPECT_TRUE(IsInState("puzzleroom"));
}

TEST_F(MiniGameFrame, DoneEndsAGameThatWasStartedAgain)
{
    OpenCustomGame(R"({ id = "nodes", type = "StateMGNodes", done = true })");
    for (const char* const again : {"btn_restart", "btn_again"}) {
        const Core::ObjectRef before(&CurrentScene());
        Game().AddCondition("halfway");
        if (!TryFind(again)) {
            ClickOn("btn_done");
            WaitForState(kComplete);
        }
        ClickOn(again);
        ASSERT_TRUE(StepUntil([&] { return !before; }));
        Settle();
        EXPECT_FALSE(Game().GetCondition("halfway"));
    }
    ClickOn("btn_done");
    FinishGame();
}

TEST_F(MiniGameFrame, AMessageClosesAtItsNextUpdate)
{
    OpenGame("nodes");
    WriteAsset("message.lua", "MakeState{ type = 'StateMinigameMessage', name = 'message' }");
    RunLua("PushState('message.lua'); PopOnNextUpdate()");
    EXPECT_TRUE(IsInState("message"));
    WaitForState("mg_nodes");
    Step(5);
    EXPECT_TRUE(IsInState("mg_nodes"));
}

TEST_F(MiniGameFrame, InTheStoryAGameGivesTheStorysRewardAndReturnsToItsPlace)
{
    WriteAsset("story/place.lua", "MakeState{ type = 'Scene', ZktContainer{ name = 'MainContainer' } }");
    WriteAsset("story/chart.lua", R"(MiniGame.InStory("nodes", { reward = "lamp_oil", onFinished = function()
                                         AddCondition("chart_read"); MiniGame.Leave() end }))");
    OpenLevel("story/place.lua");
    RunLua("PushIntoTopNavLevel('story/chart.lua')");
    WaitForState("chart");
    CurrentScene<Nuvra::States::StateMiniGame>().EnableAvailableItems();
    CollectReward();
    WaitForState(kComplete);
    EXPECT_EQ(TryFind("btn_again"), nullptr);
    ClickOn("btn_continue");
    WaitForState("place");
    EXPECT_TRUE(Game().GetStatusBar()->IsVisible());

    Restart();
    for (const char* const condition : {"story/chart", "chart_read", "_zkt_item_@lamp_oil"}) {
        EXPECT_TRUE(Game().GetCondition(condition)) << condition;
    }
}

TEST_F(PuzzleRoom, OpensAndLeavesEveryGame)
{
    Photograph("puzzleroom");
    const int count = Evaluate("#PuzzleRoomGames").ToInt();
    ASSERT_GT(count, 0);
    for (int row = 1; row <= count; ++row) {
        OpenGame(Evaluate(TString::Format("PuzzleRoomGames[%d]", row)));
        Step(10);
        LeaveGame();
    }
}

TEST_F(PuzzleRoom, APressOnAButtonIsTheButtonsAlone)
{
    const int count = Evaluate("#PuzzleRoomGames").ToInt();
    for (int row = 1; row <= count; ++row) {
        const TString id = Evaluate(TString::Format("PuzzleRoomGames[%d]", row));
        const auto& game = OpenGame(id);
        WaitForSkip();
        for (Core::SimpleButton* const button :
             Core::GetDescendantsOfKind<Core::SimpleButton>(game.GetRootContainer())) {
            if (!button->IsVisibleInHierarchy() || !button->IsEnabled()) {
                continue;
            }
            const TPoint on = PointOn(*button);
            MouseMove(on);
            const std::string before = DescribeBoard(game.GetRootContainer());
            MouseDown(on);
            const std::string after = DescribeBoard(game.GetRootContainer());
            EXPECT_TRUE(button->IsPressed()) << id << " " << button->GetName();
            EXPECT_EQ(before, after) << id << " " << button->GetName();
            // Let go where nothing is, which clicks nothing.
            const TPoint aside{2, 384};
            MouseMove(aside);
            MouseUp(aside);
            Step();
        }
        LeaveGame();
    }
}

TEST_F(PuzzleRoom, ItsPrizesDoNotReachTheStorysInventory)
{
    OpenGame("nodes").EnableAvailableItems();
    CollectReward();
    FinishGame();
    WriteAsset("story/place.lua", "MakeState{ type = 'Scene', ZktContainer{ name = 'MainContainer' } }");
    OpenLevel("story/place.lua");
    EXPECT_EQ(Game().GetItemsBar().GetItemBox().GetNumChildren(), 0);
}

TEST_F(PuzzleRoom, NeitherSeesNorChangesTheStorysProgress)
{
    ClickOn("btn_back");
    Game().AddCondition("met_the_fox");
    const std::vector<TString> story = Progress().GetConditions();
    const auto playInTheRoom = [this] {
        RunLua("OpenPuzzleRoom()");
        WaitForState("puzzleroom");
        OpenGame("lightsout");
        EXPECT_FALSE(Game().GetCondition("met_the_fox"));
        ClickSkip();
        FinishGame();
    };

    playInTheRoom();
    ClickOn("btn_back");
    EXPECT_EQ(Progress().GetConditions(), story);

    playInTheRoom();
    Restart();
    EXPECT_EQ(Progress().GetConditions(), story);
}

} // namespace
} // namespace ZKT::Test
