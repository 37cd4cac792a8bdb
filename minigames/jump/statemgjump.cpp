#include "minigames/jump/statemgjump.h"

#include "framework/display/stage.h"
#include "game/hud/widgets/arrowcontrol.h"
#include "minigames/common/lookup.h"
#include "minigames/jump/map.h"
#include "minigames/jump/piece.h"

namespace ZKT::Jump {

Map* StateMGJump::GetMap() const
{
    return m_map.Get();
}

void StateMGJump::SetMap(Map& map)
{
    m_map = map;
}

void StateMGJump::AddPiece(Piece& piece)
{
    m_pieces.emplace_back(piece);
}

bool StateMGJump::IsSolved() const
{
    return m_map && m_map->GetBoard().CountTiles() == 0;
}

void StateMGJump::PostChildrenInit(const TWindowStyle& style)
{
    StateMiniGame::PostChildrenInit(style);
    for (const char* const name : {"up", "down", "left", "right"}) {
        auto* const arrow = MiniGames::RequireChild<Nuvra::ArrowControl>(&GetRootContainer(), name);
        if (!arrow) {
            continue;
        }
        arrow->SetAction(Core::ButtonEvent::Click,
                         [game = Core::ObjectRef(this)](Core::SimpleButton& button) {
                             Map* const map = game ? game->GetMap() : nullptr;
                             if (map) {
                                 map->Move(static_cast<Nuvra::ArrowControl&>(button).GetArrowType());
                             }
                         });
    }
}

} // namespace ZKT::Jump
