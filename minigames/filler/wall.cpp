#include "minigames/filler/wall.h"

#include "core/script/windowstyle.h"
#include "minigames/common/lookup.h"
#include "minigames/filler/physicsworld.h"
#include "minigames/filler/statemgfiller.h"

namespace ZKT::Filler {

namespace {

const Material kWallMaterial{.density = 0, .friction = 1, .restitution = 0};

} // namespace

void Wall::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    // Level scripts spell the key this way.
    m_size = {style.GetFloat("width"), style.GetFloat("heigth")};
    auto* const game = MiniGames::RequireOwner<StateMGFiller>(*this);
    PhysicsWorld* const world = game ? game->GetWorld() : nullptr;
    if (!world) {
        return;
    }
    const PhysicsScale& scale = game->GetScale();
    world->AddBox(scale.ToPhysics(GetPosition()), m_size / kPixelsPerUnit, kWallMaterial);
}

} // namespace ZKT::Filler
