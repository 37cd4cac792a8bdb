#include "game/scenes/scenecursor.h"

#include "game/hud/widgets/navbutton.h"
#include "game/shell/nuvragame.h"

#include <utility>

namespace ZKT::Nuvra {
namespace {

bool IsShown(CursorId id)
{
    return NuvraGame::Instance()->GetCurrentCursorId() == id;
}

} // namespace

void SceneCursor::SetRollOverCursor(int id)
{
    m_rollOver = id < 0 ? std::nullopt : std::optional(static_cast<CursorId>(id));
}

bool SceneCursor::FollowsRollOver() const
{
    return IsShown(CursorId::Normal) || (m_rollOver && IsShown(*m_rollOver));
}

void SceneCursor::UpdateRollOver(bool over, bool force)
{
    if (over) {
        if (m_rollOver && !IsShown(*m_rollOver)) {
            m_rollOverActive = m_held = true;
            NuvraGame::Instance()->SelectCursor(*m_rollOver);
        }
    } else if (m_rollOverActive || force) {
        m_rollOverActive = m_held = false;
        if (!IsShown(CursorId::Normal)) {
            NuvraGame::Instance()->SelectCursor(CursorId::Normal);
        }
    }
}

void SceneCursor::Update()
{
    if (NavButton::GetHovered() || m_held || IsShown(CursorId::Normal)) {
        return;
    }
    if (!std::exchange(m_skipReset, false)) {
        NuvraGame::Instance()->SelectCursor(CursorId::Normal);
    }
}

} // namespace ZKT::Nuvra
