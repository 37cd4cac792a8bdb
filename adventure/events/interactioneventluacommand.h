#pragma once

#include "adventure/events/interactionevent.h"

namespace ZKT::FreeNavigationLibrary::Interactions {

/// "LuaCommand": runs its parameter as a script text, and records that only if it is once-only.
class InteractionEventLuaCommand : public InteractionEvent {
    TF50_CLASS(InteractionEventLuaCommand, InteractionEvent);

public:
    void Fire() override;
};

} // namespace ZKT::FreeNavigationLibrary::Interactions
