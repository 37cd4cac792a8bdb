#include "minigames/jump/mapposition.h"

#include "framework/states/game.h"
#include "minigames/jump/jumpboard.h"

namespace ZKT::Jump {

void MapPosition::BuildPictures()
{
    if (m_type == kTile) {
        Core::Game::Instance()->LoadDisplayHierarchyFile(*this, kTileScript);
    }
}

} // namespace ZKT::Jump
