#include "minigames/pushmarbles/marbles.h"

#include "core/script/windowstyle.h"
#include "minigames/common/grid.h"
#include "minigames/common/lookup.h"
#include "minigames/pushmarbles/marbleboard.h"
#include "minigames/pushmarbles/statemgpushmarble.h"

namespace ZKT::PushMarble {

void Marbles::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    const int type = static_cast<uint16_t>(style.GetInt("marbleType", kPushableMarble));
    if (auto* const game = MiniGames::RequireOwner<StateMGPushMarble>(*this)) {
        game->AddMarble(*this, type, MiniGames::ReadPieceCell(style));
    }
}

} // namespace ZKT::PushMarble
