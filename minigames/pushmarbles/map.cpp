#include "minigames/pushmarbles/map.h"

#include "core/script/windowstyle.h"
#include "framework/display/bitmap.h"
#include "game/shell/nuvragame.h"
#include "minigames/common/lookup.h"
#include "minigames/pushmarbles/marbleboard.h"
#include "minigames/pushmarbles/statemgpushmarble.h"

namespace ZKT::PushMarble {

using MiniGames::Cell;

TVec2 Map::GetGlobalPosition(Cell cell) const
{
    return LocalToGlobal(m_layout.PositionOf(cell));
}

void Map::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    m_layout = MiniGames::ReadGridLayout(style);
    const MiniGames::Grid<int> map = MiniGames::ReadBoardMap(style, *this);
    for (const Cell cell : map.Cells()) {
        if (*map.Find(cell) == kBlock) {
            AddPicture(cell, "level/minigames/pushmarbles/textures/piece");
        } else if (*map.Find(cell) == kHole) {
            AddPicture(cell, "level/minigames/pushmarbles/textures/hole");
        }
    }
    if (auto* const game = MiniGames::RequireOwner<StateMGPushMarble>(*this)) {
        game->SetMap(*this, MarbleBoard(map));
    }
}

void Map::AddPicture(Cell cell, const TString& texture)
{
    auto& picture = EmplaceChild<Core::Bitmap>(Nuvra::NuvraGame::Instance()->GetTexture(texture));
    picture.SetPosition(m_layout.PositionOf(cell));
}

} // namespace ZKT::PushMarble
