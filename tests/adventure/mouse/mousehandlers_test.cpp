#include "adventure/thought.h"
#include "tests/adventure/levelfixture.h"

namespace ZKT::Test {
namespace {

using FreeNavigationLibrary::States::InteractiveLevel;
using FreeNavigationLibrary::States::LevelEvent;

const std::string kDoorScene = R"(
    Layers{Thing("door_3", 600, 300), Thing("door_1", 500, 300), Thing("door_2", 550, 300)},
    AvailableItems = "w/things.xml", enabledAvailableItems = {"key", "stick"},
    RegisterConditions = {Use("key", "door_1", {"hook"})}, )";

using MouseHandlerTest = LevelFixture;

TEST_F(MouseHandlerTest, CollectsUsesAndEarnsItemsAndFiresTheirEvents)
{
    LoadEvents(R"(
        for name, type in pairs{key = 0, hook = 2, door = 6} do
            RegisterEvent{event_type = "NormalEvent", event_name = name, event_trigger_names = {{name, type}}}
        end
        RegisterEvent{event_type = "NormalEvent", event_name = "used", event_trigger_names = {{"key", 1}}})");
    PlayableLevel& level = OpenHall(kDoorScene);
    EXPECT_FALSE(InScene("door_2").IsVisible());
    for (const TString name : {"hook", "door_1", "key", "stick"}) {
        ClickInScene(name);
    }
    EXPECT_EQ(level.TakeTrace(), "7 0 0 ") << "the hook is not enabled yet";
    EXPECT_EQ(Inventory(), "key stick ");
    EXPECT_FALSE(Holds("_INTER_EVENT_@used"));

    ClickInInventory("stick");
    ClickInScene("door_1");
    EXPECT_EQ(level.TakeTrace(), "");
    EXPECT_EQ(level.GetSelectedItem(), nullptr);
    EXPECT_FALSE(level.GetThoughts()->GetText().IsEmpty());

    // No move and no update come before this press.
    ClickInInventory("key");
    MouseDown({500, 300});
    StepTime(300);
    EXPECT_EQ(level.TakeTrace(), "1 3 ");
    EXPECT_EQ(Inventory(), "stick ");
    EXPECT_EQ(Manager().Find("key"), nullptr);
    EXPECT_TRUE(Holds("_CONDITION_ERASED_@_zkt_item_@key"));
    EXPECT_TRUE(InScene("door_2").IsVisible());
    EXPECT_FALSE(InScene("door_1").IsVisible() || InScene("door_3").IsVisible());

    ClickInScene("hook");
    EXPECT_EQ(level.TakeTrace(), "0 4 ");
    for (const TString event : {"key", "hook", "door", "used"}) {
        EXPECT_TRUE(Holds("_INTER_EVENT_@" + event)) << event;
    }
    EXPECT_EQ(OpenHall(kDoorScene).TakeTrace(), "2w/hall@door_1 8key ");
}

TEST_F(MouseHandlerTest, RefusesAnItemThatThePlayerDoesNotHaveYet)
{
    PlayableLevel& level = OpenHall(kDoorScene);
    level.Take("key");
    ClickInScene("door_1");
    EXPECT_EQ(level.GetThoughts()->GetText(), "Something didn't work!");
    EXPECT_FALSE(Manager().AllItemUsesDone());
}

TEST_F(MouseHandlerTest, NeverUsesUpAToolOrTheBareHand)
{
    for (const auto& [name, fields] : {std::pair("axe", ""), std::pair("w_w", "bareHanded = true")}) {
        Progress().conditions = {name == TString("axe") ? "_zkt_tool_@axe" : "_zkt_item_@w_w"};
        const TString owned = Progress().conditions.front();
        PlayableLevel& level = OpenHall(TString::Format("Layers{Thing('door_1', 500, 300)}, "
                                                        "RegisterConditions = {Use('%s', 'door_1')}, %s",
                                                        name, fields)
                                            .Str());
        if (name == TString("axe")) {
            level.Take(name);
        }
        ClickInScene("door_1");
        EXPECT_TRUE(Holds("w/hall@door_1") && Holds(owned) && Manager().Find(name)) << name;
        EXPECT_EQ(Inventory(), "");
    }
}

TEST_F(MouseHandlerTest, WorksInASceneWithoutLayers)
{
    Game().AddCondition("_zkt_item_@w_w");
    PlayableLevel& level = OpenHall(R"(bareHanded = true, RegisterConditions = {Use("w_w", "door_1")},
        ZktContainer{name = "Targets", Thing("door_1", 500, 300), Thing("well_1", 600, 300)})");
    ClickInScene("well_1");
    ClickInScene("door_1");
    EXPECT_EQ(level.TakeTrace(), "1 3 ");
}

TEST_F(MouseHandlerTest, AnActionMayCloseTheLevel)
{
    const auto close = [this](InteractiveLevel& level, LevelEvent event) {
        level.SetAction(nullptr, event);
        RunLua("PopState()");
    };
    OpenHall(kDoorScene).SetAction(close, LevelEvent::ItemCollected);
    ClickInScene("key");
    EXPECT_EQ(OpenLevels(), "");
    EXPECT_EQ(Inventory(), "key ");
}

TEST_F(MouseHandlerTest, CarriesAnObjectBackToItsPlaceOrToItsTarget)
{
    PlayableLevel& level =
        OpenHall(kDoorScene +
                 "mouseEventsHandler = {type = 'ExtendedClickDropItem', clickDropItems = {'key', 'stick'}}");
    const Core::DisplayObject& key = InScene("key");
    for (const TString name : {"stick", "key"}) {
        const Core::DisplayObject& object = InScene(name);
        const auto& item = *Manager().Find<FreeNavigationLibrary::Interactions::Item>(name);
        const Core::DisplayObject* const ownPicture = item.GetDisplayObject();
        ClickOn(object);
        EXPECT_EQ(level.GetSelectedItem(), &item);
        EXPECT_FALSE(object.IsVisible());
        const bool looksAsInScene = level.GetHand()->GetChildAt<Core::DisplayObjectContainer>(0);
        EXPECT_EQ(looksAsInScene, name == "stick") << "only the key has a picture of its own";

        Click(800, 500);
        EXPECT_TRUE(object.IsVisible());
        EXPECT_EQ(level.GetSelectedItem(), nullptr);
        EXPECT_EQ(item.GetDisplayObject(), ownPicture);
    }

    ClickOn(key);
    ClickInScene("door_1");
    EXPECT_TRUE(Holds("w/hall@door_1"));
    EXPECT_EQ(Inventory(), "");
    level.TakeTrace();
    level.EnableAvailableItems();
    ClickOn(key);
    EXPECT_EQ(level.TakeTrace(), "");
}

} // namespace
} // namespace ZKT::Test
