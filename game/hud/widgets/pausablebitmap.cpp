#include "game/hud/widgets/pausablebitmap.h"

#include "framework/display/stage.h"
#include "framework/states/basegamestate.h"

namespace ZKT::Nuvra {

void PausableBitmap::OnAddedToStage(Core::Stage& stage)
{
    if (const Core::BaseGameState* const state = stage.GetOwnerState()) {
        SetClock(state->GetClock());
    }
}

} // namespace ZKT::Nuvra
