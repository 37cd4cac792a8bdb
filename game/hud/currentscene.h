#pragma once

#include "game/scenes/scene.h"
#include "game/shell/nuvragame.h"

namespace ZKT::Nuvra {

/// The game's current level when that is a scene. The handle keeps it alive through whatever is done to it.
inline std::shared_ptr<States::Scene> CurrentScene()
{
    return KindCast<States::Scene>(NuvraGame::Instance()->GetCurrentLevel());
}

} // namespace ZKT::Nuvra
