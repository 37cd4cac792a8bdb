#include "game/hud/widgets/sflag.h"

#include "game/shell/nuvragame.h"

namespace ZKT::Nuvra {

void SFlag::SetConditionedVisible(bool visible)
{
    SContainer::SetConditionedVisible(visible);
    if (visible) {
        NuvraGame::Instance()->AddCondition("_NUVRA_FLAG_@" + GetName());
    }
}

} // namespace ZKT::Nuvra
