#include "core/foundation/random.h"
#include "framework/display/text.h"
#include "minigames/belongings/basket.h"
#include "minigames/belongings/belonging.h"
#include "minigames/belongings/belongingsrules.h"
#include "minigames/belongings/drawerbox.h"
#include "minigames/belongings/statemgbelongings.h"
#include "tests/minigames/minigamefixture.h"

#include <algorithm>
#include <map>
#include <set>

namespace ZKT::Test {
namespace {

using namespace BelongingsMG;

class LostAndFound : public MiniGameFixture {
protected:
    StateMGBelongings& Open() { return OpenGame<StateMGBelongings>("belongings"); }

    static std::vector<DrawerBox*> Drawers()
    {
        return Find<Core::DisplayObjectContainer>("MainContainer").GetChildrenOfKind<DrawerBox>();
    }

    static std::vector<Basket*> Baskets()
    {
        return Find<Core::DisplayObjectContainer>("MainContainer").GetChildrenOfKind<Basket>();
    }

    /// The drawers in which something lies.
    static std::vector<DrawerBox*> FullDrawers()
    {
        std::vector<DrawerBox*> full = Drawers();
        std::erase_if(full, [](const DrawerBox* drawer) { return !drawer->GetItem(); });
        return full;
    }

    /// Carries what the open drawer shows to where it should be let go of.
    void Carry(const Belonging& belonging, TVec2 to)
    {
        Drag(ToPoint(belonging.GetGlobalPosition()), ToPoint(to));
        Settle();
    }

    /// Every thing in a basket shows a good part of itself past the things that were dropped in after it.
    static void ExpectEachThingShowsInItsBasket()
    {
        constexpr int kSeenAlpha = 128;
        constexpr float kShareToKnowItBy = 0.4f;
        for (const Basket* const basket : Baskets()) {
            const std::vector<Belonging*> things = basket->GetChildrenOfKind<Belonging>();
            ASSERT_EQ(things.size(), 3u) << basket->GetName();
            for (size_t index = 0; index < things.size(); ++index) {
                const auto later = things.begin() + static_cast<std::ptrdiff_t>(index) + 1;
                const TRect bounds = things[index]->GetGlobalBounds();
                int drawn = 0;
                int seen = 0;
                for (int y = bounds.top; y < bounds.bottom; ++y) {
                    for (int x = bounds.left; x < bounds.right; ++x) {
                        const auto covers = [&](const Belonging* thing) {
                            return thing->HitTestGlobalPoint({x, y}, kSeenAlpha);
                        };
                        if (covers(things[index])) {
                            ++drawn;
                            seen += std::none_of(later, things.end(), covers) ? 1 : 0;
                        }
                    }
                }
                EXPECT_GE(static_cast<float>(seen), kShareToKnowItBy * static_cast<float>(drawn))
                    << basket->GetName() << ", thing " << index << ": " << seen << " of " << drawn;
            }
        }
    }

    static const Basket& OtherBasket(const Basket& basket)
    {
        for (const Basket* const other : Baskets()) {
            if (other != &basket) {
                return *other;
            }
        }
        throw std::runtime_error("There is only one basket");
    }
};

TEST(BelongingsRules, ABelongingGoesInWithinThirtyPixels)
{
    const TVec2 basket{100, 100};
    EXPECT_TRUE(LandsInBasket({130, 100}, basket));
    EXPECT_TRUE(LandsInBasket({118, 124}, basket));
    EXPECT_FALSE(LandsInBasket({130.01f, 100}, basket));
    EXPECT_FALSE(LandsInBasket({119, 124}, basket));
}

TEST(BelongingsRules, TheThingsOfABasketLieSideBySideAboutItsMiddleInTheOrderTheyCameIn)
{
    const struct {
        size_t index;
        size_t count;
        float aside;
    } cases[] = {{0, 3, -kSideBySide}, {1, 3, 0}, {2, 3, kSideBySide}, {0, 2, -kSideBySide / 2}, {0, 1, 0}};
    for (const auto& [index, count, aside] : cases) {
        EXPECT_FLOAT_EQ(AsideInBasket(index, count), aside) << index << " of " << count;
    }
}

TEST(BelongingsRules, EachBelongingTakesADrawerOfItsOwnWhileThereAreAny)
{
    const auto choose = [](uint32_t seed, size_t belongings, size_t drawers) {
        TRandom random;
        random.Seed(seed);
        return ChooseDrawers(random, belongings, drawers);
    };
    EXPECT_EQ(choose(5, 9, 12), choose(5, 9, 12));
    EXPECT_NE(choose(5, 9, 12), choose(6, 9, 12));
    const auto chosen = choose(5, 9, 12);
    EXPECT_EQ(std::set(chosen.begin(), chosen.end()).size(), 9u);
    EXPECT_TRUE(std::ranges::all_of(chosen, [](auto drawer) { return drawer && *drawer < 12; }));

    const auto crowded = choose(5, 4, 3);
    EXPECT_EQ(std::ranges::count(crowded, std::optional<size_t>()), 1);
    EXPECT_FALSE(crowded.back());
}

TEST_F(LostAndFound, TheShippedLevelIsSortedByDragsAndCompletes)
{
    auto& game = Open();
    Photograph("mg_belongings");
    ASSERT_EQ(game.CountRemaining(), 9u);
    ASSERT_EQ(FullDrawers().size(), 9u);

    bool refused = false;
    for (DrawerBox* const drawer : FullDrawers()) {
        ClickOn(*drawer);
        ASSERT_TRUE(drawer->IsOpen());
        Belonging& belonging = *drawer->GetItem();
        ASSERT_TRUE(belonging.IsVisible());
        const Basket& basket = *game.FindBasketOf(belonging);
        if (!refused) {
            StepTime(500);
            Photograph("mg_belongings_open");
            const TVec2 home = belonging.GetPosition();
            EXPECT_FALSE(IsShown("refusedNote"));
            Carry(belonging, OtherBasket(basket).GetGlobalPosition());
            EXPECT_EQ(belonging.GetPosition(), home);
            EXPECT_FALSE(drawer->IsOpen());
            EXPECT_FALSE(belonging.IsVisible());
            // The thing is out of sight again, so the game says where it went and why.
            EXPECT_TRUE(Sounds().Contains("fx_core_wrongclick"));
            EXPECT_TRUE(IsShown("refusedNote"));
            EXPECT_EQ(Find<Core::Text>("refusedWords").GetLabel(),
                      "That basket's owner did not lose it: it went back to its drawer. Try another basket.");
            Photograph("mg_belongings_refused");
            StepTime(1500);
            EXPECT_TRUE(IsShown("refusedNote"));
            StepTime(2000);
            EXPECT_FALSE(IsShown("refusedNote"));
            ClickOn(*drawer);
            Carry(belonging, basket.GetGlobalPosition() + TVec2{31, 0});
            EXPECT_EQ(belonging.GetParent(), drawer->GetParent());
            EXPECT_TRUE(IsShown("refusedNote"));
            EXPECT_EQ(Find<Core::Text>("refusedWords").GetLabel(),
                      "That went back to its drawer: let go of it right over its owner's basket.");
            ClickOn(*drawer);
            refused = true;
        }
        Carry(belonging, basket.GetGlobalPosition() + TVec2{18, -20});
        EXPECT_EQ(belonging.GetParent(), &basket);
        EXPECT_EQ(drawer->GetItem(), nullptr);
        EXPECT_FALSE(drawer->IsOpen());
        EXPECT_FALSE(belonging.TakesInput());
    }
    EXPECT_EQ(game.CountRemaining(), 0u);
    Photograph("mg_belongings_sorted");
    ExpectEachThingShowsInItsBasket();
    FinishGame();
}

TEST_F(LostAndFound, ADropAnywhereOnTheRightBasketIsTakenAndMeasuredFromTheMiddleOfWhatIsCarried)
{
    // All that a player can make out of a basket, its faint shadow too.
    constexpr int kVisibleAlpha = 24;
    auto& game = Open();
    std::map<const Basket*, TVec2> farthest;
    for (const Basket* const basket : Baskets()) {
        const TVec2 place = basket->GetGlobalPosition();
        const TRect bounds = basket->GetGlobalBounds();
        farthest[basket] = place;
        int seen = 0;
        for (int y = bounds.top; y < bounds.bottom; ++y) {
            for (int x = bounds.left; x < bounds.right; ++x) {
                if (!basket->HitTestGlobalPoint({x, y}, kVisibleAlpha)) {
                    continue;
                }
                ++seen;
                const TVec2 point{static_cast<float>(x), static_cast<float>(y)};
                EXPECT_TRUE(LandsInBasket(point, place)) << basket->GetName() << " at " << x << ", " << y;
                if (Distance(point, place) > Distance(farthest[basket], place)) {
                    farthest[basket] = point;
                }
            }
        }
        EXPECT_GT(seen, 1000) << basket->GetName();
    }

    // Each thing is let go of with the middle of its picture on the edge of its basket, held by a corner.
    for (DrawerBox* const drawer : FullDrawers()) {
        ClickOn(*drawer);
        Belonging& belonging = *drawer->GetItem();
        const Basket& own = *game.FindBasketOf(belonging);
        const TVec2 middle = ToVec2(belonging.GetGlobalBounds().Centre());
        EXPECT_LE(Distance(middle, belonging.GetGlobalPosition()), 1) << own.GetName();
        const TPoint grip = ToPoint(middle + TVec2{-14, 12});
        Drag(grip, grip + ToPoint(farthest[&own] - middle));
        Settle();
        EXPECT_EQ(belonging.GetParent(), &own);
        EXPECT_TRUE(belonging.IsVisibleInHierarchy());
    }
    EXPECT_EQ(game.CountRemaining(), 0u);
}

TEST_F(LostAndFound, AnOpenedDrawerComesForwardOutOfItsSlotAndShowsWhatItHoldsThere)
{
    Open();
    for (DrawerBox* const drawer : Drawers()) {
        const TRect slot = drawer->FindChildByName("closed")->GetGlobalBounds();
        ClickOn(*drawer);
        StepTime(500);
        const TRect open = drawer->FindChildByName("open")->GetGlobalBounds();
        EXPECT_GE(open.top, slot.top - 2);
        EXPECT_GT(open.bottom, slot.bottom);
        if (const Belonging* const item = drawer->GetItem()) {
            EXPECT_TRUE(slot.Contains(ToPoint(item->GetGlobalPosition())));
        }
        ClickOn(*drawer);
    }
}

TEST_F(LostAndFound, OneDrawerIsOpenAtATimeAndAnEmptiedOneStaysEmpty)
{
    auto& game = Open();
    const auto full = FullDrawers();
    DrawerBox& first = *full[0];
    DrawerBox& second = *full[1];
    ClickOn(first);
    ClickOn(second);
    EXPECT_FALSE(first.IsOpen());
    EXPECT_FALSE(first.GetItem()->IsVisible());
    EXPECT_TRUE(second.IsOpen());
    ClickOn(second);
    EXPECT_FALSE(second.IsOpen());
    EXPECT_FALSE(second.GetItem()->IsVisible());

    ClickOn(first);
    Belonging& belonging = *first.GetItem();
    Carry(belonging, game.FindBasketOf(belonging)->GetGlobalPosition());
    ClickOn(first);
    EXPECT_TRUE(first.IsOpen());
    EXPECT_EQ(first.GetItem(), nullptr);
    EXPECT_EQ(game.CountRemaining(), 8u);
}

TEST_F(LostAndFound, CanBeLeftInMidDragAndSkipped)
{
    Open();
    DrawerBox& drawer = *FullDrawers()[0];
    ClickOn(drawer);
    const TPoint grip = ToPoint(drawer.GetItem()->GetGlobalPosition());
    MouseMove(grip);
    MouseDown(grip);
    MouseMove({grip.x + 40, grip.y + 90});
    Step();
    ASSERT_EQ(Core::DisplayObjectContainer::GetDraggedContainer(), drawer.GetItem());
    LeaveGame();
    EXPECT_EQ(Core::DisplayObjectContainer::GetDraggedContainer(), nullptr);

    Open();
    ClickSkip();
    FinishGame();
}

TEST_F(LostAndFound, ALevelWithMoreThingsThanDrawersOrAMissingBasketIsReported)
{
    auto& game = OpenCustomGame<StateMGBelongings>(R"({
        id = "belongings", type = "StateMGBelongings",
        belongingGroups = {
            pail = { UI.Picture{ image = "level/minigames/belongings/rope" },
                     UI.Picture{ image = "level/minigames/belongings/quill" } },
            cart = { UI.Picture{ image = "level/minigames/belongings/watch" } },
        },
        MGBasket{ name = "pail", transformMatrix = { x = 700, y = 400 } },
        MGDrawerBox{ transformMatrix = { x = 300, y = 300 },
                     UI.Picture{ image = "level/minigames/belongings/drawer_closed" } } })");
    EXPECT_TRUE(LogContains("no basket named \"cart\""));
    EXPECT_TRUE(LogContains("more belongings than drawers"));
    ClearLog();
    EXPECT_EQ(game.CountRemaining(), 1u);
    DrawerBox& drawer = *Drawers()[0];
    ClickOn(drawer);
    Carry(*drawer.GetItem(), {700, 400});
    FinishGame();
}

} // namespace
} // namespace ZKT::Test
