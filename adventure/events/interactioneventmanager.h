#pragma once

#include "adventure/events/interactionevent.h"
#include "adventure/factorytable.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace ZKT::FreeNavigationLibrary::Interactions {

/// What has happened to the thing that a trigger names. Scripts use the numbers, any from 0 to 6.
enum class InteractionEventType {
    ItemCollected = 0,
    ItemUsed = 1,
    ItemEarned = 2,
    PhotoTaken = 4,
    TargetClicked = 6, ///< With nothing in the hand.
};

/// The game's interaction events, by the triggers that fire them.
class InteractionEventManager {
public:
    using Creator = FactoryTable<InteractionEvent>::Creator;
    using Handler = std::function<void(InteractionEventManager&, InteractionEvent&)>;

    /// False when the name is taken.
    bool RegisterEventFactory(const TString& typeName, Creator creator);
    Creator FindEventFactory(const TString& typeName) const;

    /// Runs the file, if it exists, in a script state of its own where "RegisterEvent" is defined.
    void LoadEventsScript(const TString& fileName, bool clearFirst = true);
    void Clear() { m_triggers.clear(); }

    /// Fires the pending events of that trigger, in order of registration. They may load other events.
    void Trigger(const TString& name, InteractionEventType type);
    /// The handler runs after each event that fires for this type.
    void SetHandler(InteractionEventType type, Handler handler) { m_handlers[type] = std::move(handler); }

private:
    using TriggerKey = std::pair<TString, InteractionEventType>;

    void RegisterEvent(const TLuaTable& table);

    FactoryTable<InteractionEvent> m_eventFactories;
    std::map<TriggerKey, std::vector<std::shared_ptr<InteractionEvent>>> m_triggers;
    std::map<InteractionEventType, Handler> m_handlers;
};

} // namespace ZKT::FreeNavigationLibrary::Interactions
