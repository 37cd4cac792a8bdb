#include "adventure/events/interactioneventmanager.h"
#include "core/script/binding.h"
#include "tests/adventure/levelfixture.h"

namespace ZKT::FreeNavigationLibrary::Interactions {
namespace {

using InteractionEventTest = Test::LevelFixture;

TEST_F(InteractionEventTest, FiresByItsTriggersOnceOrEveryTime)
{
    const struct {
        const char* keys;
        const char* runs;
        bool recorded;
    } cases[] = {
        {"", "2", false},
        {"event_once = true", "1", true},
        {"event_type = 'NormalEvent'", "0", true},
        {"event_type = 'Unknown'", "0", false},
        {"event_trigger_names = {{'key'}, {'key', 2}, {'', 0}}", "0", false},
    };
    for (const auto& [keys, runs, recorded] : cases) {
        Progress().conditions.clear();
        RunLua("gRuns = 0");
        LoadEvents(std::string(R"(RegisterEvent{event_type = "LuaCommand", event_name = "bell",
            event_string_parameter = "gRuns = gRuns + 1", event_trigger_names = {{"key", 0}, {"key", 1}}, )") +
                   keys + "}");
        Game().GetEventManager().Trigger("key", InteractionEventType::ItemCollected);
        Game().GetEventManager().Trigger("key", InteractionEventType::ItemUsed);
        EXPECT_EQ(Evaluate("gRuns"), runs) << keys;
        EXPECT_EQ(Holds("_INTER_EVENT_@bell"), recorded) << keys;
    }
}

TEST_F(InteractionEventTest, MayClearTheEventsWhileItFires)
{
    InteractionEventManager& events = Game().GetEventManager();
    TScriptBindings bindings;
    bindings.Bind("ClearEvents", [&] { events.Clear(); });
    TString handled;
    events.SetHandler(InteractionEventType::ItemUsed,
                      [&](InteractionEventManager&, InteractionEvent& event) { handled += event.GetName(); });
    LoadEvents(R"lua(RegisterEvent{event_type = "LuaCommand", event_name = "bell",
        event_string_parameter = "ClearEvents()", event_trigger_names = {{"key", 1}}})lua");
    events.Trigger("key", InteractionEventType::ItemUsed);
    events.Trigger("key", InteractionEventType::ItemUsed);
    EXPECT_EQ(handled, "bell");
}

} // namespace
} // namespace ZKT::FreeNavigationLibrary::Interactions
