#include "adventure/interactions/lanterntool.h"
#include "adventure/interactions/lupa.h"
#include "adventure/interactions/mixeditem.h"
#include "adventure/inventory/uiitems.h"
#include "framework/display/bitmap.h"
#include "tests/adventure/levelfixture.h"

namespace ZKT::FreeNavigationLibrary::Interactions {
namespace {

using InteractionManagerTest = Test::LevelFixture;

TEST_F(InteractionManagerTest, ScriptsGiveItemsOnceAndOnlyThroughALivingLevel)
{
    Game().EraseCondition("_zkt_item_@coin");
    OpenHall("Layers{}");
    RunLua(R"(for _, name in ipairs{"key", "key", "coin"} do RegisterItem{itemName = name} end
              RegisterItem{itemName = "tool_lantern", itemType = "_zkt_tool_"})");
    EXPECT_EQ(Inventory(), "key ");
    EXPECT_EQ(Manager().GetAll().size(), 2u);
    EXPECT_TRUE(Holds("_zkt_item_@key") && Holds("_zkt_tool_@tool_lantern"));
    EXPECT_EQ(Manager().GetLantern()->GetDisplayObject()->GetDrawInfo().blendMode, BlendMode::AdditiveAlpha);

    Navigate("PopState(); RegisterItem{itemName = 'late'}");
    RunLua("RegisterItem{itemName = 'later'}");
    EXPECT_FALSE(Holds("_zkt_item_@later"));
}

TEST_F(InteractionManagerTest, AnItemGetsBackThePictureThatAnotherLevelReplaced)
{
    Game().AddCondition("_zkt_item_@key");
    const Item& key = *OpenHall("Layers{}").GetInteractions().Find<Item>("key");
    WriteLevel("w/shed.lua", "Layers{}, AvailableItems = 'w/things.xml'", "PlayableLevel");
    Navigate("PushIntoTopNavLevel('w/shed.lua')");
    EXPECT_EQ(key.GetDisplayObject(), nullptr);
    Navigate("PopTopNavLevel()");
    EXPECT_TRUE(key.IsDone());
    EXPECT_EQ(Inventory(), "key ");
}

TEST_F(InteractionManagerTest, BuildsEachRegistrationOnceWhenItsPartsAreThere)
{
    WriteAsset("level/common/common_conditions.lua", R"(RegisterConditions{
        {type = "mixedItem", name = "rod", itemType = "_zkt_item_", itemComponent1 = "stick", itemComponent2 = "hook"},
        {type = "levelCondition", name = "w/hall", conditions = {{name = "day"}, {name = "dry"}}},
        {type = "unheard of", name = "odd"}})");
    auto& level = OpenHall("Layers{}");
    EXPECT_EQ(Manager().Find("rod"), nullptr);
    ASSERT_EQ(Manager().GetPendingMixedItems().size(), 1u);
    EXPECT_EQ(Manager().GetPendingMixedItems()[0]->GetOtherComponent("hook")->GetName(), "stick");

    const Item& stick = *Manager().CreateItem("stick", ItemKind::Item, {}, true);
    const Item& hook = *Manager().CreateItem("hook", ItemKind::Item);
    Manager().ProcessRegistrations();
    Manager().RerunConditionsScript();
    Manager().ProcessRegistrations();
    EXPECT_EQ(Manager().GetAll().size(), 6u);
    EXPECT_TRUE(Manager().GetPendingMixedItems().empty());
    MixedItem* const rod = Manager().FindMixedItem(hook, stick);
    ASSERT_EQ(Manager().CreateItem("rod", ItemKind::Item, {}, false, rod), rod);
    EXPECT_FALSE(rod->Combine()) << "the hook is not collected";
    EXPECT_TRUE(stick.IsDone());

    Game().AddCondition("day");
    EXPECT_FALSE(level.ExecuteSceneInteraction());
    Game().AddCondition("dry");
    EXPECT_TRUE(level.ExecuteSceneInteraction());
    EXPECT_TRUE(Holds("w/hall"));
}

TEST_F(InteractionManagerTest, AFinishingInteractionPlaysItsEffectOnce)
{
    OpenHall("Layers{}");
    RunLua("Sparkle = {components = {{img = 'thing'}}}");
    Interacion interaction("dawn", "Sparkle");
    Core::DisplayObjectContainer effects;
    EXPECT_FALSE(interaction.Execute(&effects));
    Game().AddCondition("dawn");
    EXPECT_TRUE(interaction.Execute(&effects) && interaction.Execute(&effects));
    EXPECT_EQ(effects.GetNumChildren(), 1);
}

TEST_F(InteractionManagerTest, ALensWithoutAScaleShowsTheSceneAsItIs)
{
    WriteAsset("level/stages/ui_items.lua", "gMagnifyingGlassX, gMagnifyingGlassY = 200, 100");
    Lupa magnifier(Lupa::kName, ItemKind::Tool, nullptr, true, {});
    auto lens = magnifier.CreateLens();
    magnifier.SetLensPosition(300, 200);
    EXPECT_EQ(lens->GetChildAt(0)->GetDrawInfo().sourceRect, (TRect{200, 150, 400, 250}));
    lens.reset();
    magnifier.SetLensPosition(0, 0);
}

TEST_F(InteractionManagerTest, TheInventoryShowsOneFullPage)
{
    OpenHall("Layers{}");
    Manager().CreateItem("hidden", ItemKind::Item);
    UIItems& inventory = Game().GetItemsBar();
    const auto page = [&](int first) {
        inventory.Layout(inventory.GetItemBox(), first);
        std::string names;
        for (const auto& picture : inventory.GetItemBox().GetChildren()) {
            names += picture->IsVisible() && picture->GetPosition().x < 1024 ? picture->GetName().Str() : "";
        }
        return names;
    };
    RunLua("for i = 0, 3 do RegisterItem{itemName = i} end");
    EXPECT_EQ(page(2), "0123");
    RunLua("for i = 4, 7 do RegisterItem{itemName = i} end");
    EXPECT_EQ(page(0), "01234");
    EXPECT_EQ(page(5), "34567");
    EXPECT_EQ(inventory.GetItemBox().GetChildren().back()->GetName(), "hidden");

    Core::DisplayObject& tall = *inventory.GetItemBox().FindChildByName("1");
    tall.SetScale(3);
    inventory.Refresh();
    EXPECT_EQ(tall.GetPosition(), (TVec2{200, 690}));
}

} // namespace
} // namespace ZKT::FreeNavigationLibrary::Interactions
