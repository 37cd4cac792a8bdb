#include "game/shell/states/statetest.h"

#include "core/script/script.h"

namespace ZKT {

bool StateTest::OnMouseDown(const TPoint& point)
{
    if (!BaseGameState::OnMouseDown(point)) {
        GetWindowScript()->CallGlobal("SwapToState", "test/stagetest.lua");
    }
    return true;
}

} // namespace ZKT
