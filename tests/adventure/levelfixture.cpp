#include "tests/adventure/levelfixture.h"

#include "adventure/events/interactioneventmanager.h"
#include "adventure/inventory/uiitems.h"
#include "tests/support/testimages.h"

namespace ZKT::Test {
namespace {

using TF50::Test::WritePng;

constexpr int kPictureSize = 40;

constexpr const char* kSceneHelpers = R"(
    function Thing(name, x, y)
        return ZktBitmap{ name = name, image = "thing", transformMatrix = { x = x, y = y } }
    end
    function Layers(targets, others)
        targets.name = "Targets"
        return ZktContainer{ name = "MainContainer",
            ZktBitmap{ image = "wall", transformMatrix = { x = 512, y = 384, scaleX = 64, scaleY = 48 } },
            ZktContainer(targets), ZktContainer(others or {}) }
    end
    function Use(item, target, earned)
        return { type = "itemTwoAssets", name = item .. "_on_" .. target, item = item, assets = target,
                 items_earned = earned }
    end)";

} // namespace

LevelFixture::LevelFixture()
{
    WritePng("wall.png", 16, 16, kWallColor);
    WritePng("thing.png", kPictureSize, kPictureSize, kThingColor);
    WriteItems();
    WriteAsset("level/stages/ui_items.lua", R"(
        gItemsOffsetX, gItemsOffsetY, gSpaceBetweenItems, gNumberOfVisibleItems = 100, 700, 100, 5
        gMaxItemsHeight = 100
        gMagnifyingGlassX, gMagnifyingGlassY, gMagnifyingGlassScaleX, gMagnifyingGlassScaleY = 200, 100, 2, 2)");
    WriteAsset("level/common/blackbar_config.lua", "");
    WriteAsset("scripts/fx/falling_pink_dust.lua", "");
    ExtendGame();
}

void LevelFixture::WriteItems() const
{
    for (const TString name : {"key", "stick", "hook", "tool_phcmra", "tool_lantern", "mgnf_lens_1"}) {
        WritePng("w/" + name + ".png", kPictureSize, kPictureSize, TColor32(40, 200, 90));
    }
    for (const TString name : {"key", "dummy"}) {
        WritePng("level/common/items/" + name + ".png", kPictureSize, kPictureSize, TColor32(220, 220, 220));
    }
    WritePng("level/common/mouseitems/dummy.png", kPictureSize, kPictureSize, TColor32(220, 60, 60));
    WriteAsset("level/common/items/items_and_tools.xml", "<items><i url='key'/><i url='dummy'/></items>");
    WriteAsset("level/common/mouseitems/items_and_tools_for_mouse.xml",
               "<items><i url='dummy' xMouse='20' yMouse='20'/></items>");
    WriteAsset("w/things.xml", R"(<items><i url="key" x="100" y="100" group="4"/>
        <i url="stick" x="200" y="100"/><i url="hook" x="300" y="100"/></items>)");
    WriteAsset("w/tools.xml", R"(<items><i url="tool_phcmra" x="100" y="100" group="5"/>
        <i url="tool_lantern" x="200" y="100" group="5"/><i url="mgnf_lens_1" x="300" y="100" group="5"/></items>)");
}

void LevelFixture::ExtendGame()
{
    Game().RegisterStateType("PlayableLevel", Core::Create<PlayableLevel>);
    RunLua(kSceneHelpers);
}

void LevelFixture::RestartGame()
{
    ASSERT_TRUE(Restart());
    ExtendGame();
}

PlayableLevel& LevelFixture::OpenHall(const std::string& fields)
{
    WriteLevel("w/hall.lua", fields, "PlayableLevel");
    Navigate("GameToSingleState('SwapToNavLevel', 'w/hall.lua')");
    return Playable();
}

Core::DisplayObject& LevelFixture::InScene(const TString& name) const
{
    Core::DisplayObject* const object = Level().GetRootContainer().FindChildByName(name);
    if (!object) {
        throw std::runtime_error("Not in the scene: " + name.Str());
    }
    return *object;
}

void LevelFixture::ClickInInventory(const TString& name)
{
    const Core::DisplayObject* const picture = Game().GetItemsBar().GetItemBox().FindChildByName(name);
    ASSERT_TRUE(picture && picture->IsVisible()) << name;
    ClickOn(*picture);
}

std::string LevelFixture::Inventory() const
{
    std::string names;
    for (const auto& picture : Game().GetItemsBar().GetItemBox().GetChildren()) {
        names += picture->IsVisible() ? picture->GetName().Str() + " " : "";
    }
    return names;
}

void LevelFixture::LoadEvents(const std::string& luaText)
{
    WriteAsset("events.lua", luaText);
    Game().GetEventManager().LoadEventsScript("events.lua");
}

} // namespace ZKT::Test
