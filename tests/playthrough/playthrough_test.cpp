#include "adventure/inventory/uiitems.h"
#include "core/foundation/stringtable.h"
#include "core/render/textures/texture.h"
#include "framework/display/bitmap.h"
#include "framework/display/descendants.h"
#include "framework/display/text.h"
#include "framework/display/widgets/simplebutton.h"
#include "game/scenes/book/dynamicbook.h"
#include "game/scenes/hidden/hogmanager.h"
#include "game/scenes/hidden/hogplane.h"
#include "game/scenes/hidden/nuvralevel.h"
#include "game/scenes/map/mapplace.h"
#include "game/scenes/map/nuvramap.h"
#include "game/scenes/scene.h"
#include "game/shell/datascript.h"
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

/// How many pixels of the object's pictures are more than half opaque.
int SolidPixels(const Core::DisplayObject& object)
{
    int solid = 0;
    if (const auto* const bitmap = Core::ObjectCast<Core::Bitmap>(&object)) {
        if (const auto image = bitmap->GetImage()) {
            for (int y = 0; y < image->GetHeight(); ++y) {
                for (int x = 0; x < image->GetWidth(); ++x) {
                    solid += image->GetPixelAlpha(x, y) > 128 ? 1 : 0;
                }
            }
        }
    }
    if (const auto* const container = Core::ObjectCast<Core::DisplayObjectContainer>(&object)) {
        for (const auto& child : container->GetChildren()) {
            solid += SolidPixels(*child);
        }
    }
    return solid;
}

/// Whether a bitmap of the container, or of one inside it, shows that image.
bool ShowsImage(const Core::DisplayObjectContainer& container, const std::shared_ptr<TTexture>& image)
{
    return std::ranges::any_of(container.GetChildren(), [&](const auto& child) {
        const auto* const bitmap = Core::ObjectCast<Core::Bitmap>(child.get());
        const auto* const inner = Core::ObjectCast<Core::DisplayObjectContainer>(child.get());
        return (bitmap && bitmap->GetImage() == image) || (inner && ShowsImage(*inner, image));
    });
}

/// The whole story, from an empty data folder to the credits, played by clicks as a player plays it.
class Playthrough : public QuillmereFixture {
protected:
    static constexpr int kEndingPages = 3;
    /// Every step of the story that the diary keeps, from the evening boat to the Vantor's waking.
    static constexpr int kDiaryPages = 23;
    /// The least that a thing must cover to be seen and clicked: a patch of 20 by 20 pixels.
    static constexpr int kVisiblePixels = 400;

    explicit Playthrough(int checkRedrawsEvery = RedrawCheckPeriod(0))
        : QuillmereFixture(Launch::Now, checkRedrawsEvery)
    {
    }

    /// In a place or a close-up, the hint bottle has a step to show: the thing that it points at, when the
    /// step is one of this scene, or else a thought that says where to go.
    static void ExpectHintLeadsOn()
    {
        // While the Vantor wakes, before the last pages, the story has no step left.
        if (Game().GetCondition("level/story/lantern_room@vantor_1")) {
            return;
        }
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

    /// The picture of that name is on the screen, and large enough to be seen.
    static void ExpectDrawn(const TString& picture)
    {
        EXPECT_TRUE(IsShown(picture)) << picture.Str() << " is hidden";
        const Core::DisplayObject* const object = TryFind(picture);
        EXPECT_GE(object ? SolidPixels(*object) : 0, kVisiblePixels) << picture.Str() << " shows nothing";
    }

    /// A thing that the player must use something on is drawn before, and what the use leaves after.
    void UseOnDrawn(const TString& item, const TString& target)
    {
        ExpectDrawn(target + "_1");
        UseOn(item, target + "_1");
        EXPECT_FALSE(IsShown(target + "_1")) << target.Str();
        ExpectDrawn(target + "_after");
    }

    /// The one of Fenn's buttons that is shown says what he still waits for.
    static void ExpectFennThinks(const char* thought)
    {
        for (const char* name : {"fenn_waiting", "fenn_waiting_lamp", "fenn_waiting_oar", "fenn_ready"}) {
            EXPECT_EQ(IsShown(name), TString(name) == thought) << name;
        }
    }

    /// The main menu's first button, then the difficulty, the cut-scene to its end, and the opening pages.
    void BeginStory(const TString& difficulty)
    {
        ReachMainMenu();
        ClickOn("btn_play");
        WaitForState("difficulty");
        EXPECT_FALSE(IsShown("anew"));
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
        Listen(spot, place);
    }

    /// Clicks through a conversation that has opened, or opens by itself, to its end.
    void Listen(const TString& conversation, const TString& place)
    {
        WaitForState(conversation);
        while (IsInState(conversation)) {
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
        ClickEverySearchObject(look);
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
        } else if (Core::ObjectCast<LightsOutMG::StateMGLightsOut>(&game) && IsInState("door_lamps")) {
            OpenTheDoorByTheCarving();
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

    /// Presses the lamps that the carving over the door shows, as a player does with its photograph beside
    /// the lock, and nothing else.
    void OpenTheDoorByTheCarving()
    {
        ExpectDrawn("carving_photo");
        const Nuvra::DataScript key("level/story/textures_island/door_key.lua");
        const std::vector<TLuaTable> cells = key.GetTable("doorKey").Tables();
        ASSERT_FALSE(cells.empty());
        auto& lights = Find<Core::DisplayObjectContainer>("lights");
        for (const TLuaTable& cell : cells) {
            ASSERT_TRUE(IsInState("door_lamps")) << "the lock opened before the last carved lamp";
            ClickOn(*lights.GetChildAt(cell.GetIntAt(1) * kLockSide + cell.GetIntAt(2)));
        }
    }

    static constexpr int kLockSide = 5;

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
        ExpectFennThinks("fenn_waiting");
        UseOn("oar", "rowlock_1");
        ExpectFennThinks("fenn_waiting_lamp");

        Go("square", "square");
        Photograph("story_square");
        Go("well", "well");
        ClickOn("crank_1");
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
        UseOnDrawn("chart", "chart_stand");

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
        UseOnDrawn("moonflower", "vase");
        // Odile thanks the player as the flower goes into her vase.
        Listen("odile_thanks", "library");
        Photograph("story_library_done");

        Go("square", "square");
        Go("jetty", "jetty");
        UseOnDrawn("lamp_oil", "ferry_lamp");
        ExpectFennThinks("fenn_ready");
        Photograph("story_jetty_ready");
        EXPECT_FALSE(DiaryOpensOn("diary_16")) << "the crossing is told before it was made";
        Go("island", "island");
        Photograph("story_island");
        EXPECT_TRUE(DiaryOpensOn("diary_16")) << "the crossing is not told";
        Gather("crest_pieces", "crest", 4, "island");
        UseOn("crest", "seat_1");
        EXPECT_FALSE(IsShown("door_lamps"));
        ClickOn("door_carving");
        UseTool("tool_phcmra", "door_carving");
        EXPECT_FALSE(IsShown("door_carving"));
        EXPECT_FALSE(IsShown("door_open"));
        PlayGame("door_lamps", "island");
        ExpectDrawn("door_open");
        Photograph("story_island_open");

        Go("lantern_room", "lantern_room");
        Photograph("story_lantern_room");
        PlayGame("bench_drawers", "lantern_room");
        Search("keepers_bench", "lantern_room");
        ASSERT_TRUE(Owns("crank"));
        UseOn("crank", "gear_1");
        ExpectDrawn("gear_after");
        ASSERT_TRUE(HasTool("mgnf_lens_1"));
        EXPECT_FALSE(IsShown("lenses"));
        ExpectDrawn("maker_plate");
        UseTool("mgnf_lens_1", "maker_plate_1");
        ExpectDrawn("maker_plate_after");
        EXPECT_TRUE(Game().GetCondition("level/story/lantern_room@plate_read"));
        Photograph("story_lantern_room_read");
        // With the diary made, as it is once the player has looked in it, the game's end writes its page.
        (void)Game().GetDiaryBook();
        PlayGame("lenses", "lantern_room");
        // Its prize has gone from the inventory into the Vantor's lamp.
        EXPECT_FALSE(Owns("star"));
        if (!IsShown("ItemPanel")) {
            ClickOn("toggle_item_panel_visibility");
        }
        ASSERT_TRUE(IsShown("ItemPanel"));
        const Core::DisplayObject* const star = Game().GetItemsBar().GetItemBox().FindChildByName("star");
        EXPECT_FALSE(star && star->IsVisibleInHierarchy());
        Photograph("story_lenses_done");
        ExpectDrawn("star_in_lamp");
        Gather("heart_parts", "heart", 4, "lantern_room");
        ClickOn("toggle_diary_panel_visibility");
        WaitForState("diary");
        Photograph("story_diary");
        ExpectDiaryTellsHowTheGamesEnded();
        ClickOn("btn_close");
        WaitForState("lantern_room");
        // The Vantor is seen waking before the last pages begin.
        UseOn("heart", "vantor_1");
        ExpectDrawn("vantor_after");
        StepTime(2000);
        EXPECT_TRUE(IsInState("lantern_room"));
        Photograph("story_vantor_awake");
        EXPECT_EQ(Game().GetDiaryBook().GetPageCount(), kDiaryPages);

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

    /// Opens the diary from the status bar, on its latest pages, and sees whether one of them is that page.
    bool DiaryOpensOn(const TString& page)
    {
        const TString stage = CurrentScene<Nuvra::States::Scene>().GetSceneName();
        ClickOn("toggle_diary_panel_visibility");
        WaitForState("diary");
        Photograph("story_diary_in_" + stage.Str());
        const TString words = TPlatform::Instance()->GetStringTable().GetString(page);
        const auto texts = Core::GetDescendantsOfKind<Core::Text>(CurrentScene().GetRootContainer());
        const bool shown = std::ranges::any_of(texts, [&](const Core::Text* text) {
            return text->IsVisibleInHierarchy() && text->GetLabel() == words;
        });
        ClickOn("btn_close");
        WaitForState(stage);
        return shown;
    }

    /// Turns back through the open diary: its pages of the story's games tell of a solve where the game was
    /// solved, at the demanding difficulty, and of a skip where it was skipped.
    void ExpectDiaryTellsHowTheGamesEnded()
    {
        std::vector<TString> words;
        for (int sheet = 0; sheet <= kDiaryPages / 2; ++sheet) {
            for (const Core::Text* const text :
                 Core::GetDescendantsOfKind<Core::Text>(CurrentScene().GetRootContainer())) {
                if (text->IsVisibleInHierarchy()) {
                    words.push_back(text->GetLabel());
                }
            }
            if (!IsShown("btn_back_diary")) {
                break;
            }
            ClickOn("btn_back_diary");
        }
        const auto& strings = TPlatform::Instance()->GetStringTable();
        const auto tells = [&](const TString& label) {
            return std::ranges::find(words, strings.GetString(label)) != words.end();
        };
        for (const char* const page : {"diary_9", "diary_14", "diary_18", "diary_22"}) {
            EXPECT_EQ(tells(page), m_demanding) << page;
            EXPECT_EQ(tells(TString(page) + "_skipped"), !m_demanding) << page;
        }
    }

    /// From the credits, the main menu of a story that is over: the Vantor burns, and the story begins anew.
    void PlayAgainFromTheMenu()
    {
        ClickOn("btn_done");
        WaitForState("mainmenu");
        Photograph("story_over_main_menu");
        const auto& menu = CurrentScene().GetRootContainer();
        EXPECT_TRUE(ShowsImage(menu, TTexture::Get("level/menus/credits_page")));
        EXPECT_FALSE(ShowsImage(menu, TTexture::Get("level/menus/title")));
        EXPECT_EQ(Find<Core::SimpleButton>("btn_play").GetStateLabel(Core::VisualState::Up),
                  TPlatform::Instance()->GetStringTable().GetString("menu_play_again"));

        // The choice says that it begins the story anew, and leaving it keeps the finished story.
        ClickOn("btn_play");
        WaitForState("difficulty");
        Photograph("story_over_difficulty");
        EXPECT_TRUE(IsShown("anew"));
        ClickOn("btn_close");
        WaitForState("mainmenu");
        EXPECT_TRUE(Game().GetCondition("level/story/ending"));

        ClickOn("btn_play");
        WaitForState("difficulty");
        ClickOn("btn_demanding");
        WaitForState("cutscene");
        EXPECT_FALSE(Game().GetCondition("level/story/ending"));
        EXPECT_FALSE(Game().GetCondition("level/story/fenn_meet"));
        EXPECT_TRUE(Game().GetCondition("_game_difficulty_@1"));
        StepTime(4000);
        WaitForState("opening");
        ClickOn("btn_done");
        WaitForState("jetty");
        EXPECT_TRUE(IsShown("fenn_meet"));
        EXPECT_EQ(Game().GetDiaryBook().GetPageCount(), 1);
    }
};

TEST_F(Playthrough, GoesFromAnEmptyDataFolderToTheCreditsAndBeginsAgain)
{
    BeginStory("relaxed");
    PlayToTheCredits();
    PlayAgainFromTheMenu();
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
