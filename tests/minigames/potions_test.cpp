#include "minigames/potions/brewing.h"
#include "minigames/potions/cookware.h"
#include "minigames/potions/gamecontroller.h"
#include "minigames/potions/product.h"
#include "minigames/potions/statemgpotions.h"
#include "tests/minigames/minigamefixture.h"

namespace ZKT::Test {
namespace {

using namespace PotionsMG;
using DragState = Product::DragState;

class Potions : public MiniGameFixture {
protected:
    StateMGPotions& Open() { return OpenGame<StateMGPotions>("potions"); }

    /// Drags the product from its middle and lets go of it over the object.
    void Carry(const Product& product, const Core::DisplayObject& onto)
    {
        Drag(PointOn(product), PointOn(onto));
        Step();
    }

    void CarryTo(const Product& product, TVec2 to)
    {
        Drag(PointOn(product), ToPoint(to));
        Step();
    }

    void WaitUntilHome(const Product& product)
    {
        if (!StepUntil([&] { return product.GetDragState() == DragState::Idle && product.IsDraggable(); })) {
            throw std::runtime_error("The product does not come home");
        }
    }

    static const Product& Ingredient(const char* name) { return Find<Product>(name); }
    static const Cookware& Vessel(const char* name) { return Find<Cookware>(name); }
};

TEST(PotionsRules, AVesselBrewsWhenFullOfListedTypesRepeatsIncluded)
{
    struct Case {
        std::vector<int> recipe;
        std::vector<int> put;
        bool full;
        bool allowed;
    };
    const Case cases[] = {
        {{1, 2}, {}, false, false},   {{1, 2}, {2}, false, true},    {{1, 2}, {2, 1}, true, true},
        {{1, 2}, {1, 1}, true, true}, {{1, 2}, {1, 3}, true, false}, {{}, {}, true, false},
    };
    for (const Case& each : cases) {
        Brew brew(each.recipe);
        for (const int type : each.put) {
            brew.Put(type);
        }
        EXPECT_EQ(brew.IsFull(), each.full) << testing::PrintToString(each.put);
        EXPECT_EQ(brew.AllProductsAllowed(), each.allowed) << testing::PrintToString(each.put);
        brew.Empty();
        EXPECT_EQ(brew.GetUsedCount(), 0U);
    }
}

TEST(PotionsRules, TheGlideHomeSetsOffSlowlyAndEndsExactlyAtHome)
{
    const TVec2 home{100, 100};
    EXPECT_TRUE(StepHome(home, home, 0, 16).arrived) << "dropped at home";
    EXPECT_TRUE(StepHome({120, 100}, home, kReturnTimeMs + 1, 16).arrived) << "out of time";
    EXPECT_EQ(StepHome({400, 100}, home, kReturnTimeMs - 10, 70).position, home)
        << "the last frame runs over";

    const ReturnStep first = StepHome({400, 100}, home, 0, 100);
    EXPECT_FALSE(first.arrived);
    EXPECT_NEAR(first.position.x, 390, 0.01) << "a thirtieth of the way";
    const ReturnStep second = StepHome(first.position, home, first.timeMs, 100);
    EXPECT_GT(first.position.x - second.position.x, 10) << "it speeds up";

    // Frames of 70 ms run past the end of the glide; the product still stops at home.
    ReturnStep step = second;
    float lastX = step.position.x;
    while (!step.arrived) {
        ASSERT_LE(step.timeMs, kReturnTimeMs + 70);
        step = StepHome(step.position, home, step.timeMs, 70);
        EXPECT_LE(step.position.x, lastX);
        EXPECT_GE(step.position.x, home.x) << "no overshoot";
        lastX = step.position.x;
    }
    EXPECT_EQ(step.position, home);
    EXPECT_EQ(step.timeMs, 0);
}

TEST_F(Potions, TheShippedBenchIsBrewedToItsElixirByDragging)
{
    auto& game = Open();
    Photograph("mg_potions");
    const Cookware& mortar = Vessel("mortar");
    const Cookware& kettle = Vessel("kettle");
    const Cookware& cauldron = Vessel("cauldron");
    const Product& green = Find<Product>("draught_green");
    const Product& amber = Find<Product>("draught_amber");
    const Product& elixir = Find<Product>("draught_elixir");
    EXPECT_FALSE(green.IsVisible() || amber.IsVisible() || elixir.IsVisible());
    EXPECT_EQ(mortar.GetLabel()->GetLabel(), "C1");
    EXPECT_EQ(Ingredient("snail").GetLabel()->GetLabel(), "6");

    // The kettle waits for the mortar's brew.
    Carry(Ingredient("mushroom"), kettle);
    EXPECT_EQ(kettle.GetBrew().GetUsedCount(), 0U);
    EXPECT_EQ(Ingredient("mushroom").GetDragState(), DragState::Returning);
    WaitUntilHome(Ingredient("mushroom"));

    // A snail in the mortar spoils the brew, and both come back.
    Carry(Ingredient("snail"), mortar);
    EXPECT_FALSE(Ingredient("snail").IsVisible());
    EXPECT_EQ(mortar.GetBrew().GetUsedCount(), 1U);
    Carry(Ingredient("moonflower"), mortar);
    EXPECT_EQ(mortar.GetBrew().GetUsedCount(), 0U);
    Step();
    EXPECT_TRUE(Ingredient("snail").IsVisible());
    Photograph("mg_potions_spoilt");
    WaitUntilHome(Ingredient("snail"));
    WaitUntilHome(Ingredient("moonflower"));
    EXPECT_EQ(Ingredient("snail").GetPosition(), Ingredient("snail").GetHome());
    EXPECT_FALSE(green.IsVisible());

    Carry(Ingredient("moonflower"), mortar);
    Carry(Ingredient("leaf"), mortar);
    EXPECT_TRUE(green.IsVisible());
    EXPECT_TRUE(Game().GetCondition("potions_green_draught"));
    EXPECT_TRUE(Sounds().Contains("fx_potion_bubbles"));
    Carry(Ingredient("apple"), mortar);
    EXPECT_EQ(Ingredient("apple").GetDragState(), DragState::Returning) << "a brewed vessel takes no more";
    WaitUntilHome(Ingredient("apple"));

    Carry(Ingredient("mushroom"), kettle);
    Carry(Ingredient("acorn"), kettle);
    EXPECT_TRUE(amber.IsVisible());
    Carry(green, cauldron);
    Carry(amber, cauldron);
    EXPECT_FALSE(IsRewardOffered());
    Carry(Ingredient("starfish"), cauldron);
    EXPECT_TRUE(elixir.IsVisible());
    EXPECT_TRUE(Game().GetCondition("potions_elixir"));
    const TString playing = Sounds();
    EXPECT_TRUE(playing.Contains("fx_water_MG")) << playing;
    EXPECT_FALSE(playing.Contains("fx_potion_bubbles")) << "the water stops the bubbles";
    Step(10);
    Photograph("mg_potions_brewed");
    EXPECT_TRUE(IsRewardOffered());
    CollectReward();
    FinishGame();
    (void)game;
}

// The bench fills the desk from side to side, so what lies beside it must keep to the narrow margins.
TEST_F(Potions, NothingOnTheDeskLiesOverTheBenchFrame)
{
    Open();
    Draw();
    const Image screen = Screenshot();
    const auto isGold = [](TColor32 pixel) {
        return pixel.GetRed() > pixel.GetGreen() && pixel.GetGreen() > pixel.GetBlue() &&
               pixel.GetRed() - pixel.GetBlue() >= 40;
    };
    for (const int x : {66, 952, 956}) {
        for (int y = 110; y < 650; ++y) {
            ASSERT_TRUE(isGold(screen.pixels[y * screen.width + x]))
                << "the frame is covered at " << x << ", " << y;
        }
    }
}

TEST_F(Potions, ARefusedProductGlidesHomeAndCannotBeGrabbedOnTheWay)
{
    Open();
    const Product& leaf = Ingredient("leaf");
    Carry(leaf, leaf);
    EXPECT_EQ(leaf.GetDragState(), DragState::Idle) << "dropped where it lies";
    EXPECT_EQ(leaf.GetPosition(), leaf.GetHome());

    CarryTo(leaf, {512, 560});
    EXPECT_EQ(leaf.GetDragState(), DragState::Returning);
    StepTime(1000);
    const TVec2 halfway = leaf.GetPosition();
    EXPECT_NE(halfway, leaf.GetHome());
    Drag(PointOn(leaf), {900, 600});
    EXPECT_EQ(leaf.GetDragState(), DragState::Returning) << "a second press on the way";
    EXPECT_GT(leaf.GetPosition().y, leaf.GetHome().y);
    StepTime(1500);
    EXPECT_LT(leaf.GetPosition().y, halfway.y);
    WaitUntilHome(leaf);
    EXPECT_EQ(leaf.GetPosition(), leaf.GetHome());
}

TEST_F(Potions, TheSkipShowsTheElixirAndOffersTheRewardWithoutTheHintSound)
{
    Open();
    ClickSkip();
    EXPECT_TRUE(Find("draught_elixir").IsVisible());
    EXPECT_FALSE(Find("draught_green").IsVisible());
    EXPECT_TRUE(Game().GetCondition("potions_elixir"));
    EXPECT_FALSE(Game().GetCondition("potions_green_draught"));
    EXPECT_FALSE(Sounds().Contains("fx_core_using_hint"));
    EXPECT_TRUE(Sounds().Contains("fx_water_MG"));
    CollectReward();
    FinishGame();
}

TEST_F(Potions, LeavingInMidDragAndComingBackStartsTheBrewingAgain)
{
    Open();
    Carry(Ingredient("moonflower"), Vessel("mortar"));
    Carry(Ingredient("leaf"), Vessel("mortar"));
    ASSERT_TRUE(Game().GetCondition("potions_green_draught"));
    MouseDown(PointOn(Ingredient("mushroom")));
    MouseMove({500, 500});
    Step();
    ASSERT_EQ(Ingredient("mushroom").GetDragState(), DragState::Dragged);
    LeaveGame();
    MouseUp({94, 719});

    Open();
    EXPECT_FALSE(Game().GetCondition("potions_green_draught"));
    EXPECT_FALSE(Find("draught_green").IsVisible());
    EXPECT_TRUE(Ingredient("moonflower").IsVisible());
    EXPECT_EQ(Vessel("mortar").GetBrew().GetUsedCount(), 0U);
    EXPECT_FALSE(IsRewardOffered());
    Carry(Ingredient("mushroom"), Vessel("kettle"));
    EXPECT_EQ(Ingredient("mushroom").GetDragState(), DragState::Returning);
}

TEST_F(Potions, ASpoiltBrewGivesBackTheProductsPutInAndTheFirstVesselChooses)
{
    auto& game = OpenCustomGame<StateMGPotions>(R"({ id = "potions", type = "StateMGPotions",
        Potions{ name = "potions" },
        PotionsCookware{ name = "first", cookwareType = 1, requiredProducts = { 1, 2 },
                         producedProductType = 9, transformMatrix = { x = 300, y = 400 },
                         UI.Picture{ image = "level/minigames/potions/mortar" } },
        PotionsCookware{ name = "under", cookwareType = 2, requiredProducts = { 1 },
                         transformMatrix = { x = 320, y = 400 },
                         UI.Picture{ image = "level/minigames/potions/kettle" } },
        PotionsProduct{ name = "early", productType = 1, transformMatrix = { x = 200, y = 150 },
                        UI.Picture{ image = "level/minigames/potions/leaf" } },
        PotionsProduct{ name = "late", productType = 1, transformMatrix = { x = 400, y = 150 },
                        UI.Picture{ image = "level/minigames/potions/leaf" } },
        PotionsProduct{ name = "odd", productType = 3, transformMatrix = { x = 600, y = 150 },
                        UI.Picture{ image = "level/minigames/potions/snail" } } })");
    Step();
    const Cookware& first = Vessel("first");
    const Product& early = Ingredient("early");
    const Product& late = Ingredient("late");
    ASSERT_EQ(game.GetController()->FindProductByType(1), &late) << "the last of a type";

    Carry(early, first);
    EXPECT_EQ(first.GetBrew().GetUsedCount(), 1U) << "the earlier vessel gets the first chance";
    EXPECT_EQ(Vessel("under").GetBrew().GetUsedCount(), 0U);
    Carry(Ingredient("odd"), first);
    Step();
    EXPECT_TRUE(early.IsVisible()) << "the very product put in comes back";
    EXPECT_EQ(early.GetDragState(), DragState::Returning);
    EXPECT_EQ(late.GetDragState(), DragState::Idle);
    WaitUntilHome(early);
    EXPECT_EQ(early.GetPosition(), early.GetHome());

    // Two of one type brew as well, though the vessel brews a type that no product has.
    Carry(early, first);
    Carry(late, first);
    EXPECT_FALSE(early.IsVisible() || late.IsVisible());
    EXPECT_EQ(first.GetBrew().GetUsedCount(), 2U);
    EXPECT_TRUE(LogContains("no product has the type 9"));
    ClearLog();
}

} // namespace
} // namespace ZKT::Test
