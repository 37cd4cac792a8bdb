#include "minigames/mozaic/statemgmozaic.h"

#include "minigames/mozaic/hexagon.h"
#include "minigames/mozaic/map.h"
#include "minigames/mozaic/piecebar.h"

#include <algorithm>

namespace ZKT::Mozaic {

Map* StateMGMozaic::GetBoard() const
{
    return m_board.Get();
}

void StateMGMozaic::SetBoard(Map& board)
{
    m_board = board;
}

PieceBar* StateMGMozaic::GetBar() const
{
    return m_bar.Get();
}

void StateMGMozaic::SetBar(PieceBar& bar)
{
    m_bar = bar;
}

bool StateMGMozaic::IsSolved() const
{
    const auto isCovered = [](const Hexagon* hexagon) { return hexagon->GetSides().IsEmpty(); };
    return m_board && std::ranges::all_of(m_board->GetHexagons(), isCovered);
}

void StateMGMozaic::Pause(Object& owner)
{
    StateMiniGame::Pause(owner);
    if (m_bar) {
        m_bar->PutBackCarried();
    }
}

void StateMGMozaic::PlayEffectOf(MozaicEvent event)
{
    const char* sound = nullptr;
    switch (event) {
    case MozaicEvent::PickedUp:
        sound = "audio/fx/fx_piece_lift.ogg";
        break;
    case MozaicEvent::Turned:
        sound = "level/minigames/mozaic/sounds/tile_turn.ogg";
        break;
    case MozaicEvent::Laid:
        sound = "level/minigames/mozaic/sounds/tile_lay.ogg";
        break;
    case MozaicEvent::Trashed:
        sound = "level/minigames/mozaic/sounds/tile_trash.ogg";
        break;
    }
    GetSounds().Play(sound);
}

} // namespace ZKT::Mozaic
