#include "adventure/inventory/uiitems.h"
#include "adventure/states/interactivelevel.h"
#include "adventure/thought.h"
#include "core/foundation/stringtable.h"
#include "core/render/text/textgraphic.h"
#include "framework/display/bitmap.h"
#include "framework/display/descendants.h"
#include "framework/display/movieclip.h"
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

    /// Takes the item or the tool, and holds it over the target.
    TPoint HoldOver(const TString& item, const TString& target)
    {
        // A character's card may stand where the inventory was, as it does once a task is done.
        if (TryFind("ItemPanel") && !IsShown("ItemPanel")) {
            ClickOn("toggle_item_panel_visibility");
        }
        const Core::DisplayObject* const held = Game().GetItemsBar().GetItemBox().FindChildByName(item);
        ClickOn(held ? *held : Find(item));
        const TPoint point = PointOn(Find(target));
        MouseMove(point);
        Step();
        return point;
    }

    /// Takes the item or the tool, and clicks with it on the target.
    void UseOn(const TString& item, const TString& target) { Click(HoldOver(item, target)); }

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

/// The heights of the dark marks on a bright surface within the box of the screen, such as the letters of
/// an engraving, each of them a shape of touching pixels darker than most of the surface.
static std::vector<int> MarkHeights(const Image& screen, const TRect& box)
{
    const int width = box.Width();
    const int height = box.Height();
    std::vector<int> light;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            const TColor32 pixel = screen.View().At(x, y);
            light.push_back(pixel.GetRed() + pixel.GetGreen() + pixel.GetBlue());
        }
    }
    std::vector<int> sorted = light;
    std::ranges::nth_element(sorted, sorted.begin() + sorted.size() / 2);
    // Darker than three quarters of the surface's usual light.
    const int darkest = sorted[sorted.size() / 2] * 3 / 4;
    std::vector<bool> seen(light.size());
    std::vector<int> heights;
    for (int start = 0; start < static_cast<int>(light.size()); ++start) {
        if (seen[start] || light[start] >= darkest) {
            continue;
        }
        int top = height;
        int bottom = 0;
        std::vector<int> open{start};
        seen[start] = true;
        while (!open.empty()) {
            const int at = open.back();
            open.pop_back();
            const int x = at % width;
            const int y = at / width;
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    const int next = ny * width + nx;
                    if (nx >= 0 && nx < width && ny >= 0 && ny < height && !seen[next] &&
                        light[next] < darkest) {
                        seen[next] = true;
                        open.push_back(next);
                    }
                }
            }
        }
        heights.push_back(bottom - top);
    }
    return heights;
}

TEST_F(StoryPictures, TheMagnifierShowsTheWordsEngravedOnTheMakersPlate)
{
    Visit("lantern_room", {"level/story/lantern_room@gear_1", "level/story/lantern_room@gear_wound",
                           "_zkt_tool_@mgnf_lens_1"});
    const TRect plate = BoundsOf("maker_plate");
    HoldOver("mgnf_lens_1", "maker_plate");
    Draw();
    const Image screen = Screenshot();
    Photograph("story_lantern_room_magnifier");

    // Where the lens shows the face of the plate, within its rim.
    const auto& lens =
        *Find<Core::DisplayObjectContainer>("magnifying_glass_effect").GetChildAt<Core::Bitmap>(0);
    const TRect shown = lens.GetDrawInfo().sourceRect;
    const TRect onScreen = lens.GetGlobalBounds();
    const int enlarged = onScreen.Width() / shown.Width();
    ASSERT_GE(enlarged, 2);
    constexpr int kRim = 3;
    const auto lensPoint = [&](TPoint scene) {
        return TPoint{onScreen.left + (scene.x - shown.left) * enlarged,
                      onScreen.top + (scene.y - shown.top) * enlarged};
    };
    const TPoint from = lensPoint({plate.left + kRim, plate.top + kRim});
    const TPoint to = lensPoint({plate.right - kRim, plate.bottom - kRim});
    ASSERT_TRUE(Holds(onScreen, {from.x, from.y, to.x, to.y}));

    // Letters stand taller than an engraved line: those with a stem rise more than two pixels of the room.
    const std::vector<int> marks = MarkHeights(screen, {from.x, from.y, to.x, to.y});
    constexpr int kLineHeight = 2;
    const auto letters =
        std::ranges::count_if(marks, [&](int height) { return height > kLineHeight * enlarged; });
    std::string heights;
    for (const int height : marks) {
        heights += std::to_string(height) + " ";
    }
    constexpr int kLetters = 10;
    EXPECT_GE(letters, kLetters) << "marks of these heights: " << heights;
}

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

/// Wood, of a floor, a sill or a shelf, by the light of the room: warmer than it is blue, where the glass of
/// the windows and the stones of the wall are as blue as they are red, or bluer.
static bool IsWood(TColor32 pixel)
{
    return pixel.GetRed() * 4 >= pixel.GetBlue() * 5 && pixel.GetRed() > pixel.GetGreen();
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

/// The share of the box's pixels that pass the test.
template <class Test>
static double ShareOf(const Image& screen, const TRect& box, Test test)
{
    int passed = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            passed += test(screen.View().At(x, y));
        }
    }
    return static_cast<double>(passed) / (box.Width() * box.Height());
}

/// Lamplight through a window: bright, and far redder than it is blue, as neither the moon, the stars nor the
/// mist are.
static bool IsLamplit(TColor32 pixel)
{
    return pixel.GetRed() >= 200 && pixel.GetGreen() >= 120 && pixel.GetRed() - pixel.GetBlue() >= 80;
}

/// How many small lights the box holds: groups of touching lamplit pixels, each of a few pixels up to the
/// size of a window; a glow that spreads wider is not one of them.
static int SmallLights(const Image& screen, const TRect& box)
{
    constexpr int kFewest = 20;
    constexpr int kMost = 400;
    std::vector<bool> seen(static_cast<size_t>(box.Width() * box.Height()));
    const auto index = [&](TPoint at) {
        return static_cast<size_t>((at.y - box.top) * box.Width() + at.x - box.left);
    };
    int lights = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            if (seen[index({x, y})] || !IsLamplit(screen.View().At(x, y))) {
                continue;
            }
            int size = 0;
            std::vector<TPoint> next{{x, y}};
            seen[index({x, y})] = true;
            while (!next.empty()) {
                const TPoint at = next.back();
                next.pop_back();
                ++size;
                for (const TPoint step : {TPoint{1, 0}, TPoint{-1, 0}, TPoint{0, 1}, TPoint{0, -1}}) {
                    const TPoint near = at + step;
                    if (box.Contains(near) && !seen[index(near)] &&
                        IsLamplit(screen.View().At(near.x, near.y))) {
                        seen[index(near)] = true;
                        next.push_back(near);
                    }
                }
            }
            lights += size >= kFewest && size <= kMost;
        }
    }
    return lights;
}

/// The share of the box's pixels whose brightness differs much from that of the pixel two to their right or
/// two below them: the outlines and the modelling of a thing against a plain ground.
static double EdgeShare(const Image& screen, const TRect& box)
{
    constexpr int kStep = 2;
    constexpr int kMuch = 30;
    const auto brightness = [&](int x, int y) {
        const TColor32 pixel = screen.View().At(x, y);
        return (pixel.GetRed() * 3 + pixel.GetGreen() * 6 + pixel.GetBlue()) / 10;
    };
    int edges = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            const int here = brightness(x, y);
            edges += std::abs(here - brightness(x + kStep, y)) > kMuch ||
                     std::abs(here - brightness(x, y + kStep)) > kMuch;
        }
    }
    return static_cast<double>(edges) / (box.Width() * box.Height());
}

TEST_F(StoryPictures, TheEndingsPagesAndTheMenuAfterThemShowWhatTheirWordsTell)
{
    // The middle pane of the glass crown of the tower across the mere, between its mullions and above its
    // railing, where the Vantor stands in the pictures of the main menu.
    const TRect pane{703, 158, 740, 205};
    Draw();
    const double asleep = EdgeShare(Screenshot(), pane);

    // The Vantor woken: the last pages follow.
    Visit("lantern_room", {"level/story/lantern_room@vantor_1"});
    StepTime(4500);
    WaitForState("ending");
    const auto page = [this] {
        StepTime(500);
        Draw();
        return Screenshot();
    };
    const Image first = page();
    ClickOn("btn_next");
    const Image second = page();
    // Above the parchment of the words stand the town across the water and the sky.
    const TRect above{0, 0, 1024, 280};
    EXPECT_GT(ChangedShare(first, second, above, 24), 0.5)
        << "the second page stands over the first's picture";
    // "One by one, the windows of Quillmere light up": a row of lit windows along the far shore, each of a
    // few panes, where the first page shows the few panes of the tower's lit crown.
    constexpr int kWindows = 40;
    EXPECT_GE(SmallLights(second, above), kWindows) << SmallLights(first, above) << " on the first page";
    // "Fenn rings the jetty bell": the brass bell hangs from its post, on the right of the words.
    const TRect bell{944, 396, 984, 434};
    EXPECT_GT(ShareOf(second, bell, IsBrass), 0.25);

    ClickOn("btn_next");
    ClickOn("btn_done");
    WaitForState("credits");
    ClickOn("btn_done");
    WaitForState("mainmenu");
    // The Vantor stands awake in its crown, against its lamp's light, as plainly as it stood there asleep.
    Draw();
    EXPECT_GE(EdgeShare(Screenshot(), pane), asleep) << "asleep " << asleep;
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

/// How alike the box is in the two screens, whatever the light: the correlation of their brightness, from -1
/// to 1.
static double Likeness(const Image& first, const Image& second, const TRect& box)
{
    const auto brightness = [](TColor32 pixel) {
        return (pixel.GetRed() * 3 + pixel.GetGreen() * 6 + pixel.GetBlue()) / 10.0;
    };
    double sumFirst = 0, sumSecond = 0, sumFirstSquared = 0, sumSecondSquared = 0, sumProducts = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            const double a = brightness(first.View().At(x, y));
            const double b = brightness(second.View().At(x, y));
            sumFirst += a;
            sumSecond += b;
            sumFirstSquared += a * a;
            sumSecondSquared += b * b;
            sumProducts += a * b;
        }
    }
    const double count = static_cast<double>(box.Width()) * box.Height();
    const double covariance = sumProducts - sumFirst * sumSecond / count;
    const double spread = std::sqrt((sumFirstSquared - sumFirst * sumFirst / count) *
                                    (sumSecondSquared - sumSecond * sumSecond / count));
    return spread > 0 ? covariance / spread : 0;
}

TEST_F(StoryPictures, TheKeepersOpenDrawersShowTheirInsidesAndTheirThingsLieStrewnOverTheBench)
{
    // The chest on the bench, from its upper left corner, with two by two drawers of this size; the lock of
    // sums leaves the upper left and the lower right ones pulled out. A drawer's front has a frame of 6.
    constexpr TPoint kChest{900, 384};
    constexpr int kWidth = 46;
    constexpr int kHeight = 42;
    const auto slot = [&](int column, int row) {
        const int left = kChest.x + 6 + column * kWidth;
        const int top = kChest.y + 6 + row * kHeight;
        return TRect{left, top, left + kWidth - 4, top + kHeight - 4};
    };
    const std::array<TRect, 2> pulled{slot(0, 0), slot(1, 1)};
    const std::array<TRect, 2> shut{slot(1, 0), slot(0, 1)};
    const TString opened = "level/story/bench_drawers";

    const auto look = [this](const TString& place, const std::vector<TString>& conditions) {
        Visit(place, conditions);
        MouseMove({512, 100});
        Step();
        Draw();
        return Screenshot();
    };
    const Image before = look("lantern_room", {});
    const Image open = look("lantern_room", {opened});
    ASSERT_TRUE(IsShown("drawers_open"));
    const TRect chest = BoundsOf("drawers_open");
    const TRect bench = BoundsOf("keepers_bench");

    for (const TRect& drawer : pulled) {
        // Pulled out, a drawer shows the wood of its inside, lit from above, where its front stood: its
        // front has come forward and down, and its opening in the chest is no dark gap.
        const TRect inside{drawer.left + 6, drawer.top + 3, drawer.right - 6, drawer.top + 10};
        EXPECT_GE(ShareOf(open, inside, IsWood), 0.8)
            << "inside the drawer at " << drawer.left << "," << drawer.top;
        EXPECT_GT(ChangedShare(before, open, inside, 24), 0.5)
            << "inside the drawer at " << drawer.left << "," << drawer.top;
    }
    for (const TRect& drawer : shut) {
        // A drawer that stays shut is not hidden by the one above it: its knob shows as it did.
        const TPoint knob{drawer.left + kWidth / 2 - 2, drawer.top + kHeight / 2 - 2};
        const TRect around = Grown(TRect::FromSize(knob, 0, 0), 5);
        EXPECT_GE(ShareOf(open, around, IsBrass), ShareOf(before, around, IsBrass) * 0.8)
            << "the knob at " << knob.x << "," << knob.y;
    }

    // The things that the drawers held lie over the bench beside them.
    ASSERT_TRUE(IsShown("bench_strewn"));
    const TRect strewn = BoundsOf("bench_strewn");
    EXPECT_TRUE(Holds(bench, strewn));
    EXPECT_GT(ChangedShare(before, open, strewn, 24), 0.15);

    // The gathering of the heart and the room as the Vantor wakes show the chest and the bench as they are
    // once the drawers are open, each by its own light.
    const Image gathering = look("heart_parts", {});
    const Image waking = look("lantern_room", {opened, "level/story/lantern_room@vantor_1"});
    ASSERT_TRUE(IsShown("vantor_after"));
    for (const auto& [room, name] :
         {std::pair{&gathering, "the gathering"}, std::pair{&waking, "the waking"}}) {
        for (const TRect& box : {chest, strewn}) {
            EXPECT_GT(Likeness(*room, open, box), Likeness(*room, before, box))
                << name << " at " << box.left << "," << box.top << ": " << Likeness(*room, open, box)
                << " like the open chest, " << Likeness(*room, before, box) << " like the shut one";
        }
    }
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

TEST_F(StoryPictures, TheHeartsPartsRestOnTheLanternRoomsFloorAndSillsClearOfItsThings)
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
    Draw();
    const Image room = Screenshot();
    for (int index = 0; index < 4; ++index) {
        const TString part = TString::Format("heart_%d", index);
        ASSERT_TRUE(IsShown(part));
        const TRect box = BoundsOf(part);
        // What it rests on shows just below it, under the middle half of it.
        const TRect below{box.left + box.Width() / 4, box.bottom, box.right - box.Width() / 4,
                          box.bottom + 4};
        EXPECT_GE(ShareOf(room, below, IsWood), 0.8)
            << part.Str() << " at " << box.left << "," << box.top
            << " rests on nothing: " << ShareOf(room, below, IsWood) << " of the pixels below it are of wood";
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

/// What the lantern room's things say at a click once they have been used: each case gives the conditions of
/// the room, the picture of the thing as its use left it, and words of its line.
struct UsedThingCase {
    std::vector<TString> conditions;
    const char* thing;
    const char* words;
};

void PrintTo(const UsedThingCase& used, std::ostream* out)
{
    *out << used.thing;
}

class UsedThings : public StoryPictures, public testing::WithParamInterface<UsedThingCase> {};

TEST_P(UsedThings, AnswerAClickWithALineOfTheirState)
{
    const auto& [conditions, thing, words] = GetParam();
    Visit("lantern_room", conditions);
    StepTime(500);
    ASSERT_TRUE(IsShown(thing));
    ASSERT_EQ(ShownThought(), TString());
    ClickOn(thing);
    StepTime(500);
    EXPECT_GE(ShownThought().Find(words), 0) << ShownThought().Str();
}

const TString kWoundSaid = "level/story/lantern_room@gear_wound";
const TString kReadSaid = "level/story/lantern_room@plate_read";
INSTANTIATE_TEST_SUITE_P(
    GearPlateAndLamp, UsedThings,
    testing::Values(
        UsedThingCase{{kWound, kWoundSaid}, "gear_after", "wound tight"},
        UsedThingCase{{kWound, kWoundSaid, kRead, kReadSaid}, "maker_plate_after", "Wind my gear"},
        UsedThingCase{
            {kWound, kWoundSaid, kRead, kReadSaid, "level/story/lenses"}, "star_in_lamp", "star of glass"}));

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

/// Odile thanks the player as soon as the last of her two wishes is granted, whichever it is, with no click
/// on her: her words tell where the story goes next. Each case is the wish granted before, the item that
/// grants the other and what it is used on.
class OdilesThanks : public StoryPictures, public testing::WithParamInterface<std::array<const char*, 3>> {};

TEST_P(OdilesThanks, ComeAsHerLastWishIsGranted)
{
    const auto [granted, item, target] = GetParam();
    Visit("library", {"level/story/odile_meet", granted, TString("_zkt_item_@") + item});
    Settle();
    UseOn(item, target);
    Step();
    ASSERT_TRUE(Game().GetCondition(TString("level/story/library@") + target));
    // Long enough to see what the gift changed, and no longer.
    ASSERT_TRUE(StepUntil([] { return IsInState("odile_thanks"); }, 3000));
    Settle();
    Photograph(std::string("story_odile_thanks_after_") + item);
    const auto& strings = TPlatform::Instance()->GetStringTable();
    std::string words;
    for (int line = 1; IsInState("odile_thanks"); ++line) {
        ASSERT_LE(line, 3);
        EXPECT_TRUE(IsShown(TString::Format("line_%d", line)));
        words += strings.GetString(TString::Format("odile_thanks_%d", line)).Str();
        ClickOn("btn_next");
        Step(10);
    }
    for (const char* const told : {"crest", "heart", "island"}) {
        EXPECT_NE(words.find(told), std::string::npos) << told;
    }
    WaitForState("library");
    EXPECT_TRUE(Game().GetCondition("level/story/odile_thanks"));
    EXPECT_TRUE(Game().GetCondition("task1@chart"));
    EXPECT_TRUE(Game().GetCondition("task2@moonflower"));
    EXPECT_FALSE(IsShown("odile_thanks"));
}

INSTANTIATE_TEST_SUITE_P(
    FlowerOrChartLast, OdilesThanks,
    testing::Values(std::array<const char*, 3>{"level/story/library@chart_stand_1", "moonflower", "vase_1"},
                    std::array<const char*, 3>{"level/story/library@vase_1", "chart", "chart_stand_1"}));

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

/// The lamp has a few lenses and the chart many stars: the lenses cast the thread, which runs through the
/// stars.
TEST_F(StoryPictures, TheLensesSayThatTheirLightRunsThroughEveryStar)
{
    Visit("lenses", {"level/story/lantern_room@gear_1", "level/story/lantern_room@maker_plate_1"});
    const TString words = Find<Core::Text>("instructions").GetLabel();
    EXPECT_NE(words.Find("lenses"), -1) << words.Str();
    EXPECT_NE(words.Find("every star"), -1) << words.Str();
    EXPECT_EQ(words.Find("stars are"), -1) << words.Str();
}

TEST_F(StoryPictures, TheStillsPipesSpeakOfItsOilAndItsJar)
{
    Visit("still_pipes", {"level/story/still"});
    const TString words = Find<Core::Text>("instructions").GetLabel();
    EXPECT_NE(words.Find("oil"), -1) << words.Str();
    EXPECT_NE(words.Find("jar"), -1) << words.Str();
    EXPECT_EQ(words.Find("cistern"), -1) << words.Str();
}

/// Whether the box of the screen is, on the whole, the amber of lamp oil: warm, bright and far from blue.
bool LooksAmber(const Image& screen, const TRect& box)
{
    double red = 0;
    double green = 0;
    double blue = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            const TColor32 pixel = screen.View().At(x, y);
            red += pixel.GetRed();
            green += pixel.GetGreen();
            blue += pixel.GetBlue();
        }
    }
    const double count = box.Width() * box.Height();
    red /= count;
    green /= count;
    blue /= count;
    return red > 140 && red >= green && red - blue > 70;
}

/// The story's game of pipes is the still's: its title speaks of the oil, its glass tank holds amber oil, and
/// once the pipes are joined the oil runs into the jar under the outlet. The puzzle room's keeps its own name
/// and its murky water, which drains away.
TEST_F(StoryPictures, TheStillsPipesShowItsOilRunningFromTheTankIntoTheJar)
{
    // Inside the glass tank, and inside the jar under the outlet, where the puzzle room has its drain.
    const TRect tank{184, 112, 296, 166};
    const TRect jar{540, 648, 580, 668};
    const struct {
        const char* script;
        const char* title;
        bool oil;
    } cases[] = {{"level/story/still_pipes.lua", "still_pipes_title", true},
                 {"level/minigames/pipes/mg_pipes.lua", "mg_pipes_title", false}};
    const auto& strings = TPlatform::Instance()->GetStringTable();
    Game().AddCondition("level/story/still");
    for (const auto& [script, title, oil] : cases) {
        OpenLevel(script);
        StepTime(1000);
        const TString named = Find<Core::Text>("title").GetLabel();
        EXPECT_EQ(named, strings.GetString(title));
        EXPECT_EQ(named.Find("oil", TStringFlags::IgnoreCase) != -1, oil) << named.Str();
        EXPECT_EQ(named == "Clear Water", !oil) << named.Str();
        Draw();
        const Image before = Screenshot();
        EXPECT_EQ(LooksAmber(before, tank), oil) << script;
        EXPECT_FALSE(LooksAmber(before, jar)) << script;

        Find<Core::MovieClip>("dirty_water").Play();
        StepTime(2500);
        Photograph(std::string("pipes_run_") + (oil ? "oil" : "water"));
        const Image after = Screenshot();
        EXPECT_FALSE(LooksAmber(after, tank)) << script;
        EXPECT_EQ(LooksAmber(after, jar), oil) << script;
    }
}

/// The still's jar is of clear glass, as the story's game of its pipes draws it, in the glasshouse and in the
/// still's close-up: it shows what stands behind it, and none of the teal of a glazed pot.
TEST_F(StoryPictures, TheStillsJarIsOfClearGlassInTheGlasshouseAndInItsCloseUp)
{
    const auto isTeal = [](TColor32 pixel) {
        return pixel.GetGreen() - pixel.GetRed() > 28 && pixel.GetBlue() - pixel.GetRed() > 20;
    };
    // Inside each jar, below its label.
    const struct {
        const char* place;
        TRect jar;
    } cases[] = {{"glasshouse", {896, 462, 920, 471}}, {"still", {585, 452, 635, 470}}};
    for (const auto& [place, jar] : cases) {
        Visit(place);
        StepTime(500);
        Photograph(std::string("still_jar_") + place);
        EXPECT_LT(ShareOf(Screenshot(), jar, isTeal), 0.1) << place;
    }
}

/// Under the still's bench its close-up shows the glasshouse's floor down to the frame, not a dark gap.
TEST_F(StoryPictures, TheStillsCloseUpShowsAFloorUnderItsBench)
{
    const auto isNearlyBlack = [](TColor32 pixel) {
        return 0.3 * pixel.GetRed() + 0.59 * pixel.GetGreen() + 0.11 * pixel.GetBlue() < 45;
    };
    // Between the bench's legs, from under its rail to the frame.
    const TRect underTheBench{250, 530, 770, 544};
    Visit("still");
    StepTime(500);
    Photograph("still_close_up");
    EXPECT_LT(ShareOf(Screenshot(), underTheBench, isNearlyBlack), 0.2);
}

} // namespace
} // namespace ZKT::Test
