#include "game/scenes/clickscene.h"

namespace ZKT::Nuvra::States {

ClickScene::ClickScene()
{
    SetNoItemMode(true);
}

} // namespace ZKT::Nuvra::States
