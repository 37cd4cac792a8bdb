#include "adventure/inventory/uiitems.h"
#include "core/foundation/stringtable.h"
#include "core/render/textures/texture.h"
#include "framework/display/bitmap.h"
#include "framework/display/widgets/simplebutton.h"
#include "game/scenes/hidden/hogmanager.h"
#include "game/scenes/hidden/hogplane.h"
#include "game/scenes/hidden/nuvralevel.h"
#include "game/scenes/map/mapplace.h"
#include "game/scenes/map/nuvramap.h"
#include "game/scenes/scene.h"
#include "minigames/belongings/basket.h"
#include "minigames/belongings/belonging.h"
#include "minigames/belongings/drawerbox.h"
#include "minigames/belongings/statemgbelongings.h"
#include "minigames/lightsout/statemglightsout.h"
#include "minigames/mathtriangle/mgmathtriangle.h"
#include "minigames/padlock/spintexture.h"
#include "minigames/padlock/statemgpadlock.h"
#include "minigames/pipes/map.h"
#include "minigames/pipes/pipe.h"
#include "minigames/pipes/statemgpipes.h"
#include "tests/minigames/solvers.h"
#include "tests/support/quillmerefixture.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ZKT::Test {
namespace {

/// The places and close-ups, where the hint bottle points at a thing of the scene.
const char* const kHintedScenes[] = {"jetty",  "boathouse",    "square", "library", "glasshouse",
                                     "island", "lantern_room", "well",   "still"};

bool IsHinted(const TString& scene)
{
    return std::ranges::any_of(kHintedScenes, [&](const char* name) { return scene == name; });
}

/// Whether a visible button of the container has that hint name.
bool ShowsHintTarget(const Core::DisplayObjectContainer& container, const TString& hintName)
{
    for (const auto& child : container.GetChildren()) {
        if (!child->IsVisible()) {
            continue;
        }
        if (Core::ObjectCast<Core::SimpleButton>(child.get()) && child->GetHintName() == hintName) {
            return true;
        }
        const auto* const inner = Core::ObjectCast<Core::DisplayObjectContainer>(child.get());
        if (inner && ShowsHintTarget(*inner, hintName)) {
            return true;
        }
    }
    return false;
}

/// The whole story, from an empty data folder to the credits, played by clicks as a player plays it.
class Playthrough : public QuillmereFixture {
protected:
    static constexpr int kEndingPages = 3;

    explicit Playthrough(int checkRedrawsEvery = RedrawCheckPeriod(0))
        : QuillmereFixture(Launch::Now, checkRedrawsEvery)
    {
    }

    /// In a place or a close-up, the hint bottle has a step to show: the thing that it points at, when the
    /// step is one of this scene, or else a thought that says where to go.
    static void ExpectHintLeadsOn()
    {
        const auto* const scene = Core::ObjectCast<Nuvra::States::Scene>(Game().GetCurrentScene().get());
        const TString stage = scene ? scene->GetSceneName() : TString{};
        if (!scene || !IsHinted(stage)) {
            return;
        }
        const Nuvra::HintEntry* const hint = Game().GetHintsRegistry().FindActiveHint(stage);
        if (!hint) {
            ADD_FAILURE() << "No hint in " << stage.Str();
            return;
        }
        if (hint->stage == stage) {
            EXPECT_TRUE(ShowsHintTarget(scene->GetRootContainer(), hint->hintName))
                << "In " << stage.Str() << " the hint points at " << hint->hintName.Str()
                << ", which is not there";
            return;
        }
        EXPECT_TRUE(IsHinted(hint->stage)) << hint->stage.Str();
        EXPECT_TRUE(TPlatform::Instance()->GetStringTable().Contains("msg_thoughts_" + hint->tooltip))
            << "In " << stage.Str() << " the hint to go to " << hint->stage.Str() << " says nothing";
    }

    /// Opens the map from the status bar, and sees which places carry the player's and the hint's markers.
    void ExpectMapMarks(const TString& here, const TString& next)
    {
        const TString stage = CurrentScene<Nuvra::States::Scene>().GetSceneName();
        ClickOn("map_btn");
        WaitForState("map");
        Photograph("story_map_" + stage.Str());
        const auto& map = CurrentScene<Nuvra::Maps::NuvraMap>();
        const auto* const page =
            map.GetRootContainer().FindChildByName<Core::DisplayObjectContainer>("MainContainer");
        ASSERT_TRUE(page);
        const auto playerMarker = TTexture::Get("maps/here");
        const auto hintMarker = TTexture::Get("maps/hint");
        std::vector<std::string> players;
        std::vector<std::string> hints;
        for (const auto& child : page->GetChildren()) {
            const auto* const place = Core::ObjectCast<Nuvra::Maps::MapPlace>(child.get());
            if (!place) {
                continue;
            }
            for (const auto& mark : place->GetChildren()) {
                const auto* const bitmap = Core::ObjectCast<Core::Bitmap>(mark.get());
                const auto image = bitmap ? bitmap->GetImage() : nullptr;
                if (image == playerMarker) {
                    players.push_back(place->GetName().Str());
                }
                if (image == hintMarker) {
                    hints.push_back(place->GetName().Str());
                }
            }
        }
        EXPECT_EQ(players, std::vector<std::string>{"map_" + here.Str()}) << "from " << stage.Str();
        EXPECT_EQ(hints, std::vector<std::string>{"map_" + next.Str()}) << "from " << stage.Str();
        ClickOn("btn_close");
        WaitForState(stage);
    }

    static bool Owns(const TString& item) { return Game().GetCondition("_zkt_item_@" + item); }

    /// The main menu's first button, then the difficulty, the cut-scene to its end, and the opening pages.
    void BeginStory(const TString& difficulty)
    {
        ReachMainMenu();
        ClickOn("btn_play");
        WaitForState("difficulty");
        ClickOn("btn_" + difficulty);
        WaitForState("cutscene");
        StepTime(4000);
        Photograph("story_cutscene");
        WaitForState("opening");
        Photograph("story_opening");
        ClickOn("btn_done");
        WaitForState("jetty");
    }

    void Talk(const TString& spot, const TString& place)
    {
        ClickOn(spot);
        WaitForState(spot);
        while (IsInState(spot)) {
            ClickOn("btn_next");
            Step(10);
        }
        WaitForState(place);
    }

    void Take(const TString& item)
    {
        ClickOn(item);
        if (!StepUntil([&] { return Owns(item) && !Scene().IsAnyAnimationPlaying(); })) {
            Photograph("playthrough_failed");
            throw std::runtime_error("Could not take " + item.Str());
        }
        ExpectHintLeadsOn();
    }

    void UseOn(const TString& item, const TString& target)
    {
        // A character's card may stand where the inventory was, as it does when a task is done.
        if (!IsShown("ItemPanel")) {
            ClickOn("toggle_item_panel_visibility");
        }
        const Core::DisplayObject* const picture = Game().GetItemsBar().GetItemBox().FindChildByName(item);
        if (!picture) {
            throw std::runtime_error(item.Str() + " is not in the inventory");
        }
        ClickOn(*picture);
        if (!Scene().GetSelectedItem()) {
            Photograph("playthrough_failed");
            throw std::runtime_error(item.Str() + " cannot be taken from the inventory");
        }
        const TPoint point = PointOn(Find(target));
        MouseMove(point);
        Step();
        Click(point);
        if (!StepUntil([] { return !Scene().IsAnyAnimationPlaying(); })) {
            throw std::runtime_error("Using " + item.Str() + " on " + target.Str() + " does not end");
        }
        // What the change sets off runs in the frames after it, as a player's next click comes later.
        StepTime(300);
        Settle();
        ExpectHintLeadsOn();
    }

    static bool HasTool(const TString& tool) { return Game().GetCondition("_zkt_tool_@" + tool); }

    /// Takes the tool from its button under the inventory, and clicks with it on the target, or anywhere.
    void UseTool(const TString& tool, const TString& target = {})
    {
        ClickOn(tool);
        const TPoint point = target.IsEmpty() ? TPoint{512, 300} : PointOn(Find(target));
        MouseMove(point);
        Step();
        Click(point);
        StepTime(300);
        Settle();
        ExpectHintLeadsOn();
    }

    void Go(const TString& exit, const TString& place)
    {
        ClickOn(exit);
        ReturnTo(place);
    }

    /// Clicks every object of the hidden-object scene, and comes back to the place with its reward.
    void Search(const TString& look, const TString& place)
    {
        Go(look, look);
        StepTime(600);
        Photograph("story_" + look.Str());
        auto& manager = *CurrentScene<Nuvra::States::NuvraLevel>().GetManager();
        std::vector<TString> names;
        for (const Nuvra::HOGPlane* object : manager.GetChildrenOfKind<Nuvra::HOGPlane>()) {
            if (object->TakesInput()) {
                names.push_back(object->GetName());
            }
        }
        for (const TString& name : names) {
            if (const auto* object = manager.FindChildByName<Nuvra::HOGPlane>(name);
                object && IsInState(look)) {
                Click(object->GetGlobalBounds().Centre());
                Step(5);
            }
        }
        ReturnTo(place);
    }

    /// Picks up the parts of the item that lie about the gathering.
    void Gather(const TString& look, const TString& item, int count, const TString& place)
    {
        Go(look, look);
        Photograph("story_" + look.Str());
        for (int part = 0; part < count; ++part) {
            ClickOn(item + "_" + std::to_string(part));
            Step(10);
        }
        ReturnTo(place);
        EXPECT_TRUE(Owns(item)) << item;
    }

    /// Takes the reward that a solved mini-game offers, if it has one, which it must before it can end.
    void CollectAnyReward()
    {
        (void)StepUntil([] { return FindOfferedReward() || IsInState("minigame_complete"); });
        if (const Core::DisplayObject* const reward = FindOfferedReward()) {
            ClickOn(*reward);
        }
    }

    /// Plays the mini-game to its end by input at the demanding difficulty, and skips it at the relaxed one.
    void PlayGame(const TString& look, const TString& place)
    {
        if (!m_demanding) {
            SkipGame(look, place);
            return;
        }
        Go(look, look);
        StepTime(3000);
        Solve(CurrentScene());
        Photograph("story_" + look.Str() + "_solved");
        CollectAnyReward();
        WaitForState("minigame_complete");
        ClickOn("btn_continue");
        ReturnTo(place);
    }

    void Solve(Core::BaseGameState& game)
    {
        if (Core::ObjectCast<Padlock::StateMGPadlock>(&game)) {
            for (int cube = 0; cube < 3; ++cube) {
                for (int turn = 0; turn < Solvers::kPadlockTurns[cube]; ++turn) {
                    ClickOn(TString::Format("Cube%d", cube + 1));
                }
            }
        } else if (const auto* const lamps = Core::ObjectCast<LightsOutMG::StateMGLightsOut>(&game)) {
            auto& lights = Find<Core::DisplayObjectContainer>("lights");
            for (const MiniGames::Cell cell : Solvers::PutOut(lamps->GetBoard(), Solvers::kShippedLamps)) {
                ClickOn(*lights.GetChildAt(*Solvers::kShippedLamps.IndexOf(cell)));
            }
        } else if (auto* const drawers = Core::ObjectCast<BelongingsMG::StateMGBelongings>(&game)) {
            SortBelongings(*drawers);
        } else if (const auto* const pipes = Core::ObjectCast<Pipes::StateMGPipes>(&game)) {
            LayPipes(*pipes);
        } else if (const auto* const triangle = Core::ObjectCast<MathTriangleMG::MGMathTriangle>(&game)) {
            const auto wanted = Solvers::ArrangeTriangle(triangle->GetArrangement(), triangle->GetTarget());
            for (size_t place = 0; place < wanted.size(); ++place) {
                if (triangle->GetArrangement()[place] != wanted[place]) {
                    Drag(ToPoint(Find(TString::Format("number%d", wanted[place])).GetGlobalPosition()),
                         ToPoint(Find(TString::Format("place%d", static_cast<int>(place + 1)))
                                     .GetGlobalPosition()));
                    Settle();
                }
            }
        } else if (TryFind("stud1")) {
            for (const auto& [stud, to] : Solvers::kStarThreads) {
                Drag(ToPoint(Find(stud).GetPosition()), to);
                Settle();
            }
        } else {
            throw std::runtime_error("No way to solve " + game.GetName().Str());
        }
    }

    void SortBelongings(const BelongingsMG::StateMGBelongings& game)
    {
        for (BelongingsMG::DrawerBox* const drawer : Find<Core::DisplayObjectContainer>("MainContainer")
                                                         .GetChildrenOfKind<BelongingsMG::DrawerBox>()) {
            if (!drawer->GetItem()) {
                continue;
            }
            ClickOn(*drawer);
            const BelongingsMG::Belonging& belonging = *drawer->GetItem();
            const TVec2 basket = game.FindBasketOf(belonging)->GetGlobalPosition() + TVec2{18, -20};
            Drag(ToPoint(belonging.GetGlobalPosition()), ToPoint(basket));
            Settle();
        }
    }

    void LayPipes(const Pipes::StateMGPipes& game)
    {
        const auto& main = Find<Core::DisplayObjectContainer>("MainContainer");
        const Pipes::Map& map = *main.GetChildrenOfKind<Pipes::Map>().at(0);
        const auto sourceOf = [&](int type) -> const Pipes::Pipe& {
            for (const Pipes::Pipe* const pipe : main.GetChildrenOfKind<Pipes::Pipe>()) {
                if (!pipe->IsCopy() && pipe->GetType() == type) {
                    return *pipe;
                }
            }
            throw std::runtime_error("The pipes have no source of a type");
        };
        std::map<int, int> counts;
        for (int type = 0; type < Pipes::kPipeTypes; ++type) {
            counts[type] = sourceOf(type).GetCount();
        }
        for (const auto& [type, cell] : Solvers::ChainPipes(game.GetBoard(), counts)) {
            Drag(ToPoint(sourceOf(type).GetGlobalPosition()),
                 ToPoint(map.LocalToGlobal(map.GetLayout().PositionOf(cell))));
            Settle();
        }
    }

    /// Skips the mini-game once the skip button is charged, and continues from its complete screen.
    void SkipGame(const TString& look, const TString& place)
    {
        Go(look, look);
        const auto usable = [] {
            const Core::DisplayObject* const button = TryFind("skipThisMinigame");
            return button && button->GetAlpha() == 1;
        };
        if (!StepUntil(usable, 120'000)) {
            throw std::runtime_error("The skip button of " + look.Str() + " does not appear");
        }
        ClickOn("skipThisMinigame");
        CollectAnyReward();
        WaitForState("minigame_complete");
        ClickOn("btn_continue");
        ReturnTo(place);
    }

    /// Waits to be there, and closes the messages that come up on the way.
    void ReturnTo(const TString& place)
    {
        const bool back = StepUntil(
            [&] {
                if (const Core::DisplayObject* ok = TryFind("btn_ok"); ok && IsShown("btn_ok")) {
                    ClickOn(*ok);
                }
                return IsInState(place);
            },
            20'000);
        if (!back) {
            Photograph("playthrough_failed");
            throw std::runtime_error("The game did not come back to " + place.Str());
        }
        Settle();
        if (m_restartInEveryScene && IsHinted(place)) {
            ContinueAfterRestart(place);
        }
        ExpectHintLeadsOn();
    }

    /// Quits, starts the game again and continues from the main menu, which leads back into the place.
    void ContinueAfterRestart(const TString& place)
    {
        if (!Restart()) {
            throw std::runtime_error("The game does not start again");
        }
        ReachMainMenu();
        ClickOn("btn_play");
        WaitForState(place);
        ++m_restarts;
    }

    bool m_restartInEveryScene = false;
    bool m_demanding = false;
    int m_restarts = 0;

    static Nuvra::States::Scene& Scene() { return CurrentScene<Nuvra::States::Scene>(); }

    void PlayToTheCredits()
    {
        Talk("fenn_meet", "jetty");
        Photograph("story_jetty");
        Take("oar_shaft");
        ExpectMapMarks("jetty", "boathouse");
        ClickOn("fenn_waiting");
        // Fenn speaks up, once, when the player lingers on his jetty.
        const TString urged = "_TIMED_EVENT_level/story/jetty@fenn_mist";
        StepTime(20'000);
        EXPECT_FALSE(Game().GetCondition(urged));
        StepTime(6'000);
        EXPECT_TRUE(Game().GetCondition(urged));
        Photograph("story_jetty_urged");

        Go("boathouse", "boathouse");
        Photograph("story_boathouse");
        EXPECT_FALSE(IsShown("net_loft"));
        PlayGame("tackle_chest", "boathouse");
        Search("net_loft", "boathouse");
        ASSERT_TRUE(Owns("oar_blade"));
        ASSERT_TRUE(HasTool("tool_lantern"));
        UseTool("tool_lantern", "dark_corner_1");
        Take("matches");
        Photograph("story_boathouse_lit");
        UseOn("oar_blade", "oar_shaft");
        ASSERT_TRUE(Owns("oar"));
        Go("jetty", "jetty");
        UseOn("oar", "rowlock_1");

        Go("square", "square");
        Photograph("story_square");
        Go("well", "well");
        ClickOn("rope_1");
        ClickOn("moss_1");
        Take("watering_can");
        ReturnTo("square");
        ExpectMapMarks("square", "library");

        Go("library", "library");
        Photograph("story_library");
        Talk("odile_meet", "library");
        PlayGame("lost_property", "library");
        Search("reading_desk", "library");
        ASSERT_TRUE(Owns("key"));
        ASSERT_TRUE(HasTool("tool_phcmra"));
        Gather("chart_scraps", "chart", 6, "library");
        UseOn("chart", "chart_stand_1");

        Go("square", "square");
        UseOn("key", "gate_1");
        Go("glasshouse", "glasshouse");
        Photograph("story_glasshouse");
        UseOn("watering_can", "urn_1");
        Take("moonflower");
        Go("still", "still");
        Photograph("story_still");
        ExpectMapMarks("still", "still");
        UseOn("matches", "burner_1");
        ReturnTo("glasshouse");
        PlayGame("still_pipes", "glasshouse");
        ASSERT_TRUE(Owns("lamp_oil"));

        Go("square", "square");
        Go("library", "library");
        UseOn("moonflower", "vase_1");
        Talk("odile_thanks", "library");

        Go("square", "square");
        Go("jetty", "jetty");
        UseOn("lamp_oil", "ferry_lamp_1");
        Go("island", "island");
        Photograph("story_island");
        Gather("crest_pieces", "crest", 4, "island");
        UseOn("crest", "seat_1");
        EXPECT_FALSE(IsShown("door_lamps"));
        ClickOn("door_carving");
        UseTool("tool_phcmra", "door_carving");
        EXPECT_FALSE(IsShown("door_carving"));
        PlayGame("door_lamps", "island");

        Go("lantern_room", "lantern_room");
        Photograph("story_lantern_room");
        PlayGame("bench_drawers", "lantern_room");
        Search("keepers_bench", "lantern_room");
        ASSERT_TRUE(Owns("crank"));
        UseOn("crank", "gear_1");
        ASSERT_TRUE(HasTool("mgnf_lens_1"));
        EXPECT_FALSE(IsShown("lenses"));
        UseTool("mgnf_lens_1", "maker_plate_1");
        Photograph("story_lantern_room_read");
        PlayGame("lenses", "lantern_room");
        Gather("heart_parts", "heart", 4, "lantern_room");
        UseOn("heart", "vantor_1");

        WaitForState("ending");
        Photograph("story_ending");
        for (int page = 1; page < kEndingPages; ++page) {
            ClickOn("btn_next");
        }
        EXPECT_FALSE(IsShown("btn_next"));
        Photograph("story_ending_last");
        ClickOn("btn_done");
        WaitForState("credits");
    }
};

TEST_F(Playthrough, GoesFromAnEmptyDataFolderToTheCredits)
{
    BeginStory("relaxed");
    PlayToTheCredits();
}

/// The story with frames drawn, and each compared with the same frame drawn whole.
class PlaythroughOnScreen : public Playthrough {
protected:
    PlaythroughOnScreen() : Playthrough(RedrawCheckPeriod(kRedrawCheckPeriod)) {}

    /// A frame that is compared is drawn twice in software and read back, which costs more than all the rest.
    static constexpr int kRedrawCheckPeriod = 4;

    void TearDown() override
    {
        Playthrough::TearDown();
        const TF50::Test::RedrawCheck* const check = GetRedrawCheck();
        if (check && check->ComparedFrames() > kFramesWorthCounting) {
            // Most frames change all of the screen or none of it; those that change some are what counts.
            EXPECT_GT(check->PartlyDrawnFrames(), check->ComparedFrames() / 5) << check->ComparedFrames();
        }
    }

    static constexpr int kFramesWorthCounting = 1000;
};

TEST_F(PlaythroughOnScreen, GoesToTheCreditsAtTheDemandingDifficultyWithEveryGameSolvedByHand)
{
    m_demanding = true;
    BeginStory("demanding");
    PlayToTheCredits();
}

TEST_F(Playthrough, ReachesTheCreditsWhenTheGameIsRestartedInEveryScene)
{
    m_restartInEveryScene = true;
    BeginStory("relaxed");
    PlayToTheCredits();
    EXPECT_GE(m_restarts, 25);
}

} // namespace
} // namespace ZKT::Test
