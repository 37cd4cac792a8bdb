#include "game/shell/states/swfplayer.h"

#include "adventure/states/navigationlevel.h"
#include "core/script/windowstyle.h"
#include "game/shell/nuvragame.h"

namespace ZKT::Nuvra {

void SWFPlayer::InitFromLua(const TWindowStyle& style)
{
    DisplayObject::InitFromLua(style);
    m_playlist.Read(style);
}

void SWFPlayer::Update()
{
    DisplayObject::Update();
    if (!GetParent() || !GetParent()->IsVisible() || !m_playlist.Update()) {
        return;
    }
    NuvraGame& game = *NuvraGame::Instance();
    game.AddCondition(m_playlist.GetCurrentMovie() + "_SWFPlayerMovieEnd");
    if (const auto level = game.GetCurrentLevel()) {
        level->CheckCallToActions();
    }
}

} // namespace ZKT::Nuvra
