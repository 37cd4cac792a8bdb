#include "game/hud/widgets/nuvrazktbutton.h"

#include "core/script/windowstyle.h"
#include "game/hud/widgets/readcursorid.h"
#include "game/shell/nuvragame.h"

namespace ZKT::Nuvra {

void NuvraZktButton::InitFromLua(const TWindowStyle& style)
{
    SimpleButton::InitFromLua(style);
    m_cursorId = ReadCursorId(style, "cursorId").value_or(CursorId::Normal);
}

void NuvraZktButton::OnRollOver()
{
    NuvraGame& game = *NuvraGame::Instance();
    if (game.GetCurrentCursorId() != m_cursorId) {
        m_previousCursorId = game.GetCurrentCursorId();
        game.SelectCursor(m_cursorId);
    }
}

void NuvraZktButton::RestoreCursor()
{
    NuvraGame& game = *NuvraGame::Instance();
    if (game.GetCurrentCursorId() != m_previousCursorId) {
        game.SelectCursor(std::exchange(m_previousCursorId, CursorId::Normal));
    }
}

} // namespace ZKT::Nuvra
