#include "game/shell/states/statemovie.h"

#include "core/script/windowstyle.h"
#include "framework/media/flashmoviemanager.h"

namespace ZKT::Nuvra::States {

StateMovie::StateMovie(MoviePlaylist::Playback playback) : m_playlist(playback) {}

void StateMovie::PostChildrenInit(const TWindowStyle& style)
{
    NavigationLevel::PostChildrenInit(style);
    m_playlist.Read(style);
}

void StateMovie::Update(Object& owner)
{
    NavigationLevel::Update(owner);
    if (m_playlist.Update()) {
        ScheduleKill();
    }
}

bool StateMovie::OnMouseDown(const TPoint& point)
{
    if (Core::FlashMovieManager::Instance().IsFinished()) {
        return NavigationLevel::OnMouseDown(point);
    }
    m_playlist.Skip();
    return true;
}

} // namespace ZKT::Nuvra::States
