#include "adventure/inventory/uiitems.h"
#include "core/foundation/stringtable.h"
#include "framework/display/descendants.h"
#include "framework/media/particles.h"
#include "game/hud/hintsbar.h"
#include "game/hud/statusbar.h"
#include "tests/game/scenes/hidden/searchfixture.h"

#include <algorithm>
#include <set>

namespace ZKT::Test {
namespace {

using namespace Nuvra;

constexpr int kScenery = 0;
constexpr int kPlain = 1;
constexpr int kSpecial = 3;
constexpr int kItem = 4;
constexpr int kTool = 5;
constexpr TPoint kNothing{20, 20};

class SearchTest : public SearchFixture {
protected:
    SearchTest() { WriteAsset(kScript, "Search{}"); }

    void AddObjects(const Names& names, int group = kPlain)
    {
        for (const std::string& name : names) {
            AddObject(name, group);
        }
    }

    void Miss(int times)
    {
        for (int count = 0; count < times; ++count) {
            Click(kNothing);
        }
    }

    /// Particle effects move on only once they have been drawn.
    void Watch(uint32_t milliseconds)
    {
        Draw();
        StepTime(milliseconds);
    }

    /// Their emitters follow a flight only in the frames that are drawn.
    void WatchEveryFrame(int frames)
    {
        for (int count = 0; count < frames; ++count) {
            Step();
            Draw();
        }
    }

    void DismissLeavingDialog()
    {
        ASSERT_TRUE(StepUntil([] { return IsShown("btn_ok"); }, 10'000));
        Settle();
        ClickOn("btn_ok");
    }

    static size_t CountStageObjects()
    {
        return Core::GetDescendantsOfKind<Core::DisplayObject>(Level().GetRootContainer()).size();
    }
};

TEST_F(SearchTest, EachSceneOfTheStoryIsPlayedToItsReward)
{
    ReachHall();
    const struct {
        std::string scene;
        TString item;
        TString tool;
    } scenes[] = {{"net_loft", "oar_blade", "tool_lantern"},
                  {"reading_desk", "key", "tool_phcmra"},
                  {"keepers_bench", "crank", "mgnf_lens_1"}};
    for (const auto& [scene, item, tool] : scenes) {
        SCOPED_TRACE(scene);
        OpenSearch("level/story/" + scene + ".lua");
        EXPECT_EQ(Words().size(), 12u);
        Photograph("search_" + scene);

        for (const std::string& name : LeftToFind()) {
            ClickObject(name);
            ASSERT_TRUE(Game().GetCondition("level/story/" + scene + "@" + name)) << name;
        }
        DismissLeavingDialog();
        WaitForState("hall");
        EXPECT_TRUE(Game().GetCondition("level/story/" + scene));
        EXPECT_TRUE(Game().GetCondition("level/story/" + scene + "ALL_ASSETS_FOUND"));
        EXPECT_TRUE(Game().GetCondition("_zkt_item_@" + item));
        EXPECT_TRUE(Game().GetCondition("_zkt_tool_@" + tool));
        const Core::DisplayObject* const picture = Game().GetItemsBar().GetItemBox().FindChildByName(item);
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->IsVisible());
        EXPECT_TRUE(IsShown("ItemPanel")) << "the inventory is back in the place";
    }
}

TEST_F(SearchTest, NoObjectOfTheStoryCoversAnotherOrLacksItsWord)
{
    ReachHall();
    for (const std::string scene : {"net_loft", "reading_desk", "keepers_bench"}) {
        OpenSearch("level/story/" + scene + ".lua");
        std::vector<HOGPlane*> objects = Manager().GetChildrenOfKind<HOGPlane>();
        objects.erase(objects.begin()); // the background
        EXPECT_GE(objects.size(), 20u);
        for (const HOGPlane* object : objects) {
            EXPECT_TRUE(TPlatform::Instance()->GetStringTable().Contains("object_" + object->GetName()));
            for (const HOGPlane* other : objects) {
                EXPECT_TRUE(other == object || !other->GetGlobalBounds().Contains(PointOn(*object)))
                    << other->GetName() << " covers " << object->GetName();
            }
        }
        ClickOn("backButton");
        WaitForState("hall");
    }
}

TEST_F(SearchTest, TheNetLoftHoldsNoBurningLanternBesideTheOneOnItsList)
{
    ReachHall();
    OpenSearch("level/story/net_loft.lua");
    std::vector<HOGPlane*> objects = Manager().GetChildrenOfKind<HOGPlane>();
    ASSERT_TRUE(std::any_of(objects.begin(), objects.end(),
                            [](const HOGPlane* object) { return object->GetName() == "tool_lantern"; }));
    for (size_t index = 1; index < objects.size(); ++index) {
        objects[index]->SetVisible(false);
    }
    Draw();
    // A flame is the only thing near white in the loft, and without its objects the loft shows none.
    const Image loft = Screenshot();
    int flame = 0;
    for (int y = 0; y < 450; ++y) {
        for (int x = 0; x < loft.width; ++x) {
            const TColor32 pixel = loft.View().At(x, y);
            flame += std::min({pixel.GetRed(), pixel.GetGreen(), pixel.GetBlue()}) > 200;
        }
    }
    EXPECT_EQ(flame, 0);
}

TEST_F(SearchTest, ARestartHalfWayKeepsTheChoiceAndTheFinds)
{
    WriteAsset(kScript, "Search{ amountOfAssets = 4 }");
    AddObjects({"apple", "bell", "boot", "crab", "duck", "fish", "frog", "hat"});
    AddObject("key", kItem);
    ReachHall();
    OpenSearch();
    const Names chosen = LeftToFind();
    ASSERT_EQ(chosen.size(), 4u);
    ClickObject(chosen[0]);
    ClickObject("key");
    EXPECT_FALSE(Game().GetCondition("_zkt_item_@key"));

    ReachHall();
    OpenSearch();
    EXPECT_EQ(LeftToFind(), (Names{chosen[1], chosen[2]}));
    EXPECT_EQ(Progress().finds, 3);
    EXPECT_FALSE(Object(chosen[0]).IsVisible());
    EXPECT_EQ(WordLabels().size(), 4u);
    EXPECT_TRUE(Words()[1]->IsEnabled());
    EXPECT_FALSE(Words()[2]->IsEnabled());

    ClickObject(chosen[1]);
    ClickObject(chosen[2]);
    DismissLeavingDialog();
    WaitForState("hall");
    EXPECT_TRUE(Game().GetCondition("_zkt_item_@key"));
}

TEST_F(SearchTest, TheTopmostObjectIsFoundFirstAndSceneryLetsClicksThrough)
{
    AddObject("apple", kPlain, "x='100' y='100'");
    AddObject("pear", kPlain, "x='100' y='100' scale='0.5,2'");
    AddObject("curtain", kScenery, "x='100' y='100'");
    AddEntry("-", kScenery, "x='5'");
    AddObject("bell", kPlain);
    ReachHall();
    OpenSearch();
    EXPECT_EQ(Object("pear").GetGlobalBounds(), (TRect{100, 100, 120, 180}));

    Click(110, 110);
    EXPECT_EQ(LeftToFind(), (Names{"apple", "bell"}));
    Click(110, 110);
    EXPECT_EQ(LeftToFind(), (Names{"bell"}));
    Click(110, 110);
    EXPECT_FALSE(Manager().OnMouseDown({5, MissWindow::kStatusBarTop}));
    EXPECT_EQ(Progress().finds, 1 + 2);
    EXPECT_EQ(Progress().clicks, 1 + 3);
}

TEST_F(SearchTest, EachFindLeavesAnEmptyMarkOnTheStageAndAMissNone)
{
    AddObjects({"apple", "bell", "pear"});
    ReachHall();
    OpenSearch();
    const auto marks = [] {
        std::vector<const Core::DisplayObjectContainer*> found;
        for (const auto* const child :
             Level().GetRootContainer().GetChildrenOfKind<Core::DisplayObjectContainer>()) {
            if (child->GetName() == "foundEntity") {
                found.push_back(child);
            }
        }
        return found;
    };
    Miss(1);
    EXPECT_TRUE(marks().empty());
    ClickObject("apple");
    ClickObject("pear");
    ASSERT_EQ(marks().size(), 2u);
    for (const auto* const mark : marks()) {
        ASSERT_EQ(mark->GetNumChildren(), 1);
        EXPECT_EQ(Core::ObjectCast<Core::DisplayObjectContainer>(mark->GetChildAt(0))->GetNumChildren(), 0);
    }
}

TEST_F(SearchTest, WordsFillTheColumnsRowByRowAndNoColumnsMeansOne)
{
    const struct {
        const char* layout;
        TVec2 fifth;
    } cases[] = {
        {"wordListColumns = 3; wordListSpacingH = 20; wordListSpacingV = 20", {20, 20}},
        {"wordListColumns = 0; wordListSpacingH = 20; wordListSpacingV = 30", {0, 120}},
        {"wordListColumns = nil", {0, 80}}, // 20 by 20 unless the script says otherwise
    };
    ReachHall();
    const HOGManager::Words words = {{1, "acorn"}, {2, "anchor"}, {3, "apple"}, {4, "arrow"}, {5, "bell"}};
    for (const auto& [layout, fifth] : cases) {
        RunLua(TString("wordListSpacingH = nil; wordListSpacingV = nil; ") + layout);
        HOGWordList list(nullptr);
        list.Fill(words, {});
        const auto entries = list.GetChildrenOfKind<PlaneWord>();
        ASSERT_EQ(entries.size(), 5u) << layout;
        EXPECT_EQ(entries[0]->GetPosition(), TVec2()) << layout;
        EXPECT_EQ(entries[4]->GetPosition(), fifth) << layout;
    }
}

TEST_F(SearchTest, ObjectsOfOneItemShareAWordThatCountsDown)
{
    WriteAsset(kScript, "Search{ amountOfAssets = 2 }");
    WriteAsset("level/common/linked_assets.lua",
               "RegisterItem{ label = 'fish', wordlist = { 'crab', 'starfish', 'seashell' } }");
    AddObjects({"crab", "apple", "starfish", "seashell"});
    ReachHall();
    OpenSearch();
    EXPECT_EQ(WordLabels(), (Names{"Fish x3", "Apple"}));
    ClickObject("starfish");
    EXPECT_EQ(WordLabels(), (Names{"Fish x2", "Apple"}));
    ClickObject("crab");
    EXPECT_EQ(WordLabels(), (Names{"Seashell", "Apple"}));
    ClickObject("seashell");
    EXPECT_EQ(WordLabels(), (Names{"(Seashell)", "Apple"}));
}

TEST_F(SearchTest, AComponentOfWhatIsAlreadyCombinedIsNotAskedFor)
{
    WriteAsset(kScript, R"(Search{ RegisterConditions = { { type = "mixedItem", name = "oar",
        itemType = "_zkt_item_", itemComponent1 = "oar_blade", itemComponent2 = "oar_shaft" } } })");
    AddObjects({"oar_blade", "key"}, kItem);
    ReachHall();
    Game().AddCondition("_zkt_item_@oar");
    OpenSearch();
    EXPECT_EQ(LeftToFind(), (Names{"key"}));
}

TEST_F(SearchTest, AToolIsGivenAtItsFind)
{
    AddObject("tool_lantern", kTool);
    AddObject("apple", kPlain);
    ReachHall();
    OpenSearch();
    ClickObject("tool_lantern");
    EXPECT_TRUE(Game().GetCondition("_zkt_tool_@tool_lantern"));
    Watch(2600);
    EXPECT_TRUE(
        Game().GetStatusBar()->FindChildByName<Core::InteractiveObject>("tool_lantern")->TakesInput());
}

TEST_F(SearchTest, HintsGoRoundThePlainObjectsBeforeTheSpecialOnes)
{
    AddObject("star", kSpecial);
    AddObjects({"apple", "bell", "boot"});
    AddObject("moon", 6);
    ReachHall();
    OpenSearch();

    // One bottle must give one hint, or the round would come out short.
    ClickOn(*Game().GetStatusBar()->GetHintsBar()->GetChildren().back());
    ASSERT_TRUE(Manager().GetHintedObject());
    std::set<TString> hinted{Manager().GetHintedObject()->GetName()};
    for (int count = 0; count < 2; ++count) {
        Level().ShowHintEffect();
        hinted.insert(Manager().GetHintedObject()->GetName());
    }
    EXPECT_EQ(hinted, (std::set<TString>{"apple", "bell", "boot"}));
    Level().ShowHintEffect();
    EXPECT_EQ(Manager().GetHintedObject(), &Object("star"));
    Level().ShowHintEffect();
    EXPECT_EQ(Manager().GetHintedObject()->GetGroup(), ObjectGroup::Plain);
}

TEST_F(SearchTest, FiftyHintsLeaveNothingBehind)
{
    WriteAsset("level/common/hints.lua",
               "listOfPostionForParticles = { { asset = 'test/attic@apple', x = 120, y = 120 } }");
    AddObjects({"apple", "bell"});
    ReachHall();
    OpenSearch();
    const size_t before = CountStageObjects();
    for (int count = 0; count < 50; ++count) {
        Level().ShowHintEffect();
        Watch(count % 10 == 0 ? 2000 : 50);
    }
    Watch(8000);
    EXPECT_EQ(CountStageObjects(), before);
}

TEST_F(SearchTest, AWordExplainsItselfAndPointsAtItsObject)
{
    ReachHall(false);
    const SearchConditions loft{"level/story/net_loft"};
    Game().AddCondition(loft.Visited());
    for (const char* name : {"fish", "lifebuoy", "hat"}) {
        Game().AddCondition(loft.Chosen(name));
    }
    RunLua("PushIntoTopNavLevel('level/story/net_loft.lua')");
    WaitForState("dictionary_words");
    Photograph("search_explanation");
    ClickOn("btn_ok");
    WaitForState("net_loft");
    StepTime(600);

    ASSERT_EQ(WordLabels().at(2), "Lifebuoy");
    const TPoint point = Words()[2]->GetGlobalBounds().Centre();
    Click(point);
    EXPECT_EQ(Manager().GetHintedObject(), &Object("lifebuoy"));
    EXPECT_FALSE(Level().GetWordList()->GetDictionaryText().IsEmpty());
    WatchEveryFrame(45);
    ClickObject(LeftToFind().front());
    MouseMove(point);
    StepTime(200);
    Photograph("search_hint");

    MouseMove(kNothing);
    Step();
    EXPECT_TRUE(Level().GetWordList()->GetDictionaryText().IsEmpty());
}

TEST_F(SearchTest, RandomClickingIsFreeInTheRelaxedMode)
{
    AddObjects({"apple", "bell"});
    ReachHall();
    SetDifficulty(Difficulty::Relaxed);
    OpenSearch();
    Miss(8);
    ClickObject("apple");
    EXPECT_EQ(LeftToFind(), (Names{"bell"}));
}

TEST_F(SearchTest, TheSixthQuickMissBlocksTheSearchUntilTheMistLifts)
{
    ReachHall();
    SetDifficulty(Difficulty::Demanding);
    OpenSearch("level/story/reading_desk.lua");
    Miss(5);
    StepTime(3100);
    Miss(5);
    EXPECT_TRUE(Manager().IsEnabled());
    Miss(1);
    EXPECT_EQ(Progress().skipCharges, 0);

    const Names wanted = LeftToFind();
    ClickObject(wanted.front());
    EXPECT_EQ(LeftToFind(), wanted);
    Watch(1200);
    Photograph("search_penalty");
    ASSERT_TRUE(StepUntil([] { return Manager().IsEnabled(); }, 10'000));
    ClickObject(wanted.front());
    EXPECT_EQ(LeftToFind().size(), wanted.size() - 1);
}

TEST_F(SearchTest, ASceneOpenedOverTheLastFindIsNotTakenForComplete)
{
    WriteAsset("test/note.lua",
               R"(MakeState{ type = "NavigationLevel", ZktContainer{ name = "MainContainer" } })");
    AddObject("apple", kPlain);
    ReachHall();
    OpenSearch();
    const TPoint apple = Object("apple").GetGlobalBounds().Centre();
    MouseDown(apple);
    MouseUp(apple);
    RunLua("PushIntoTopNavLevel('test/note.lua')");
    StepTime(2000);
    EXPECT_FALSE(Game().GetCondition("test/note"));

    RunLua("PopTopNavLevel()");
    WaitForState("hall");
    EXPECT_TRUE(Game().GetCondition("test/attic"));
}

TEST_F(SearchTest, ASceneWithoutObjectsEndsByItself)
{
    WriteAsset("test/textures_attic/assets.xml", "<objects/>");
    ReachHall();
    const int panels = Game().GetStatusBar()->GetContentBox()->GetNumChildren();
    RunLua("PushIntoTopNavLevel('test/attic.lua')");
    ASSERT_TRUE(StepUntil([] { return Game().GetCondition("test/attic"); }, 5000));
    WaitForState("hall");
    EXPECT_EQ(Game().GetStatusBar()->GetContentBox()->GetNumChildren(), panels + 1); // the word list
    RunLua("ChangeToItemToolBox()");
}

TEST_F(SearchTest, AnObjectCanRippleOrHaveParticlesBehindIt)
{
    AddObject("apple", kPlain,
              "x='100' y='100' particles='scripts/fx/items_sparkle.lua?x=10 y=20 sendToBack=1'");
    AddEntry("pond", kScenery, "x='300' y='100' isTexturedMesh='1'");
    TF50::Test::WritePng("test/textures_attic/pond.png", 300, 120, kPaint);
    ReachHall();
    OpenSearch();

    const auto* particles =
        Object("apple").GetChildAt<Core::DisplayObjectContainer>(0)->GetChildAt<Core::Particles>(0);
    ASSERT_TRUE(particles);
    EXPECT_EQ(particles->GetPosition(), (TVec2{10, 20}));
    EXPECT_EQ(Object("apple").GetImageCentre(), (TVec2{120, 120}));

    Draw();
    EXPECT_EQ(Pixel(595, 215), kPaint);
    EXPECT_NE(Pixel(595, 225), kPaint);
    EXPECT_NE(Pixel(605, 215), kPaint);
}

} // namespace
} // namespace ZKT::Test
