#include "game/hud/multiitems/nuvrapartspanel.h"
#include "tests/game/hud/hudfixture.h"
#include "tests/support/testimages.h"

namespace ZKT::Test {
namespace {

using namespace Nuvra;
using Panels::MultiItemCommon;
using TF50::Test::WritePng;

class MultiItemTest : public HudFixture {
protected:
    MultiItemTest()
    {
        WriteAsset("popups/general/dialog_leaving_multi.lua", "UI.Message{ name = 'found', text = 'ok' }");
    }

    /// Lays the parts out in a row, in the pictures that the panel has of them.
    void OpenSearch(const std::string& brand, const std::string& item, int parts)
    {
        std::string list = "<assets>";
        for (int part = 0; part < parts; ++part) {
            const std::string name = item + "_" + std::to_string(part);
            list += "<asset url='" + name + "' x='" + std::to_string(200 + 100 * part) + "' y='300'/>";
            WritePng("level/test/" + name + ".png", 40, 40, TColor32(240, 200, 120));
        }
        WriteAsset("level/test/parts.xml", list + "</assets>");
        OpenScene("type = 'MultiItemScene', AddAvailableMultiItem = 'level/test/parts.xml', brand = '" +
                  brand + "',");
        Step(40);
    }

    void FindPart(int part) { Click(220 + 100 * part, 320); }
    static PiecesItem& Pieces() { return *Bar().FindPiecesPanel()->GetChildAt<PiecesItem>(0); }
};

TEST(MultiItemNames, SplitAtTheLastUnderscore)
{
    const struct {
        const char* object;
        const char* item;
        int part;
    } cases[] = {{"old_ring_2", "old_ring", 2}, {"ring", "ring", 0}, {"7", "7", 7}, {"_3", "_3", 0}};
    for (const auto& [object, item, part] : cases) {
        EXPECT_EQ(MultiItemCommon::ItemNameOf(object), item);
        EXPECT_EQ(MultiItemCommon::PartNumberOf(object), part) << object;
    }
}

TEST_F(MultiItemTest, PartsAreTickedOffAndMakeTheItem)
{
    OpenSearch("parts", "heart", 4);
    const auto& slots = *Bar().FindPartsPanel()->GetChildAt<PartsItem>(0)->GetPartSlider();
    ASSERT_EQ(slots.GetNumChildren(), 4);

    FindPart(1);
    EXPECT_TRUE(Game().GetCondition("heart_1"));
    EXPECT_EQ(slots.GetNumChildren(), 5) << "the found picture, but no tick yet";
    FindPart(3);
    EXPECT_EQ(slots.GetNumChildren(), 7) << "the next find ticks the first at once";
    StepTime(2000);
    EXPECT_EQ(slots.GetNumChildren(), 8);
    Photograph("hud-parts");

    FindPart(0);
    EXPECT_FALSE(Game().GetCondition("_zkt_item_@heart"));
    FindPart(2);
    EXPECT_TRUE(Game().GetCondition("_zkt_item_@heart"));
    EXPECT_TRUE(Game().GetCondition("level/test/roomALL_ASSETS_FOUND"));
    EXPECT_FALSE(Bar().IsContentBoxOpen());
    WaitForState("found");

    OpenScene();
    Step(40);
    EXPECT_TRUE(IsOnScreen("heart"));
}

TEST_F(MultiItemTest, SelectingAnItemMovesTheLaterOnesAside)
{
    WriteAsset("level/common/assemblies.lua", "Assemblies = { parts = { heart = 2, key = 0 } }");
    WritePng("level/common/parts/key_on.png", 60, 60, TColor32(240, 200, 120));
    OpenSearch("parts", "heart", 2);
    Panels::NuvraPartsPanel& panel = *Bar().FindPartsPanel();
    panel.AddMultiItem("key_0");
    panel.SetVisible(true);
    PartsItem& first = *panel.GetChildAt<PartsItem>(0);
    PartsItem& second = *panel.GetChildAt<PartsItem>(1);
    const float home = second.GetPosition().x;
    EXPECT_EQ(home, 100 + first.GetSlotWidth());

    panel.Select(nullptr);
    Step(3); // in the middle of the move
    panel.Select(&first);
    Step(20);
    EXPECT_GT(second.GetPosition().x, home + 300);

    ClickOn(*second.GetPartContainer());
    Step(20);
    EXPECT_FLOAT_EQ(second.GetPosition().x, home);
    EXPECT_TRUE(second.IsOpen());
    EXPECT_FALSE(first.GetPartSlider()->IsVisible());
}

TEST_F(MultiItemTest, PiecesCountDownFromAnEarlierGameAndEndWhenTheLastOneLands)
{
    for (const char* const found : {"chart_0", "chart_2", "chart_4"}) {
        Game().AddCondition(found);
    }
    OpenSearch("pieces", "chart", 6);
    EXPECT_EQ(Pieces().GetCounterLabel(), "3");
    Photograph("hud-pieces");
    Bar().FindPiecesPanel()->FindPart("chart_9");
    EXPECT_FALSE(Game().GetCondition("chart_9"));

    for (const int part : {1, 3, 5}) {
        FindPart(part);
    }
    EXPECT_EQ(Pieces().GetCounterLabel(), "");
    EXPECT_TRUE(Game().GetCondition("_zkt_item_@chart"));
    Step(10);
    EXPECT_TRUE(IsInState("room"));
    WaitForState("found");
}

TEST_F(MultiItemTest, AFlightOutlivesItsItem)
{
    OpenSearch("pieces", "crest", 4);
    FindPart(0);
    Bar().ResetContentPanels();
    StepTime(3000);
    EXPECT_TRUE(Bar().FindPiecesPanel()->GetItems().empty());
    EXPECT_EQ(Scene().GetAnimationCount(), 0);
}

} // namespace
} // namespace ZKT::Test
