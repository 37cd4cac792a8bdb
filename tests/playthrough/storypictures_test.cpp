#include "adventure/inventory/uiitems.h"
#include "adventure/states/interactivelevel.h"
#include "adventure/thought.h"
#include "core/foundation/stringtable.h"
#include "core/render/text/textgraphic.h"
#include "framework/display/descendants.h"
#include "framework/display/text.h"
#include "game/hud/statusbar.h"
#include "game/scenes/hidden/hogmanager.h"
#include "game/scenes/hidden/hogplane.h"
#include "game/scenes/hidden/nuvralevel.h"
#include "game/scenes/map/mapplace.h"
#include "minigames/lightsout/statemglightsout.h"
#include "minigames/mathtriangle/mgmathtriangle.h"
#include "tests/minigames/solvers.h"
#include "tests/support/quillmerefixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace ZKT::Test {
namespace {

/// The story's places and close-ups as the player sees them: where their pictures stand, and what a use
/// leaves.
class StoryPictures : public QuillmereFixture {
protected:
    StoryPictures()
    {
        ReachMainMenu();
        SetDifficulty(Difficulty::Relaxed);
        Game().AddCondition("level/story/fenn_meet");
    }

    void Visit(const TString& place, const std::vector<TString>& conditions = {})
    {
        for (const TString& condition : conditions) {
            Game().AddCondition(condition);
        }
        OpenLevel("level/story/" + place + ".lua");
    }

    static TRect BoundsOf(const TString& name) { return Find(name).GetGlobalBounds(); }

    static TRect Grown(const TRect& box, int by)
    {
        return {box.left - by, box.top - by, box.right + by, box.bottom + by};
    }

    static bool Holds(const TRect& outer, const TRect& inner) { return outer.Union(inner) == outer; }

    /// Takes the item or the tool, and clicks with it on the target.
    void UseOn(const TString& item, const TString& target)
    {
        const Core::DisplayObject* const held = Game().GetItemsBar().GetItemBox().FindChildByName(item);
        ClickOn(held ? *held : Find(item));
        const TPoint point = PointOn(Find(target));
        MouseMove(point);
        Step();
        Click(point);
    }

    /// The remark that the place shows, if any is to be seen.
    static TString ShownThought()
    {
        const auto* const level =
            Core::ObjectCast<FreeNavigationLibrary::States::InteractiveLevel>(Game().GetCurrentLevel().get());
        const FreeNavigationLibrary::Thought* const thoughts = level ? level->GetThoughts() : nullptr;
        const Core::DisplayObject* const bar =
            thoughts ? thoughts->GetChildAt<Core::DisplayObject>(0) : nullptr;
        return bar && bar->IsVisibleInHierarchy() && bar->GetAlpha() > 0 ? thoughts->GetText() : TString();
    }

    /// The share of the pixels of the box that differ between the two screens, in some channel by more than
    /// `least` levels.
    static double ChangedShare(const Image& before, const Image& after, const TRect& box, int least = 0)
    {
        const auto differs = [least](TColor32 first, TColor32 second) {
            return std::abs(first.GetRed() - second.GetRed()) > least ||
                   std::abs(first.GetGreen() - second.GetGreen()) > least ||
                   std::abs(first.GetBlue() - second.GetBlue()) > least;
        };
        int changed = 0;
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) {
                changed += differs(before.View().At(x, y), after.View().At(x, y));
            }
        }
        return static_cast<double>(changed) / (box.Width() * box.Height());
    }
};

// A picture's shadow reaches this far beyond the box that it belongs in.
constexpr int kShadow = 10;
// How far the arrows of an exit reach from their middle.
constexpr int kArrowsReach = 20;

// The glasshouse urn's mouth, where the moonflower grows, as the painting draws it.
constexpr TRect kUrnMouth{452, 420, 572, 480};

TEST_F(StoryPictures, TheMoonflowerGrowsOutOfTheUrnAndTheWayBackStandsClearOfIt)
{
    Visit("glasshouse");
    const TRect urn = BoundsOf("urn_1");
    Visit("glasshouse", {"level/story/glasshouse@urn_1"});
    ASSERT_TRUE(IsShown("moonflower"));
    const TRect flower = BoundsOf("moonflower");
    EXPECT_GE(flower.bottom, kUrnMouth.top + kUrnMouth.Height() / 3);
    EXPECT_LE(flower.bottom, kUrnMouth.bottom);
    EXPECT_NEAR(flower.Centre().x, kUrnMouth.Centre().x, 8);

    const TRect back = BoundsOf("square");
    EXPECT_TRUE(back.right <= urn.left || back.left >= urn.right)
        << back.left << "-" << back.right << " lies below the urn";
}

TEST_F(StoryPictures, TheCanWatersTheUrnWhenItsBowlIsClickedBelowTheMouth)
{
    Visit("glasshouse", {"_zkt_item_@watering_can"});
    const Core::DisplayObject* const can = Game().GetItemsBar().GetItemBox().FindChildByName("watering_can");
    ASSERT_TRUE(can);
    ClickOn(*can);
    // The heron on the urn's bowl, which a player aims at.
    const TPoint heron{512, 505};
    MouseMove(heron);
    Step();
    Click(heron);
    EXPECT_TRUE(StepUntil([] { return IsShown("moonflower"); })) << "the can is not used on the urn";
}

TEST_F(StoryPictures, TheMendedOarLiesInTheBoatWithTheWayAcrossMarkedBesideIt)
{
    Visit("jetty", {"level/story/jetty@rowlock_1", "level/story/jetty@ferry_lamp_1"});
    ASSERT_TRUE(IsShown("rowlock_after"));
    const TRect oar = BoundsOf("rowlock_after");
    EXPECT_TRUE(Holds(Grown(BoundsOf("rowlock_1"), kShadow), oar));

    // An exit's arrows stand in the middle of its area.
    ASSERT_TRUE(IsShown("island"));
    const TRect arrows = Grown(TRect::FromSize(BoundsOf("island").Centre(), 0, 0), kArrowsReach);
    EXPECT_FALSE(arrows.Overlaps(oar));
}

TEST_F(StoryPictures, TheWellsCrankHaulsItsBucketAndTheCanStandsWhereTheMossWas)
{
    Visit("square");
    EXPECT_TRUE(IsShown("well_rope"));
    EXPECT_FALSE(IsShown("well_hauled"));
    ClickOn("well");
    WaitForState("well");
    EXPECT_TRUE(IsShown("rope_down"));
    const TRect moss = BoundsOf("moss_1");
    // The handle of the crank, on the right of the roller.
    Click(TPoint{748, 302});
    Step(5);
    EXPECT_FALSE(IsShown("rope_down")) << "the crank does not wind the rope";
    ClickOn("moss_1");
    ASSERT_TRUE(IsShown("watering_can"));
    EXPECT_TRUE(Holds(moss, BoundsOf("watering_can")));

    // The square shows the well as the close-up left it.
    ClickOn("watering_can");
    WaitForState("square");
    EXPECT_FALSE(IsShown("well_rope"));
    EXPECT_TRUE(IsShown("well_hauled"));
}

TEST_F(StoryPictures, TheStillsLitBurnerShowsInItsCloseUpAndThenInTheGlasshouse)
{
    Visit("glasshouse", {"_zkt_item_@matches"});
    EXPECT_FALSE(IsShown("still_lit"));
    const TRect still = BoundsOf("still");
    Draw();
    const Image cold = Screenshot();
    ClickOn("still");
    WaitForState("still");
    UseOn("matches", "burner_1");
    StepTime(1000);
    EXPECT_TRUE(IsInState("still"));
    EXPECT_TRUE(IsShown("burner_after"));
    WaitForState("glasshouse");
    EXPECT_TRUE(Game().GetCondition("level/story/still"));
    EXPECT_TRUE(IsShown("still_pipes"));
    ASSERT_TRUE(IsShown("still_lit"));
    const TRect flame = BoundsOf("still_lit");
    EXPECT_TRUE(Holds(still, flame));
    Draw();
    EXPECT_GT(ChangedShare(cold, Screenshot(), flame), 0.3);
}

/// The words of the maker's plate, read under the magnifier, are a remark on the moment: they go when the
/// player turns to something that opens over the lantern room, and are not there on the way back.
class PlateWords : public StoryPictures, public testing::WithParamInterface<std::array<const char*, 3>> {};

TEST_P(PlateWords, GoWhenSomethingOpensOverTheRoom)
{
    const auto [opener, opened, closer] = GetParam();
    Visit("lantern_room",
          {"level/story/lantern_room@gear_1", "_zkt_tool_@mgnf_lens_1", "level/story/lenses"});
    UseOn("mgnf_lens_1", "maker_plate_1");
    StepTime(500);
    EXPECT_GE(ShownThought().Find("Wind my gear"), 0);
    ClickOn(opener);
    WaitForState(opened);
    ClickOn(closer);
    WaitForState("lantern_room");
    EXPECT_EQ(ShownThought(), TString());
}

INSTANTIATE_TEST_SUITE_P(
    GatheringAndDiary, PlateWords,
    testing::Values(std::array<const char*, 3>{"heart_parts", "heart_parts", "backButton"},
                    std::array<const char*, 3>{"toggle_diary_panel_visibility", "diary", "btn_close"}));

TEST_F(StoryPictures, TheReadMakersPlateShinesPlainlyInTheRoom)
{
    Visit("lantern_room", {"level/story/lantern_room@gear_1", "level/story/lantern_room@gear_wound",
                           "_zkt_tool_@mgnf_lens_1"});
    const TRect plate = Grown(BoundsOf("maker_plate_1"), kShadow);
    Draw();
    const Image unread = Screenshot();
    UseOn("mgnf_lens_1", "maker_plate_1");
    StepTime(500);
    ASSERT_TRUE(IsShown("maker_plate_after"));
    // Moved off the plate, so that the pointer hides nothing of it.
    MouseMove({512, 100});
    Step();
    Draw();
    // A change of this many levels is one that the eye sees from the room.
    constexpr int kPlain = 24;
    EXPECT_GT(ChangedShare(unread, Screenshot(), plate, kPlain), 0.3);
}

TEST_F(StoryPictures, WindingTheGearSaysThatItsSpringIsWoundOnce)
{
    Visit("lantern_room", {"_zkt_item_@crank"});
    UseOn("crank", "gear_1");
    StepTime(500);
    EXPECT_TRUE(IsShown("gear_after"));
    EXPECT_GE(ShownThought().Find("spring"), 0) << ShownThought().Str();

    Visit("lantern_room");
    StepTime(500);
    EXPECT_EQ(ShownThought(), TString());
}

/// The Vantor's brass is bright and far redder than it is blue, which neither the stones of the wall nor the
/// sky behind the windows are, by either light of the room.
static bool IsBrass(TColor32 pixel)
{
    const int red = pixel.GetRed();
    const int green = pixel.GetGreen();
    const int blue = pixel.GetBlue();
    return red >= 120 && red >= green && green > blue && (red - blue) * 100 >= red * 62;
}

/// The highest row of the area in which a few pixels are brass; its bottom when none is.
static int TopOfBrass(const Image& screen, const TRect& area)
{
    constexpr int kFew = 3;
    for (int y = area.top; y < area.bottom; ++y) {
        int brass = 0;
        for (int x = area.left; x < area.right; ++x) {
            brass += IsBrass(screen.View().At(x, y));
        }
        if (brass >= kFew) {
            return y;
        }
    }
    return area.bottom;
}

TEST_F(StoryPictures, TheVantorLiftsItsHeadAsItWakes)
{
    Visit("lantern_room", {"level/story/lantern_room@gear_1", "level/story/lantern_room@gear_wound",
                           "level/story/lantern_room@maker_plate_1", "level/story/lantern_room@plate_read",
                           "level/story/lenses", "_zkt_item_@heart"});
    // The head stands above the hollow of the heart, on the side of the beak, and below the roof's beam.
    const TRect heart = BoundsOf("vantor_1");
    constexpr int kUnderTheBeam = 36;
    // Most of the head's own height.
    constexpr int kRise = 30;
    const auto topOfHead = [&] {
        Draw();
        return TopOfBrass(Screenshot(), {heart.left, kUnderTheBeam, heart.Centre().x, heart.top});
    };
    ASSERT_EQ(ShownThought(), TString());
    const int asleep = topOfHead();
    UseOn("heart", "vantor_1");
    StepTime(500);
    ASSERT_TRUE(IsShown("vantor_after"));
    const int awake = topOfHead();
    EXPECT_LT(awake, asleep - kRise) << "asleep at " << asleep << ", awake at " << awake;
}

TEST_F(StoryPictures, TheOpenedTackleChestStandsOpenWithItsLadderWhereTheLoftIsReached)
{
    Visit("boathouse");
    EXPECT_TRUE(IsShown("padlock"));
    EXPECT_FALSE(IsShown("chest_open"));
    EXPECT_FALSE(IsShown("net_loft"));
    Draw();
    const Image closed = Screenshot();

    Visit("boathouse", {"level/story/tackle_chest"});
    EXPECT_FALSE(IsShown("padlock"));
    EXPECT_TRUE(IsShown("chest_open"));
    ASSERT_TRUE(IsShown("net_loft"));
    Draw();
    const Image open = Screenshot();
    // The ladder fills a good part of the place that leads up to the loft, and the chest itself has changed.
    EXPECT_GT(ChangedShare(closed, open, BoundsOf("net_loft")), 0.25);
    EXPECT_GT(ChangedShare(closed, open, BoundsOf("tackle_chest")), 0.1);
}

TEST_F(StoryPictures, TheKeepersDrawersStandOpenOnceTheLockOfSumsIsSolvedAndTheHeroineSaysSo)
{
    Visit("lantern_room");
    EXPECT_FALSE(IsShown("drawers_open"));
    const TRect chest = BoundsOf("bench_drawers");
    Draw();
    const Image shut = Screenshot();

    ClickOn("bench_drawers");
    WaitForState("bench_drawers");
    const auto& triangle = CurrentScene<MathTriangleMG::MGMathTriangle>();
    const auto wanted = Solvers::ArrangeTriangle(triangle.GetArrangement(), triangle.GetTarget());
    for (size_t place = 0; place < wanted.size(); ++place) {
        if (triangle.GetArrangement()[place] != wanted[place]) {
            Drag(ToPoint(Find(TString::Format("number%d", wanted[place])).GetGlobalPosition()),
                 ToPoint(Find(TString::Format("place%d", static_cast<int>(place + 1))).GetGlobalPosition()));
            Settle();
        }
    }
    WaitForState("minigame_complete");
    ClickOn("btn_continue");
    WaitForState("lantern_room");

    StepTime(500);
    ASSERT_TRUE(IsShown("drawers_open"));
    EXPECT_TRUE(Holds(Grown(chest, kShadow), BoundsOf("drawers_open")));
    Draw();
    EXPECT_GT(ChangedShare(shut, Screenshot(), BoundsOf("drawers_open")), 0.3);
    EXPECT_GE(ShownThought().Find("drawers stand open"), 0) << ShownThought().Str();
    EXPECT_TRUE(IsShown("keepers_bench"));

    // It is said once; the drawers stay open.
    Visit("lantern_room");
    StepTime(500);
    EXPECT_TRUE(IsShown("drawers_open"));
    EXPECT_EQ(ShownThought(), TString());
}

TEST_F(StoryPictures, TheKeepersBenchOpenedByTheLockOfSumsHangsNoPadlockOnItsDrawers)
{
    Visit("lantern_room", {"level/story/bench_drawers", "level/story/lantern_room@drawers_opened"});
    StepTime(2000);
    ClickOn("keepers_bench");
    // The search begins by teaching a word, in a dialog over it.
    ASSERT_TRUE(StepUntil([this] {
        if (IsShown("btn_ok")) {
            ClickOn("btn_ok");
        }
        return IsInState("keepers_bench");
    }));
    // The chest of drawers under the bench begins below its beam.
    constexpr int kDrawersTop = 574;
    StepTime(600);
    const auto* const padlock =
        CurrentScene<Nuvra::States::NuvraLevel>().GetManager()->FindChildByName<Nuvra::HOGPlane>("padlock");
    ASSERT_TRUE(padlock);
    EXPECT_LE(padlock->GetGlobalBounds().bottom, kDrawersTop);
}

TEST_F(StoryPictures, TheHeartsPartsLieClearOfTheLanternRoomsThings)
{
    Visit("lantern_room");
    std::vector<TRect> things;
    for (const char* thing : {"gear_1", "maker_plate_1", "vantor_1", "bench_drawers"}) {
        things.push_back(BoundsOf(thing));
    }
    Visit("lantern_room", {"level/story/bench_drawers"});
    // The workbench, with its oil can and its tools.
    things.push_back(BoundsOf("keepers_bench"));

    Visit("heart_parts");
    for (int index = 0; index < 4; ++index) {
        const TString part = TString::Format("heart_%d", index);
        ASSERT_TRUE(IsShown(part));
        const TRect box = BoundsOf(part);
        for (const TRect& thing : things) {
            EXPECT_FALSE(box.Overlaps(thing))
                << part.Str() << " at " << box.left << "," << box.top << " lies on " << thing.left << ","
                << thing.top << "," << thing.right << "," << thing.bottom;
        }
    }
}

/// The lenses in the globe of the Vantor's lamp: a click on the lamp before they can be set says what is
/// still missing, and once they can, it opens them. Each case gives the conditions of the room, and the words
/// that the click brings, or none where it opens the lenses.
struct LampCase {
    std::vector<TString> conditions;
    const char* words;
};

void PrintTo(const LampCase& lamp, std::ostream* out)
{
    *out << lamp.conditions.size() << " conditions: \"" << lamp.words << "\"";
}

class LampLenses : public StoryPictures, public testing::WithParamInterface<LampCase> {};

TEST_P(LampLenses, SayWhatTheyStillWantUntilTheyCanBeSet)
{
    const auto& [conditions, words] = GetParam();
    Visit("lantern_room", conditions);
    ASSERT_TRUE(IsShown("lenses_askew"));
    EXPECT_FALSE(IsShown("star_in_lamp"));
    Click(PointOn(Find("lenses_askew")));
    StepTime(500);
    if (words[0] == '\0') {
        WaitForState("lenses");
        return;
    }
    EXPECT_FALSE(IsShown("lenses"));
    EXPECT_GE(ShownThought().Find(words), 0) << ShownThought().Str();
    EXPECT_GE(ShownThought().Find("lenses"), 0) << ShownThought().Str();
}

const TString kWound = "level/story/lantern_room@gear_1";
const TString kRead = "level/story/lantern_room@maker_plate_1";
INSTANTIATE_TEST_SUITE_P(BeforeAndAfterTheirTime, LampLenses,
                         testing::Values(LampCase{{}, "winding gear"}, LampCase{{kRead}, "winding gear"},
                                         LampCase{{kWound}, "maker's plate"}, LampCase{{kWound, kRead}, ""}));

TEST_F(StoryPictures, TheLampsLensesAreDrawnOnTheLampThatOpensThem)
{
    Visit("lantern_room", {"level/story/lantern_room@gear_1", "level/story/lantern_room@maker_plate_1"});
    ASSERT_TRUE(IsShown("lenses"));
    const TRect lamp = BoundsOf("lenses");
    EXPECT_TRUE(Holds(lamp, BoundsOf("lenses_askew")));
    EXPECT_TRUE(Holds(lamp, BoundsOf("star_in_lamp")));
    // Its twinkle stands in the middle of the lamp's lenses.
    EXPECT_TRUE(BoundsOf("lenses_askew").Contains(lamp.Centre()));

    Visit("lantern_room", {"level/story/lenses"});
    EXPECT_FALSE(IsShown("lenses_askew"));
    EXPECT_TRUE(IsShown("star_in_lamp"));
}

TEST_F(StoryPictures, OdileStaysAtHerLecternWhileHerChartIsGathered)
{
    Visit("library");
    const TRect odile = BoundsOf("odile");
    const TRect vase = BoundsOf("vase_1");
    Visit("chart_scraps");
    ASSERT_TRUE(IsShown("odile"));
    EXPECT_EQ(BoundsOf("odile"), odile);
    EXPECT_TRUE(IsShown("chart_stand"));
    EXPECT_TRUE(IsShown("vase"));
    EXPECT_TRUE(Holds(BoundsOf("vase"), vase));
    EXPECT_FALSE(IsShown("vase_after"));

    Visit("chart_scraps", {"level/story/library@vase_1"});
    EXPECT_TRUE(IsShown("vase_after"));
    EXPECT_FALSE(IsShown("vase"));
}

TEST_F(StoryPictures, TheTowerDoorLooksTheSameWhileTheCrestIsGathered)
{
    // The tower from the carving over the door down to the step, with the crest's seat and the lock between.
    const TRect door{440, 170, 590, 550};
    Visit("island");
    StepTime(2000);
    Draw();
    const Image island = Screenshot();
    Visit("crest_pieces");
    StepTime(2000);
    Draw();
    EXPECT_LT(ChangedShare(island, Screenshot(), door), 0.01);
}

TEST_F(StoryPictures, TheDoorsLockShowsTheLampsItsGameOpensWithLit)
{
    Visit("island");
    StepTime(2000);
    Draw();
    const Image door = Screenshot();
    Visit("door_lamps");
    StepTime(2000);
    const auto& lock = CurrentScene<LightsOutMG::StateMGLightsOut>();
    const MiniGames::GridSize side(5, 5);
    int lit = 0;
    for (const MiniGames::Cell cell : side.Cells()) {
        // The little lamps of the door's panel lie 13 pixels apart, from the upper left one at (486, 452);
        // a board counts its rows and columns from 1.
        const TPoint lamp{486 + (cell.column - 1) * 13, 452 + (cell.row - 1) * 13};
        int brightness = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const TColor32 pixel = door.View().At(lamp.x + dx, lamp.y + dy);
                brightness += (pixel.GetRed() * 3 + pixel.GetGreen() * 6 + pixel.GetBlue()) / 10;
            }
        }
        brightness /= 9;
        const bool on = lock.GetBoard().IsOn(cell);
        lit += on;
        if (on) {
            EXPECT_GT(brightness, 180) << "row " << cell.row << ", column " << cell.column;
        } else {
            EXPECT_LT(brightness, 110) << "row " << cell.row << ", column " << cell.column;
        }
    }
    // Neither a board already put out nor one wholly lit.
    EXPECT_GT(lit, 0);
    EXPECT_LT(lit, side.Count());
}

/// Before the lock of the tower door can be tried, a click on it says what is still to be done.
class DoorLock : public StoryPictures,
                 public testing::WithParamInterface<std::pair<std::vector<TString>, const char*>> {};

TEST_P(DoorLock, SaysWhatItStillWants)
{
    const auto& [conditions, thought] = GetParam();
    // The middle of the lamps on the door.
    const TPoint lock{512, 478};
    Visit("island", conditions);
    StepTime(2000);
    Click(lock);
    StepTime(500);
    EXPECT_EQ(ShownThought(), TPlatform::Instance()->GetStringTable().GetString(thought));
    EXPECT_TRUE(IsInState("island"));
}

INSTANTIATE_TEST_SUITE_P(
    BeforeItIsReady, DoorLock,
    testing::Values(std::pair<std::vector<TString>, const char*>{{}, "msg_thoughts_door_lock"},
                    std::pair<std::vector<TString>, const char*>{{"_CAMERA_PHOTO_@door_carving"},
                                                                 "msg_thoughts_door_lock_crest"},
                    std::pair<std::vector<TString>, const char*>{{"level/story/island@seat_1"},
                                                                 "msg_thoughts_door_lock_key"}));

/// The dialog that shows a gathered item whole stands over the inventory, with nothing left of the
/// gathering's panel to be seen around it, whichever kind of gathering it was.
class GatheringDone : public StoryPictures,
                      public testing::WithParamInterface<std::tuple<const char*, const char*, int>> {};

TEST_P(GatheringDone, LeavesNoPanelBehindItsDialog)
{
    const auto [gathering, item, count] = GetParam();
    Visit(gathering);
    for (int part = 0; part < count; ++part) {
        ClickOn(TString(item) + "_" + std::to_string(part));
        Step(10);
    }
    WaitForState("item_assembled");
    Draw();
    const Image shown = Screenshot();
    Game().GetStatusBar()->FindChildByName("BoxContainer")->SetVisible(false);
    Draw();
    const TRect inventory{0, 640, 1024, 768};
    EXPECT_EQ(ChangedShare(shown, Screenshot(), inventory), 0.0);
}

INSTANTIATE_TEST_SUITE_P(PiecesAndParts, GatheringDone,
                         testing::Values(std::tuple{"crest_pieces", "crest", 4},
                                         std::tuple{"chart_scraps", "chart", 6},
                                         std::tuple{"heart_parts", "heart", 4}));

TEST_F(StoryPictures, NoNameOnTheMapLiesOnARoadOrTheFerrysRoute)
{
    Visit("square",
          {"level/story/square@gate_1", "level/story/jetty@rowlock_1", "level/story/jetty@ferry_lamp_1",
           "level/story/island@seat_1", "level/story/door_lamps"});
    ClickOn("map_btn");
    WaitForState("map");
    std::vector<Core::Text*> names;
    for (auto* const place :
         Core::GetDescendantsOfKind<Nuvra::Maps::MapPlace>(CurrentScene().GetRootContainer())) {
        for (auto* const name : Core::GetDescendantsOfKind<Core::Text>(*place)) {
            names.push_back(name);
        }
    }
    ASSERT_EQ(names.size(), 7U);
    std::vector<TRect> inked;
    for (Core::Text* const name : names) {
        const TPoint corner =
            ToPoint(name->GetGlobalPosition()) + TPoint{Core::Text::kMargin, Core::Text::kMargin};
        inked.push_back(name->GetTextGraphic().GetBounds().Offset(corner));
        name->SetVisible(false);
    }
    Draw();
    const Image map = Screenshot();
    for (size_t index = 0; index < names.size(); ++index) {
        int dark = 0;
        const TRect& box = inked[index];
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) {
                const TColor32 pixel = map.View().At(x, y);
                dark += pixel.GetRed() * 3 + pixel.GetGreen() * 6 + pixel.GetBlue() < 100 * 10;
            }
        }
        EXPECT_EQ(dark, 0) << names[index]->GetLabel().Str() << " " << box.left << "," << box.top << ","
                           << box.right << "," << box.bottom;
    }
}

TEST_F(StoryPictures, TheLanternRoomsMarkStandsOnTheIslandsTower)
{
    Visit("square",
          {"level/story/square@gate_1", "level/story/jetty@rowlock_1", "level/story/jetty@ferry_lamp_1",
           "level/story/island@seat_1", "level/story/door_lamps"});
    ClickOn("map_btn");
    WaitForState("map");
    // A place's mark is centred on its origin; its bounds take in its name too.
    const TPoint mark = ToPoint(Find("map_lantern_room").GetGlobalPosition());
    const TPoint island = ToPoint(Find("map_island").GetGlobalPosition());
    EXPECT_LT(std::hypot(mark.x - island.x, mark.y - island.y), 120.0);
    // Under the mark lies the tower's grey stone, neither the lake's blue nor the shore's parchment.
    Find("map_lantern_room").SetVisible(false);
    Draw();
    const TColor32 under = Screenshot().View().At(mark.x, mark.y);
    const auto [darkest, lightest] = std::minmax({under.GetRed(), under.GetGreen(), under.GetBlue()});
    EXPECT_LT(lightest - darkest, 16)
        << int(under.GetRed()) << "," << int(under.GetGreen()) << "," << int(under.GetBlue());
}

TEST_F(StoryPictures, TheLensesSayThatTheStarsOfTheirThreadsAreTheLenses)
{
    Visit("lenses", {"level/story/lantern_room@gear_1", "level/story/lantern_room@maker_plate_1"});
    const TString words = Find<Core::Text>("instructions").GetLabel();
    EXPECT_NE(words.Find("lenses"), -1) << words.Str();
    EXPECT_NE(words.Find("star"), -1) << words.Str();
}

TEST_F(StoryPictures, TheStillsPipesSpeakOfItsOilAndItsJar)
{
    Visit("still_pipes", {"level/story/still"});
    const TString words = Find<Core::Text>("instructions").GetLabel();
    EXPECT_NE(words.Find("oil"), -1) << words.Str();
    EXPECT_NE(words.Find("jar"), -1) << words.Str();
    EXPECT_EQ(words.Find("cistern"), -1) << words.Str();
}

} // namespace
} // namespace ZKT::Test
