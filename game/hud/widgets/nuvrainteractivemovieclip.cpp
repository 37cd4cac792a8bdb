#include "game/hud/widgets/nuvrainteractivemovieclip.h"

#include "core/script/windowstyle.h"
#include "framework/display/stage.h"
#include "game/hud/widgets/readcursorid.h"
#include "game/scenes/scene.h"
#include "game/shell/nuvragame.h"

namespace ZKT::Nuvra {

void NuvraInteractiveMovieClip::PostChildrenInit(const TWindowStyle& style)
{
    InteractiveMovieClip::PostChildrenInit(style);
    m_rollOverCursor = ReadCursorId(style, "rolloverCursor");
}

bool NuvraInteractiveMovieClip::OnMouseMove(const TPoint& point)
{
    m_pointer = point;
    return InteractiveMovieClip::OnMouseMove(point);
}

void NuvraInteractiveMovieClip::Update()
{
    const Core::ObjectRef self(this);
    InteractiveMovieClip::Update();
    if (!self) {
        return;
    }
    if (IsVisible() && GetParent() && IsHit(m_pointer)) {
        ReplaceCursor();
    } else if (m_cursorReplaced) {
        GiveCursorBack();
    }
}

void NuvraInteractiveMovieClip::ReplaceCursor()
{
    NuvraGame& game = *NuvraGame::Instance();
    if (!m_rollOverCursor || m_rollOverCursor == game.GetCurrentCursorId()) {
        return;
    }
    m_cursorReplaced = true;
    if (States::Scene* const scene = GetOwningScene()) {
        scene->HoldCursor();
    }
    game.SelectCursor(*m_rollOverCursor);
}

void NuvraInteractiveMovieClip::GiveCursorBack()
{
    m_cursorReplaced = false;
    if (States::Scene* const scene = GetOwningScene()) {
        scene->ReleaseCursor();
    }
    NuvraGame& game = *NuvraGame::Instance();
    if (game.GetCurrentCursorId() != CursorId::Normal) {
        game.SelectCursor(CursorId::Normal);
    }
}

States::Scene* NuvraInteractiveMovieClip::GetOwningScene() const
{
    const Core::Stage* const stage = GetStage();
    return stage ? KindCast<States::Scene>(stage->GetOwnerState()) : nullptr;
}

} // namespace ZKT::Nuvra
