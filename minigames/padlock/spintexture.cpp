#include "minigames/padlock/spintexture.h"

#include "framework/display/bitmap.h"
#include "minigames/common/dragging.h"
#include "minigames/common/lookup.h"
#include "minigames/padlock/lockrules.h"
#include "minigames/padlock/statemgpadlock.h"

namespace ZKT::Padlock {

using Core::Bitmap;

void SpinTexture::Turn()
{
    for (int turn = 0; turn < kFaceCount; ++turn) {
        auto* const picture = GetChildAt<Bitmap>(turn);
        if (!picture) {
            continue;
        }
        const bool away = turn == m_shownFace - 1;
        picture->SetVisible(away);
        if (away) {
            picture->StopAnimation();
            picture->PlayAnimation("");
        }
    }
    m_shownFace = NextFace(m_shownFace);
}

void SpinTexture::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    if (auto* const first = GetChildAt<Bitmap>(0)) {
        first->StopAnimation();
    } else {
        MiniGames::ReportLevelFault(*this, "its first child is no picture");
    }
}

bool SpinTexture::OnMouseDown(const TPoint& point)
{
    if (!MiniGames::IsHit(*this, point)) {
        return false;
    }
    if (auto* const game = ObjectCast<StateMGPadlock>(MiniGames::GetOwnerState(*this))) {
        game->PlayEffect("audio/fx/fx_mg_wine_cellar.ogg");
    }
    Turn();
    return true;
}

} // namespace ZKT::Padlock
