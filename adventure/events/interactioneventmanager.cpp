#include "adventure/events/interactioneventmanager.h"

#include "core/foundation/files/filesystem.h"
#include "core/script/script.h"

namespace ZKT::FreeNavigationLibrary::Interactions {

namespace {

constexpr int kTypeCount = 7;

} // namespace

bool InteractionEventManager::RegisterEventFactory(const TString& typeName, Creator creator)
{
    return m_eventFactories.Register(typeName, creator);
}

InteractionEventManager::Creator InteractionEventManager::FindEventFactory(const TString& typeName) const
{
    return m_eventFactories.Find(typeName);
}

void InteractionEventManager::LoadEventsScript(const TString& fileName, bool clearFirst)
{
    if (clearFirst) {
        Clear();
    }
    if (!FileExists(fileName)) {
        return;
    }
    TScript script;
    script.Bind("RegisterEvent", [this](const TLuaTable& table) {
        RegisterEvent(table);
        return false;
    });
    script.RunScript(fileName);
}

void InteractionEventManager::RegisterEvent(const TLuaTable& table)
{
    const Creator create = FindEventFactory(table.GetString("event_type"));
    if (!create) {
        return;
    }
    for (const TLuaTable& trigger : table.GetTableOrEmpty("event_trigger_names").Tables()) {
        const TString name = trigger.GetStringAt(1);
        const int type = trigger.GetIntAt(2, kTypeCount);
        if (!name.IsEmpty() && type >= 0 && type < kTypeCount) {
            auto event = create();
            event->Load(table);
            m_triggers[{name, static_cast<InteractionEventType>(type)}].push_back(std::move(event));
        }
    }
}

void InteractionEventManager::Trigger(const TString& name, InteractionEventType type)
{
    const auto found = m_triggers.find({name, type});
    if (found == m_triggers.end()) {
        return;
    }
    // An event that opens a scene replaces the registered events, so work on copies.
    for (const auto& event : std::vector(found->second)) {
        if (!event->IsPending()) {
            continue;
        }
        event->Fire();
        if (const Handler handler = m_handlers[type]) {
            handler(*this, *event);
        }
    }
}

} // namespace ZKT::FreeNavigationLibrary::Interactions
