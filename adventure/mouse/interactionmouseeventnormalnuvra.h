#pragma once

#include "adventure/mouse/interactionmouseeventnormal.h"

namespace ZKT::FreeNavigationLibrary::Interactions {

/// The usual handler under the name by which the game's scenes ask for it.
class InteractionMouseEventNormalNuvra : public InteractionMouseEventNormal {
    TF50_CLASS(InteractionMouseEventNormalNuvra, InteractionMouseEventNormal);

public:
    static constexpr const char* kFactoryName = "normalInteractionMouseEventHandlerForNuvra";
};

} // namespace ZKT::FreeNavigationLibrary::Interactions
